/*
 * Turns glyph files, each described by a manifest entry with its face, size and letter, into
 * per-glyph results and reports. recogniseEntries recognises the files one by one. Right after
 * each run it reads the answer from the result text, and the fired letter slots and the vote gate
 * from the global state g; a thread-local counter notes whether the junction clean-up reported
 * anything. measureSpeed reruns the readable glyphs, first as whole recognitions until a time
 * budget runs out, then stage by stage with medians. writeResultsCsv, writeMarkdownReport,
 * writeConfusionSvg and writeGalleryHtml each format the same results vector. The gallery has
 * pictures only if recognition ran with pictures.
 */
#include "eval/evaluation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "cli/report.h"
#include "picture/svg.h"
#include "recog/input/bmp.h"
#include "recog/letters/vote.h"
#include "recog/preprocess/preprocess.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

namespace {

using Clock = std::chrono::steady_clock;

// Index order is the 26 small letters, then the 26 capitals. The tables, the matrix and the
// gallery all follow this order.
constexpr int LetterCount = 52;
constexpr int ThumbnailSide = 64;  // px, the gallery's small pictures

// Maps 'a'..'z' to 0..25 and 'A'..'Z' to 26..51; any other character gives -1. Example: 'C' gives
// 26 + 2 = 28.
int letterIndex(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return 26 + (c - 'A');
    return -1;
}

// The inverse of letterIndex: 28 gives 'A' + 2 = 'C'. There is no range check, so it is meaningful
// only for 0..51.
char letterAt(int index) { return static_cast<char>(index < 26 ? 'a' + index : 'A' + index - 26); }

// Lowers ASCII capitals only; every other character comes back unchanged.
char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The junction clean-up's diagnostic, counted instead of printed.
thread_local int diagnosticCount = 0;
// Installed as the diagnostic writer while glyphs are recognised or timed. recogniseEntries zeroes
// the count before each glyph, so any non-zero count afterwards marks that glyph.
void countDiagnostic(const char*) { ++diagnosticCount; }

// Gives one decimal and a percent sign: 3 of 8 gives "37.5 %". A zero whole gives a dash instead
// of dividing by zero.
std::string percent(size_t part, size_t whole) {
    if (whole == 0) return "–";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

// Converts nanoseconds to microseconds, with two decimals below 10 µs and one from there on.
// Example: 4321 ns gives "4.32" and 12345 ns gives "12.3".
std::string micros(double nanos) {
    char text[32];
    const double us = nanos / 1000.0;
    std::snprintf(text, sizeof text, us < 10 ? "%.2f" : "%.1f", us);
    return text;
}

std::string formatSeconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}

// Rounds by adding 0.5 and truncating, then inserts a comma before every group of three digits
// counted from the right. Example: 1234567.4 gives "1,234,567".
std::string thousands(double value) {
    const long long n = static_cast<long long>(value + 0.5);
    std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// These style names are left out of the face label, so a face with style "Regular" and one with no
// style share a label.
bool isRegularStyle(const std::string& style) {
    return style.empty() || style == "Regular" || style == "Book" || style == "Normal" || style == "Roman";
}

// The label is the grouping key for faces in every table and in the gallery.
std::string faceLabel(const ManifestEntry& e) {
    return isRegularStyle(e.style) ? e.family : e.family + " " + e.style;
}

// right, wrong and refused split total between them; a glyph counts as refused whenever its answer
// is 0.
struct Tally {
    size_t total = 0, right = 0, rightIgnoringCase = 0, wrong = 0, wrongCaseOnly = 0, refused = 0;

    void add(const GlyphResult& r) {
        ++total;
        switch (r.outcome()) {
            case Outcome::Right: ++right; break;
            case Outcome::Wrong: ++wrong; break;
            case Outcome::Refused: ++refused; break;
        }
        // Every right glyph is also right ignoring case. So rightIgnoringCase = right +
        // wrongCaseOnly: 10 right and 3 that differ only in case give 13.
        if (r.rightIgnoringCase()) ++rightIgnoringCase;
        if (r.outcome() == Outcome::Wrong && r.rightIgnoringCase()) ++wrongCaseOnly;
    }
};

// Eight columns, matching tallyCells. The by-face and by-size tables put one more column in front
// of both the header and the rule.
constexpr const char* TallyHeader =
    "| glyphs | right | right ignoring case | wrong | wrong only in case | refused | accuracy | accuracy ignoring case |";
constexpr const char* TallyRule = "|---:|---:|---:|---:|---:|---:|---:|---:|";

// Both accuracies divide by total, which includes refused glyphs and files that did not load.
std::string tallyCells(const Tally& t) {
    return "| " + std::to_string(t.total) + " | " + std::to_string(t.right) + " | " +
           std::to_string(t.rightIgnoringCase) + " | " + std::to_string(t.wrong) + " | " +
           std::to_string(t.wrongCaseOnly) + " | " + std::to_string(t.refused) + " | " + percent(t.right, t.total) +
           " | " + percent(t.rightIgnoringCase, t.total) + " |";
}

// Faces in the order they first appear, and the sizes in increasing order.
std::vector<std::string> facesOf(const std::vector<GlyphResult>& results) {
    // A linear search keeps the faces in order of first appearance, which sets the row order of
    // every per-face table and of the gallery.
    std::vector<std::string> faces;
    for (const GlyphResult& r : results) {
        const std::string label = faceLabel(r.entry);
        if (std::find(faces.begin(), faces.end(), label) == faces.end()) faces.push_back(label);
    }
    return faces;
}

std::vector<int> sizesOf(const std::vector<GlyphResult>& results) {
    // The set both removes duplicate sizes and sorts them in increasing order.
    std::set<int> sizes;
    for (const GlyphResult& r : results) sizes.insert(r.entry.size);
    return {sizes.begin(), sizes.end()};
}

// Joins the sizes with commas and one unit at the end: {40, 64, 96} gives "40, 64, 96 px".
std::string sizesText(const std::vector<int>& sizes) {
    std::string text;
    for (size_t i = 0; i < sizes.size(); ++i) text += (i ? ", " : "") + std::to_string(sizes[i]);
    return text + " px";
}

// Gives a check mark for right and a dot for refused; for a wrong answer it gives the letter
// answered.
std::string symbolOf(const GlyphResult& r) {
    switch (r.outcome()) {
        case Outcome::Right: return "✓";
        case Outcome::Refused: return "·";
        case Outcome::Wrong: break;
    }
    return std::string(1, r.answer);
}

// Escapes &, <, > and ", which covers element text and double-quoted attributes. Apostrophes pass
// through unchanged.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads the first line of /proc/cpuinfo that starts with "model name" and returns the text after
// its colon, without leading spaces. It returns an empty string if the file or the line is
// missing, and the report then leaves the CPU out.
std::string cpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return "";
}

// Takes the values by value, because nth_element reorders them, and returns 0 for an empty list.
// For an even count it averages the middle element with the largest element below it. Example: {4,
// 1, 3, 2} gives mid 2, element 3, and a lower-half maximum of 2, so the median is 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(mid), values.end());
    double m = values[mid];
    if (values.size() % 2 == 0) {
        const double below = *std::max_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(mid));
        m = (m + below) / 2;
    }
    return m;
}

// The letters that have a recogniser of their own (the k recogniser answers
// for K as well); the others can at best be right ignoring case.
std::string lettersWithRecogniser() {
    // Lists the letters in table order, adding 'K' right after 'k'. The report uses this list both
    // to list uncovered letters and to star them in the letter table.
    const RecogniserTable& table = defaultRecognisers();
    std::string letters;
    for (int i = 0; i < table.count; ++i) {
        letters += table.entries[i].letter;
        if (table.entries[i].letter == 'k') letters += 'K';
    }
    return letters;
}

// "DejaVu Sans 40, 64, 96; Liberation Serif 40", or "every face and size".
std::string whereText(const std::vector<const GlyphResult*>& found, size_t glyphsOfLetter) {
    // Says "every face and size" only if every glyph of the drawn letter, more than one, was
    // confused the same way. Otherwise it groups sizes under each face in order of first
    // appearance and sorts the sizes within a face.
    if (found.size() == glyphsOfLetter && glyphsOfLetter > 1) return "every face and size";
    std::vector<std::pair<std::string, std::vector<int>>> faces;
    for (const GlyphResult* r : found) {
        const std::string face = faceLabel(r->entry);
        auto it = std::find_if(faces.begin(), faces.end(), [&](const auto& f) { return f.first == face; });
        if (it == faces.end()) {
            faces.push_back({face, {}});
            it = faces.end() - 1;
        }
        it->second.push_back(r->entry.size);
    }
    std::string text;
    for (auto& [face, sizes] : faces) {
        std::sort(sizes.begin(), sizes.end());
        if (!text.empty()) text += "; ";
        text += face;
        for (size_t i = 0; i < sizes.size(); ++i) text += (i ? ", " : " ") + std::to_string(sizes[i]);
    }
    return text;
}

}  // namespace

// A zero answer is a refusal. Otherwise the letters must match exactly, case included.
Outcome GlyphResult::outcome() const {
    if (answer == 0) return Outcome::Refused;
    return answer == entry.letter ? Outcome::Right : Outcome::Wrong;
}

// Counts both the exact answer and the other case, but never a refusal.
bool GlyphResult::rightIgnoringCase() const { return answer != 0 && foldCase(answer) == foldCase(entry.letter); }

// Checks unreadable first, because such a glyph has no answer. The names double as CSS classes in
// the gallery and as the outcome column of the CSV.
const char* outcomeName(const GlyphResult& r) {
    if (r.loadStatus != 0) return "unreadable";
    switch (r.outcome()) {
        case Outcome::Right: return "right";
        case Outcome::Wrong: return "wrong";
        case Outcome::Refused: break;
    }
    return "refused";
}

// entries and paths are parallel: each entry needs a path at the same index. The diagnostic writer
// stays installed for the whole loop and is cleared before returning.
std::vector<GlyphResult> recogniseEntries(const std::vector<ManifestEntry>& entries,
                                          const std::vector<std::string>& paths,
                                          const std::function<void(size_t, size_t)>& progress, bool withPictures) {
    setDiagnosticWriter(countDiagnostic);
    ReportRequest request;
    request.svg = withPictures;
    std::vector<GlyphResult> results;
    results.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        GlyphResult r;
        r.entry = entries[i];
        r.path = paths[i];
        // Zeroed per glyph, so junctionsGaveUp reflects only this glyph's run.
        diagnosticCount = 0;
        FileReport report = recogniseFileReport(r.path, request);
        r.junctionsGaveUp = diagnosticCount > 0;
        r.loadStatus = report.loadStatus;
        r.result = report.result;
        // Only a file that loaded has meaningful state in g. The candidates, the gate and the
        // thumbnail are all read from the state this run left.
        if (report.loadStatus == 0) {
            // "Recoged: x" names the letter; anything else is a refusal.
            const std::string prefix = "Recoged: ";
            // Only a result of exactly "Recoged: " plus one character yields an answer. Example:
            // "Recoged: Q" gives 'Q'. Any other text, such as a refusal, leaves the answer unset.
            if (report.result.size() == prefix.size() + 1 && report.result.rfind(prefix, 0) == 0)
                r.answer = report.result.back();
            // One letter per non-zero slot, in slot order. Slot i maps to letter index i, so the
            // string is in the report's letter order.
            for (int slot = 0; slot < LetterSlotCount; ++slot)
                if (g.LetterSlots[slot] != 0) r.candidates += letterAt(slot);
            r.gated = g.VoteGated != 0;
            if (withPictures) {
                // The report is discarded after this glyph, so the picture is moved rather than
                // kept twice.
                r.picture = std::move(report.svg);
                r.thumbnail = recognitionThumbnail(ThumbnailSide);
            }
        }
        results.push_back(std::move(r));
        // Called after each glyph with the number done and the total, for example (3, 120).
        if (progress) progress(i + 1, entries.size());
    }
    setDiagnosticWriter(nullptr);
    return results;
}

SpeedFigures measureSpeed(const std::vector<GlyphResult>& results, double seconds, int stageRuns,
                          const std::function<void(const char*, size_t, size_t)>& progress) {
    // Only glyphs that loaded are timed. With none, the result stays unmeasured, and the report
    // prints "Not measured".
    SpeedFigures speed;
    std::vector<const GlyphResult*> glyphs;
    for (const GlyphResult& r : results)
        if (r.loadStatus == 0) glyphs.push_back(&r);
    if (glyphs.empty()) return speed;
    setDiagnosticWriter(countDiagnostic);

    // Whole recognitions: pass after pass until the time is up.
    std::map<int, std::pair<size_t, double>> bySize;  // size -> (count, seconds)
    const auto start = Clock::now();
    const auto until = start + std::chrono::duration<double>(seconds);
    // The estimate serves only the progress display: it assumes about four passes per second of
    // budget, with at least one pass. The count shown is capped at it.
    const size_t estimate = glyphs.size() * std::max<size_t>(1, static_cast<size_t>(seconds * 4));
    // At least one full pass always runs. The clock is checked only between passes, so the run can
    // exceed the budget by up to one pass.
    for (bool more = true; more;) {
        for (const GlyphResult* r : glyphs) {
            const auto t0 = Clock::now();
            // Each timed recognition starts from a reset state, so no glyph sees what the previous
            // one left behind.
            resetRecognitionStateFast();
            recogniseFile(r->path.c_str(), nullptr);
            const auto t1 = Clock::now();
            auto& [count, secs] = bySize[r->entry.size];
            ++count;
            secs += std::chrono::duration<double>(t1 - t0).count();
            ++speed.recognitions;
            if (progress) progress("timing recognitions", std::min(speed.recognitions, estimate), estimate);
        }
        more = Clock::now() < until;
    }
    speed.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Gives one rate overall and one per size, each being that size's runs divided by the seconds
    // spent on them.
    speed.perSecond = static_cast<double>(speed.recognitions) / speed.seconds;
    for (const auto& [size, figures] : bySize)
        speed.perSecondBySize[size] = static_cast<double>(figures.first) / figures.second;

    // Stage by stage, in the driver's order.
    std::map<int, std::array<std::vector<double>, StageCount + 1>> samples;
    // A negative stageRuns counts as zero runs.
    const size_t totalRuns = glyphs.size() * static_cast<size_t>(std::max(stageRuns, 0));
    size_t done = 0;
    for (int run = 0; run < stageRuns; ++run) {
        for (const GlyphResult* r : glyphs) {
            resetRecognitionStateFast();
            std::array<Clock::time_point, StageCount + 1> t;
            t[0] = Clock::now();
            // The timestamps t[0]..t[6] bound the six timed steps, so StageCount and StageNames
            // must describe these steps in this order. Stage i is timed as t[i+1] - t[i].
            const int32_t status = loadBmp(r->path.c_str());
            t[1] = Clock::now();
            // A file that fails to load here adds no samples, no stageRuns and no progress, so
            // done can end below totalRuns.
            if (status != LoadOk) continue;
            normaliseImage();
            frameImage();
            t[2] = Clock::now();
            smoothGlyph();
            t[3] = Clock::now();
            thinAndExtract();
            t[4] = Clock::now();
            measureGlyph();
            t[5] = Clock::now();
            const int32_t letter = voteLetter();
            t[6] = Clock::now();
            // Compared on the first run only: the vote's letter, cast to char, against the answer
            // recogniseEntries read for this glyph.
            if (run == 0 && static_cast<char>(letter) != r->answer) ++speed.stageMismatches;
            // Each run goes into the all-sizes key 0 and into its own size's key.
            for (int key : {0, r->entry.size}) {
                auto& s = samples[key];
                for (int i = 0; i < StageCount; ++i)
                    s[static_cast<size_t>(i)].push_back(std::chrono::duration<double, std::nano>(t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]).count());
                s[StageCount].push_back(std::chrono::duration<double, std::nano>(t[StageCount] - t[0]).count());
            }
            ++speed.stageRuns;
            if (progress) progress("timing stages", ++done, totalRuns);
        }
    }
    // The samples are not needed after this, so each vector is moved into median, which sorts its
    // own copy.
    for (auto& [key, s] : samples) {
        auto& m = speed.medianNanos[key];
        for (size_t i = 0; i <= StageCount; ++i) m[i] = median(std::move(s[i]));
    }
    setDiagnosticWriter(nullptr);
    speed.measured = true;
    return speed;
}

// Writes one row per glyph in results order. Text fields go through csvField, while size, letter
// and outcome name are written as they are.
void writeResultsCsv(std::ostream& out, const std::vector<GlyphResult>& results) {
    out << ResultsCsvHeader << '\n';
    for (const GlyphResult& r : results)
        out << csvField(r.entry.file) << ',' << csvField(r.entry.family) << ',' << csvField(r.entry.style) << ','
            << r.entry.size << ',' << r.entry.letter << ',' << csvField(r.result) << ',' << csvField(r.candidates)
            << ',' << outcomeName(r) << '\n';
}

// Writes the sections in a fixed order. The faces and sizes are computed once here and fix the row
// and column order of every table.
void writeMarkdownReport(std::ostream& out, const std::vector<GlyphResult>& results, const SpeedFigures& speed,
                         const ReportOptions& options) {
    const std::vector<std::string> faces = facesOf(results);
    const std::vector<int> sizes = sizesOf(results);

    out << "# " << options.title << "\n\n";
    if (!options.note.empty()) out << options.note << "\n\n";
    if (!options.source.empty()) out << options.source << "\n\n";

    // Summary.
    Tally all;
    // Refusals are split with the gate first: a gated glyph counts as gated whatever fired. Then
    // come glyphs with none fired, glyphs with several fired, and a refusal with exactly one fired
    // as "other".
    size_t unreadable = 0, gated = 0, noneFired = 0, severalFired = 0, otherRefusals = 0, gaveUp = 0;
    std::map<size_t, size_t> firedCounts;  // number of letters fired -> glyphs
    for (const GlyphResult& r : results) {
        all.add(r);
        // Counted before the unreadable check, so a file that failed to load but produced a
        // diagnostic still counts.
        if (r.junctionsGaveUp) ++gaveUp;
        if (r.loadStatus != 0) {
            ++unreadable;
            continue;
        }
        // Counts of three or more share key 3: five candidates count under "three or more". Files
        // that did not load are not counted.
        ++firedCounts[std::min<size_t>(r.candidates.size(), 3)];
        if (r.outcome() != Outcome::Refused) continue;
        if (r.gated)
            ++gated;
        else if (r.candidates.empty())
            ++noneFired;
        else if (r.candidates.size() > 1)
            ++severalFired;
        else
            ++otherRefusals;
    }
    out << "## Summary\n\n";
    out << "Right: the letter recognised is the letter drawn. Right ignoring case also counts "
           "o for O and the like. Wrong: some other letter (or the other case). Refused: \"Refause!\".\n\n";
    out << TallyHeader << '\n' << TallyRule << '\n' << tallyCells(all) << "\n\n";
    out << "Refusals: " << noneFired << " with no letter firing, " << severalFired
        << " with several letters firing and no tie rule settling them, " << gated << " stopped by the size gate";
    if (otherRefusals) out << ", " << otherRefusals << " other";
    if (unreadable) out << ", " << unreadable << " files that did not load";
    out << ".\n\n";
    // The covered letters are also checked in the letter table below, to star uncovered letters.
    const std::string covered = lettersWithRecogniser();
    std::string uncovered;
    for (int index = 0; index < LetterCount; ++index)
        if (covered.find(letterAt(index)) == std::string::npos) uncovered += letterAt(index);
    if (!uncovered.empty())
        out << "Letters without a recogniser of their own (marked * below; at best right ignoring case): "
            << uncovered << ".\n\n";
    // operator[] reads an absent count as 0, so all four figures always print.
    out << "Letters fired per glyph: none " << firedCounts[0] << ", one " << firedCounts[1] << ", two "
        << firedCounts[2] << ", three or more " << firedCounts[3] << ".";
    if (gaveUp) out << " The junction clean-up gave up on " << gaveUp << " glyphs.";
    out << "\n\n";

    // By face, by size, and both.
    out << "## By face\n\n| face " << TallyHeader << "\n|---" << TallyRule << '\n';
    for (const std::string& face : faces) {
        Tally t;
        for (const GlyphResult& r : results)
            if (faceLabel(r.entry) == face) t.add(r);
        out << "| " << face << " " << tallyCells(t) << '\n';
    }
    out << "\n## By size\n\n| size " << TallyHeader << "\n|---:" << TallyRule << '\n';
    for (int size : sizes) {
        Tally t;
        for (const GlyphResult& r : results)
            if (r.entry.size == size) t.add(r);
        out << "| " << size << " px " << tallyCells(t) << '\n';
    }
    // Each cell is right/total for one face and size, followed by the accuracy ignoring case.
    // whole adds up the same glyphs for the last column.
    out << "\n## By face and size\n\nRight out of the glyphs drawn (accuracy ignoring case in brackets).\n\n| face |";
    for (int size : sizes) out << ' ' << size << " px |";
    out << " all sizes |\n|---|";
    for (size_t i = 0; i <= sizes.size(); ++i) out << "---:|";
    out << '\n';
    for (const std::string& face : faces) {
        out << "| " << face << " |";
        Tally whole;
        for (int size : sizes) {
            Tally t;
            for (const GlyphResult& r : results)
                if (faceLabel(r.entry) == face && r.entry.size == size) {
                    t.add(r);
                    whole.add(r);
                }
            out << ' ' << t.right << '/' << t.total << " (" << percent(t.rightIgnoringCase, t.total) << ") |";
        }
        out << ' ' << whole.right << '/' << whole.total << " (" << percent(whole.rightIgnoringCase, whole.total)
            << ") |\n";
    }

    // By letter.
    out << "\n## By letter\n\n";
    out << "Each face's cell shows the sizes " << sizesText(sizes)
        << " in that order: ✓ right, · refused, otherwise the letter answered "
           "(- not drawn, k/n right where several glyphs share a face, size and letter).\n\n";
    out << "| letter |";
    for (const std::string& face : faces) out << ' ' << face << " |";
    out << " right | right ignoring case | wrong | refused |\n|:---:|";
    for (size_t i = 0; i < faces.size(); ++i) out << ":---:|";
    out << "---:|---:|---:|---:|\n";
    // Only letters drawn at least once get a row, in index order.
    for (int index = 0; index < LetterCount; ++index) {
        const char letter = letterAt(index);
        Tally t;
        for (const GlyphResult& r : results)
            if (r.entry.letter == letter) t.add(r);
        if (t.total == 0) continue;
        out << "| " << letter << (covered.find(letter) == std::string::npos ? "*" : "") << " |";
        for (const std::string& face : faces) {
            std::string cell;
            // One token per size, in sizes order: '-' for none drawn, the outcome symbol for one
            // glyph, and right/count for several.
            for (int size : sizes) {
                std::vector<const GlyphResult*> same;
                for (const GlyphResult& r : results)
                    if (r.entry.letter == letter && r.entry.size == size && faceLabel(r.entry) == face)
                        same.push_back(&r);
                if (!cell.empty()) cell += ' ';
                if (same.empty()) {
                    cell += '-';
                } else if (same.size() == 1) {
                    cell += symbolOf(*same[0]);
                } else {
                    size_t right = 0;
                    for (const GlyphResult* r : same) right += r->outcome() == Outcome::Right;
                    cell += std::to_string(right) + "/" + std::to_string(same.size());
                }
            }
            out << " `" << cell << "` |";
        }
        out << ' ' << t.right << '/' << t.total << " | " << t.rightIgnoringCase << " | " << t.wrong << " | "
            << t.refused << " |\n";
    }

    // Confusions.
    std::map<std::pair<int, int>, size_t> confusions;  // (truth, answer) -> glyphs
    // Keyed by the drawn letter's index and the answer's index, so equal pairs from different
    // faces add up.
    for (const GlyphResult& r : results)
        if (r.outcome() == Outcome::Wrong) ++confusions[{letterIndex(r.entry.letter), letterIndex(r.answer)}];
    std::vector<std::pair<std::pair<int, int>, size_t>> sorted(confusions.begin(), confusions.end());
    // Sorts by count, largest first. The sort is stable, so ties keep the map's order: drawn index
    // first, then answer index.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\n## Most frequent confusions\n\n";
    if (sorted.empty()) {
        out << "No glyph was recognised as another letter.\n";
    } else {
        out << "| drawn | recognised as | glyphs | where |\n|:---:|:---:|---:|---|\n";
        int shown = 0;
        for (const auto& [pair, count] : sorted) {
            // Stops once confusionRows rows are shown. A value of 0 shows none, and a negative
            // value never matches, so every pair is listed.
            if (shown++ == options.confusionRows) break;
            std::vector<const GlyphResult*> found;
            size_t glyphsOfLetter = 0;
            // glyphsOfLetter counts every glyph of the drawn letter, wherever it ended, so
            // whereText can tell whether all of them were confused this way.
            for (const GlyphResult& r : results) {
                if (letterIndex(r.entry.letter) != pair.first) continue;
                ++glyphsOfLetter;
                if (r.outcome() == Outcome::Wrong && letterIndex(r.answer) == pair.second) found.push_back(&r);
            }
            out << "| " << letterAt(pair.first) << " | " << letterAt(pair.second) << " | " << count << " | "
                << whereText(found, glyphsOfLetter) << " |\n";
        }
        if (sorted.size() > static_cast<size_t>(options.confusionRows))
            out << "\n" << sorted.size() - static_cast<size_t>(options.confusionRows) << " more pairs in the CSV.\n";
    }

    // Recognisers that fired together.
    struct Together {
        size_t glyphs = 0;
        std::map<char, size_t> drawn;
        std::map<std::string, size_t> answers;
    };
    // The key is the candidates string, built in slot order, so the same set of letters always
    // gives the same key.
    std::map<std::string, Together> together;
    for (const GlyphResult& r : results) {
        if (r.candidates.size() < 2) continue;
        Together& t = together[r.candidates];
        ++t.glyphs;
        ++t.drawn[r.entry.letter];
        // A refusal is counted under "refused", and any other answer under its letter.
        ++t.answers[r.answer ? std::string(1, r.answer) : std::string("refused")];
    }
    std::vector<std::pair<std::string, Together>> sets(together.begin(), together.end());
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a.second.glyphs > b.second.glyphs; });
    out << "\n## Letters that fired together\n\n";
    if (sets.empty()) {
        out << "On no glyph did more than one recogniser fire.\n";
    } else {
        out << "Glyphs on which more than one letter's slot fired, by the set of letters.\n\n"
               "| letters fired | glyphs | drawn | decided |\n|---|---:|---|---|\n";
        int shown = 0;
        // Formats each key, count pair as "key ×count". The drawn counts are rekeyed to strings
        // first, so one lambda serves both maps.
        auto list = [](const auto& counts) {
            std::string text;
            for (const auto& [key, count] : counts) {
                if (!text.empty()) text += ", ";
                text += std::string(key.begin(), key.end()) + " ×" + std::to_string(count);
            }
            return text;
        };
        for (const auto& [letters, t] : sets) {
            // The same cut-off rule as the confusions: coFiringRows rows, or all rows for a
            // negative value.
            if (shown++ == options.coFiringRows) break;
            std::map<std::string, size_t> drawn;
            for (const auto& [c, n] : t.drawn) drawn[std::string(1, c)] = n;
            out << "| " << letters << " | " << t.glyphs << " | " << list(drawn) << " | " << list(t.answers) << " |\n";
        }
        if (sets.size() > static_cast<size_t>(options.coFiringRows))
            out << "\n" << sets.size() - static_cast<size_t>(options.coFiringRows) << " more sets in the CSV.\n";
    }

    // Speed.
    out << "\n## Speed\n\n";
    // measured is set only when measureSpeed found at least one loadable glyph.
    if (!speed.measured) {
        out << "Not measured.\n";
    } else {
        const std::string cpu = cpuModel();
        out << "One thread, in-process, glyph files read from disk (from the page cache)";
        if (!cpu.empty()) out << ", on " << cpu;
#ifdef QUILLMARK_BUILD_TYPE
        out << ", " << QUILLMARK_BUILD_TYPE << " build";
#endif
        out << ".\n\n";
        out << "Whole recognitions (file read to vote, each after resetRecognitionStateFast()): "
            << thousands(speed.perSecond) << " per second over " << thousands(static_cast<double>(speed.recognitions))
            << " runs in " << formatSeconds(speed.seconds) << " s.\n\n";
        out << "| size | recognitions per second |\n|---:|---:|\n";
        for (const auto& [size, rate] : speed.perSecondBySize) out << "| " << size << " px | " << thousands(rate) << " |\n";
        // The all-sizes column (key 0) comes first. The per-size columns follow in the map's
        // increasing size order, and the loops skip key 0 to avoid repeating it.
        out << "\nMedian time per stage in microseconds, over " << speed.stageRuns
            << " stage-by-stage runs (every glyph run the same number of times).\n\n| stage | all sizes |";
        for (const auto& [key, m] : speed.medianNanos)
            if (key != 0) out << ' ' << key << " px |";
        out << "\n|---|---:|";
        for (const auto& [key, m] : speed.medianNanos)
            if (key != 0) out << "---:|";
        out << '\n';
        // One row per stage from StageNames, then the whole-run row from slot StageCount.
        for (int i = 0; i <= StageCount; ++i) {
            out << "| " << (i < StageCount ? StageNames[static_cast<size_t>(i)] : "whole run") << " |";
            if (speed.medianNanos.count(0)) out << ' ' << micros(speed.medianNanos.at(0)[static_cast<size_t>(i)]) << " |";
            for (const auto& [key, m] : speed.medianNanos)
                if (key != 0) out << ' ' << micros(m[static_cast<size_t>(i)]) << " |";
            out << '\n';
        }
        out << "\n\"whole run\" is the median of each run's total, not the sum of the stage medians.\n";
        if (speed.stageMismatches)
            out << "\nWarning: on " << speed.stageMismatches
                << " glyphs the stage-by-stage run answered differently from the whole recognition.\n";
    }

    // The section appears only if at least one file name was given, and then it lists only the
    // named files.
    if (!options.csvName.empty() || !options.svgName.empty() || !options.galleryName.empty()) {
        out << "\n## Files\n\n";
        if (!options.csvName.empty())
            out << "- [" << options.csvName << "](" << options.csvName
                << "): one row per glyph (file, family, style, size, letter, result, candidates, outcome).\n";
        if (!options.svgName.empty())
            out << "- [" << options.svgName << "](" << options.svgName
                << "): the confusion matrix, letters drawn as rows, answers as columns, refusals last.\n";
        if (!options.galleryName.empty())
            out << "- [" << options.galleryName << "](" << options.galleryName
                << "): every glyph's skeleton by letter, framed by its outcome; click one for its whole picture.\n";
    }
}

void writeConfusionSvg(std::ostream& out, const std::vector<GlyphResult>& results) {
    // 52 letter columns plus one refusal column. Rows are the drawn letters only.
    constexpr int Columns = LetterCount + 1;  // the last one holds the refusals
    std::array<std::array<size_t, Columns>, LetterCount> counts{};
    std::array<size_t, LetterCount> rowTotals{};
    Tally all;
    for (const GlyphResult& r : results) {
        // Glyphs whose drawn character is not one of the 52 letters are left out of the matrix and
        // of its headline tally.
        const int row = letterIndex(r.entry.letter);
        if (row < 0) continue;
        all.add(r);
        const int column = r.answer ? letterIndex(r.answer) : LetterCount;
        ++counts[static_cast<size_t>(row)][static_cast<size_t>(column)];
        ++rowTotals[static_cast<size_t>(row)];
    }

    constexpr int Cell = 16;
    constexpr int Left = 56;
    constexpr int Top = 78;
    // With 16-pixel cells, the grid takes 53 × 16 = 848 pixels across plus margins, giving 928
    // wide, and 52 × 16 = 832 down, giving 974 high.
    const int width = Left + Columns * Cell + 24;
    const int height = Top + LetterCount * Cell + 64;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    out << "<text x=\"" << Left << "\" y=\"18\" font-size=\"13\" font-weight=\"bold\">Confusion matrix: "
        << all.total << " glyphs, " << all.right << " right, " << all.wrong << " wrong, " << all.refused
        << " refused</text>\n";
    out << "<text x=\"" << Left + Columns * Cell / 2 << "\" y=\"40\" font-size=\"11\" text-anchor=\"middle\">"
        << "answer (last column: refused)</text>\n";
    out << "<text x=\"14\" y=\"" << Top + LetterCount * Cell / 2 << "\" font-size=\"11\" text-anchor=\"middle\" "
        << "transform=\"rotate(-90 14 " << Top + LetterCount * Cell / 2 << ")\">letter drawn</text>\n";

    // Column and row labels.
    for (int c = 0; c < Columns; ++c) {
        const int x = Left + c * Cell + Cell / 2;
        const std::string label = c < LetterCount ? std::string(1, letterAt(c)) : "∅";
        out << "<text x=\"" << x << "\" y=\"" << Top - 6 << "\" font-size=\"10\" text-anchor=\"middle\">" << label
            << "</text>\n";
    }
    for (int r = 0; r < LetterCount; ++r)
        out << "<text x=\"" << Left - 6 << "\" y=\"" << Top + r * Cell + Cell - 4
            << "\" font-size=\"10\" text-anchor=\"end\">" << letterAt(r) << "</text>\n";

    // Cells: green on the diagonal, red elsewhere, grey for refusals; the
    // stronger the colour, the larger the share of the row.
    out << "<g stroke=\"#e4e4e4\" stroke-width=\"0.5\">\n";
    for (int r = 0; r < LetterCount; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const size_t n = counts[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const int x = Left + c * Cell;
            const int y = Top + r * Cell;
            // An empty cell gets no title and no number, only its background.
            if (n == 0) {
                // The diagonal stays faintly green so that the eye finds it.
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << Cell << "\" height=\"" << Cell
                    << "\" fill=\"" << (c == r ? "#eef7ee" : "#ffffff") << "\"/>\n";
                continue;
            }
            // rowTotals is at least n here, so the share is at most 1. Opacity runs from 0.15 to
            // 1: a share of 0.5 gives 0.575.
            const double share = static_cast<double>(n) / static_cast<double>(rowTotals[static_cast<size_t>(r)]);
            const char* hue = c == LetterCount ? "90,90,90" : (c == r ? "30,150,60" : "210,40,40");
            char fill[80];
            // The formatted text closes the fill attribute's quote and opens fill-opacity. It only
            // works when written between fill=" and the closing quote.
            std::snprintf(fill, sizeof fill, "rgb(%s)\" fill-opacity=\"%.3f", hue, 0.15 + 0.85 * share);
            const std::string answer = c < LetterCount ? "recognised as " + std::string(1, letterAt(c)) : "refused";
            out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << Cell << "\" height=\"" << Cell
                << "\" fill=\"" << fill << "\"><title>" << xmlEscape(std::string(1, letterAt(r))) << " " << answer
                << ": " << n << " of " << rowTotals[static_cast<size_t>(r)] << "</title></rect>\n";
            // White numbers above a 0.55 share, where the colour is dark enough that black would
            // be hard to read.
            out << "<text x=\"" << x + Cell / 2 << "\" y=\"" << y + Cell - 4
                << "\" font-size=\"9\" text-anchor=\"middle\" stroke=\"none\" fill=\""
                << (share > 0.55 ? "#ffffff" : "#000000") << "\" pointer-events=\"none\">" << n << "</text>\n";
        }
    }
    out << "</g>\n";

    // Lines between small letters and capitals, and before the refusals.
    const int gridRight = Left + Columns * Cell;
    const int gridBottom = Top + LetterCount * Cell;
    // Vertical lines after the 26 small-letter columns and before the refusal column, a horizontal
    // line after the 26 small-letter rows, and an outline around the grid.
    out << "<g stroke=\"#555555\" stroke-width=\"1\">\n"
        << "<line x1=\"" << Left + 26 * Cell << "\" y1=\"" << Top << "\" x2=\"" << Left + 26 * Cell << "\" y2=\""
        << gridBottom << "\"/>\n"
        << "<line x1=\"" << Left + LetterCount * Cell << "\" y1=\"" << Top << "\" x2=\"" << Left + LetterCount * Cell
        << "\" y2=\"" << gridBottom << "\"/>\n"
        << "<line x1=\"" << Left << "\" y1=\"" << Top + 26 * Cell << "\" x2=\"" << gridRight << "\" y2=\""
        << Top + 26 * Cell << "\"/>\n"
        << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << Columns * Cell << "\" height=\""
        << LetterCount * Cell << "\" fill=\"none\"/>\n</g>\n";

    // Legend.
    const int ly = gridBottom + 24;
    struct Key {
        const char* colour;
        const char* text;
    };
    const Key keys[] = {{"rgb(30,150,60)", "right"}, {"rgb(210,40,40)", "wrong"}, {"rgb(90,90,90)", "refused (∅)"}};
    int lx = Left;
    for (const Key& k : keys) {
        out << "<rect x=\"" << lx << "\" y=\"" << ly - 10 << "\" width=\"12\" height=\"12\" fill=\"" << k.colour
            << "\"/><text x=\"" << lx + 16 << "\" y=\"" << ly << "\" font-size=\"11\">" << k.text << "</text>\n";
        // The keys sit 110 pixels apart, enough for the longest label.
        lx += 110;
    }
    out << "<text x=\"" << Left << "\" y=\"" << ly + 20
        << "\" font-size=\"10\" fill=\"#444444\">Numbers are glyphs; the stronger the colour, the larger the "
           "share of the letter's row.</text>\n";
    out << "</svg>\n";
}

namespace {

// The page's style and its one script. The script only opens the picture
// kept in a glyph's <template> in the dialog; it stays free of '<' and '&'
// so that the page also reads as XML.
constexpr const char* GalleryStyle = R"(
body { font-family: "DejaVu Sans", Verdana, sans-serif; margin: 1.2em; color: #222; }
h1 { font-size: 1.4em; }
h2 { font-size: 1.2em; margin: 1.1em 0 0.4em; }
h2 .tally { font-size: 0.7em; font-weight: normal; color: #555; margin-left: 0.6em; }
nav a { display: inline-block; min-width: 1.3em; text-align: center; text-decoration: none; }
.key span { display: inline-block; margin-right: 1.2em; padding: 0 0.4em; border: 3px solid; }
.glyphs { display: flex; flex-wrap: wrap; gap: 4px; }
.glyph { box-sizing: border-box; width: 88px; display: flex; flex-direction: column; align-items: center;
  padding: 3px 2px; border: 3px solid; border-radius: 4px; background: white; color: #222; cursor: pointer;
  font: 11px/1.3 "DejaVu Sans", Verdana, sans-serif; }
.glyph:focus-visible { outline: 2px solid #3a7bd5; outline-offset: 1px; }
.pic { height: 66px; display: flex; align-items: center; justify-content: center; }
.face { color: #555; text-align: center; }
.glyph.right, .key .right { border-color: #2e9e48; }
.glyph.wrong, .key .wrong { border-color: #d62728; background: #fff0ef; }
.wrong .outcome { color: #d62728; font-weight: bold; }
.glyph.refused, .glyph.unreadable, .key .refused { border-color: #9a9a9a; border-style: dashed; }
.refused .outcome, .unreadable .outcome { color: #666; }
body:has(#misses-only:checked) .glyph.right { display: none; }
dialog { max-width: 96vw; max-height: 96vh; padding: 6px; border: 1px solid #888; }
dialog::backdrop { background: rgba(0, 0, 0, 0.45); }
dialog form { text-align: right; }
#whole svg { display: block; max-width: calc(96vw - 24px); max-height: calc(96vh - 60px); width: auto; height: auto; }
)";

// Clicking a glyph shows its picture, kept in the glyph's <template>, in the
// dialog; so does opening the page at #NAME, NAME the glyph's file name
// without its extension (e.g. gallery.html#dejavu-sans-64-lh).
constexpr const char* GalleryScript = R"(//<![CDATA[
const dialog = document.getElementById("picture");
const whole = document.getElementById("whole");
function show(glyph) {
  const kept = glyph ? glyph.querySelector("template") : null;
  if (!kept) return;
  whole.replaceChildren(kept.content.cloneNode(true));
  dialog.showModal();
}
document.addEventListener("click", (event) => show(event.target.closest("button.glyph")));
dialog.addEventListener("click", (event) => { if (event.target === dialog) dialog.close(); });
if (location.hash) show(document.getElementById("glyph-" + decodeURIComponent(location.hash.slice(1))));
//]]>)";

// Markdown's `code` spans as HTML, the rest escaped.
std::string htmlFromMarkdown(const std::string& text) {
    // Each backtick toggles between plain and code, and only the text between backticks is
    // escaped. An unmatched backtick is closed at the end. Example: "a `b` c" gives "a
    // <code>b</code> c".
    std::string out;
    bool code = false;
    size_t start = 0;
    for (size_t tick = text.find('`'); tick != std::string::npos; tick = text.find('`', start)) {
        out += xmlEscape(text.substr(start, tick - start)) + (code ? "</code>" : "<code>");
        code = !code;
        start = tick + 1;
    }
    out += xmlEscape(text.substr(start));
    return code ? out + "</code>" : out;
}

// The picture without its XML prologue, as it goes inline into HTML.
std::string inlineSvg(const std::string& svg) {
    // Keeps everything from the first "<svg" on. Text without it gives an empty string, and the
    // gallery then leaves out the template.
    const size_t at = svg.find("<svg");
    return at == std::string::npos ? std::string() : svg.substr(at);
}

// Small and capital letters get distinct ids, because the HTML id is the only thing telling the
// sections apart in the page: 'A' gives "capital-A" and 'a' gives "small-a".
std::string letterAnchor(char letter) {
    return (letter >= 'A' && letter <= 'Z' ? "capital-" : "small-") + std::string(1, letter);
}

}  // namespace

// The thumbnails and whole pictures come from results, so they are empty unless recogniseEntries
// ran with pictures. The script's dialog and ids rely on the markup written here.
void writeGalleryHtml(std::ostream& out, const std::vector<GlyphResult>& results, const ReportOptions& options) {
    const std::vector<std::string> faces = facesOf(results);
    Tally all;
    for (const GlyphResult& r : results) all.add(r);

    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
        << "<title>" << xmlEscape(options.title) << ": every glyph</title>\n<style>" << GalleryStyle
        << "</style>\n</head>\n<body>\n";
    out << "<h1>" << xmlEscape(options.title) << ": every glyph</h1>\n";
    if (!options.note.empty()) out << "<p>" << htmlFromMarkdown(options.note) << "</p>\n";
    if (!options.source.empty()) out << "<p>" << htmlFromMarkdown(options.source) << "</p>\n";
    out << "<p>" << all.total << " glyphs: " << all.right << " right, " << all.wrong << " wrong, " << all.refused
        << " refused. Each shows the skeleton (black) over the filled glyph (grey); click one for its whole "
           "picture: end points E, fork points F with their arm count, isolated points I, holes H, pruned spurs "
           "dotted, the skeleton box with its 5 × 5 zones.</p>\n";
    out << "<p class=\"key\"><span class=\"right\">right</span><span class=\"wrong\">wrong (the answer)</span>"
           "<span class=\"refused\">refused</span>"
           "<label><input type=\"checkbox\" id=\"misses-only\"/> only wrong and refused</label></p>\n";

    // The letters drawn, in the report's order, each with its glyphs by
    // face (in order of appearance) and size.
    std::vector<char> letters;
    // Lists the drawn letters in index order, each once. The break stops at the first glyph found.
    for (int index = 0; index < LetterCount; ++index)
        for (const GlyphResult& r : results)
            if (r.entry.letter == letterAt(index)) {
                letters.push_back(letterAt(index));
                break;
            }
    out << "<nav>";
    for (const char letter : letters) out << "<a href=\"#" << letterAnchor(letter) << "\">" << letter << "</a> ";
    out << "</nav>\n";

    for (const char letter : letters) {
        std::vector<const GlyphResult*> glyphs;
        Tally t;
        for (const GlyphResult& r : results)
            if (r.entry.letter == letter) {
                glyphs.push_back(&r);
                t.add(r);
            }
        // Sorts glyphs by the face's position in faces, then by size. The sort is stable, so
        // glyphs with equal face and size keep their order in results.
        const auto faceIndex = [&](const GlyphResult* r) {
            return std::find(faces.begin(), faces.end(), faceLabel(r->entry)) - faces.begin();
        };
        std::stable_sort(glyphs.begin(), glyphs.end(), [&](const GlyphResult* a, const GlyphResult* b) {
            return std::pair(faceIndex(a), a->entry.size) < std::pair(faceIndex(b), b->entry.size);
        });
        out << "<section id=\"" << letterAnchor(letter) << "\">\n<h2>" << letter << "<span class=\"tally\">"
            << t.right << " of " << t.total << " right, " << t.wrong << " wrong, " << t.refused
            << " refused</span></h2>\n<div class=\"glyphs\">\n";
        for (const GlyphResult* r : glyphs) {
            const std::string outcome = outcomeName(*r);
            std::string said;
            if (r->loadStatus != 0)
                said = "did not load";
            else if (r->outcome() == Outcome::Right)
                said = "✓";
            else if (r->outcome() == Outcome::Wrong)
                said = std::string("as ") + r->answer;
            else
                said = "refused";
            const std::string face = faceLabel(r->entry);
            const std::string stem = std::filesystem::path(r->entry.file).stem().string();
            // The id "glyph-" plus the file's stem is what the script looks up from the page's
            // #NAME. The outcome name sets both the CSS class and the frame style.
            out << "<button type=\"button\" id=\"glyph-" << xmlEscape(stem) << "\" class=\"glyph " << outcome << "\" data-outcome=\"" << outcome
                << "\" title=\"" << xmlEscape(r->entry.file + ": " + (r->result.empty() ? said : r->result))
                << "\"><span class=\"pic\">" << r->thumbnail << "</span><span class=\"face\">" << xmlEscape(face)
                << "</span><span>" << r->entry.size << " px · <span class=\"outcome\">" << xmlEscape(said)
                << "</span></span>";
            const std::string picture = inlineSvg(r->picture);
            // The whole picture rides inside a template, so it stays inert until the script clones
            // it into the dialog.
            if (!picture.empty()) out << "<template>" << picture << "</template>";
            out << "</button>\n";
        }
        out << "</div>\n</section>\n";
    }
    // The dialog and script come after all the glyphs, so the script's getElementById calls find
    // the elements when it runs.
    out << "<dialog id=\"picture\"><form method=\"dialog\"><button>Close</button></form><div id=\"whole\"></div>"
           "</dialog>\n<script>"
        << GalleryScript << "</script>\n</body>\n</html>\n";
}
