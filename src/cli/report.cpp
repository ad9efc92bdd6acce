/*
 * Turns one file's recognition into a FileReport. recogniseFileReport runs the public recogniser
 * on a file, or on standard input already read by readWhole, optionally under a journal recording.
 * It then gathers the status, the result, the diagnostics kept by captureDiagnostic in a
 * thread-local list, an SVG and a JSON line. appendStateJson writes that line through JsonWriter
 * straight from the recognition state g, key by key in a fixed order, so it has to run after the
 * recognition and before the next one on the same thread. Only the journal is built as an nlohmann
 * object, by stepJson and traceJson, and is dumped in place.
 */
#include "cli/report.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "picture/svg.h"
#include "quillmark/quillmark.h"
#include "recog/letters/vote.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN or infinity, so those become null; a finite float is widened to double, as
// JsonWriter::real does too.
Json floatValue(float v) {
    if (!std::isfinite(v)) return nullptr;
    return static_cast<double>(v);
}

Json point(const journal::Point& p) { return Json::array({p.x, p.y}); }

Json pathJson(const std::vector<journal::Point>& path) {
    Json out = Json::array();
    for (const journal::Point& p : path) out.push_back(point(p));
    return out;
}

// Each field of a trace under its own key, in insertion order; since Json is ordered_json, that
// order is the order of the output.
Json traceJson(const journal::Trace& t) {
    Json out;
    out["number"] = t.number;
    out["from"] = point(t.from);
    out["to"] = point(t.to);
    out["ok"] = t.ok;
    out["TraceCount"] = t.traceCount;
    out["path"] = pathJson(t.path);
    out["ChordLength"] = t.chordLength;
    out["ChordDirection"] = t.chordDirection;
    out["ChordSlope"] = floatValue(t.chordSlope);
    // A failed trace leaves the ratio of an earlier one behind: not its own.
    out["TraceLengthRatio"] = t.ok ? floatValue(t.traceLengthRatio) : Json(nullptr);
    Json readings = Json::array();
    for (const journal::Reading& r : t.readings)
        readings.push_back({{"name", r.name}, {"argument", r.argument}, {"answer", r.answer}});
    out["readings"] = readings;
    return out;
}

// "step" is always the first key. For a Trace, the trace's keys are merged into this same object
// by update(); a ForkTrace nests them under "trace" instead, or writes null when the step has no
// trace.
Json stepJson(const journal::Step& step) {
    Json out;
    switch (step.kind) {
        case journal::StepKind::Trace:
            out["step"] = "trace";
            out.update(traceJson(step.trace));
            break;
        case journal::StepKind::ForkTrace:
            out["step"] = "forkTrace";
            out["forks"] = {step.forkA, step.forkB};
            out["forkPoints"] = {point(step.forkAAt), point(step.forkBAt)};
            out["joined"] = step.joined;
            out["trace"] = step.hasTrace ? traceJson(step.trace) : Json(nullptr);
            break;
        case journal::StepKind::Walk:
            out["step"] = "walk";
            out["endPoint"] = step.endPoint;
            out["WalkCount"] = step.path.size();
            out["path"] = pathJson(step.path);
            break;
        case journal::StepKind::Call:
            out["step"] = "call";
            out["name"] = step.name;
            out["arguments"] = step.arguments;
            // The type of "answer" follows answerKind: a real (null when not finite), a list, or
            // otherwise the plain answer field.
            if (step.answerKind == journal::AnswerKind::Real)
                out["answer"] = std::isfinite(step.real) ? Json(step.real) : Json(nullptr);
            else if (step.answerKind == journal::AnswerKind::List)
                out["answer"] = step.list;
            else
                out["answer"] = step.answer;
            break;
    }
    return out;
}


}  // namespace

namespace {

// The pieces of a JSON line, written as nlohmann::ordered_json's dump()
// writes them: no spaces, integers in decimal, reals in the shortest form
// that reads back (its own conversion, so every digit is the same), a
// float that is not finite as null.
class JsonWriter {
public:
    // Keeps a reference to the caller's string and only ever appends to it, so the writer must not
    // outlive that string.
    explicit JsonWriter(std::string& out) : out_(out) {}

    void raw(const char* text) { out_ += text; }
    void raw(const std::string& text) { out_ += text; }
    void raw(char c) { out_ += c; }
    // `"name":`, for names that need no escaping.
    void key(const char* name) {
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    void integer(long long value) {
        // A single digit is appended directly, without calling to_chars.
        if (value >= 0 && value < 10) {  // most measures are small
            out_ += static_cast<char>('0' + value);
            return;
        }
        // 24 bytes are enough for any long long: at most 19 digits plus a sign.
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out_.append(buffer, end);
    }
    void boolean(bool value) { out_ += value ? "true" : "false"; }
    // The float is widened first, so the digits are the shortest ones for that double; 0.1f, for
    // example, comes out with the long expansion of its exact value, not as 0.1.
    void real(float value) {
        if (!std::isfinite(value)) {
            out_ += "null";
            return;
        }
        char buffer[64];
        char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
        out_.append(buffer, end);
    }
    // A string: printable ASCII other than the quote and the backslash is
    // written as it is (every name and result, nearly every file name);
    // anything else (escapes, UTF-8, invalid UTF-8 replaced by U+FFFD) is
    // left to the library's own escaping, so it cannot differ.
    void string(const std::string& text) {
        // A text is plain only if every byte is printable ASCII that JSON does not escape; for an
        // empty text the check is vacuously true, so it is written as "".
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
        });
        if (plain) {
            out_ += '"';
            out_ += text;
            out_ += '"';
        } else {
            // Indent -1 means one line; ensure_ascii false keeps valid UTF-8 as it is; the replace
            // handler turns invalid bytes into U+FFFD instead of throwing.
            out_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    // Accepts arrays of any integral element type (int16_t, int32_t, ...), each widened to long
    // long; a count of 0 gives [].
    template <typename T>
    void integers(const T* values, int count) {
        out_ += '[';
        for (int i = 0; i < count; ++i) {
            if (i > 0) out_ += ',';
            integer(static_cast<long long>(values[i]));
        }
        out_ += ']';
    }
    // Each point becomes a two-element array [x,y]: for example [[3,5],[7,2]].
    void points(const PointXY* list, int count) {
        out_ += '[';
        for (int i = 0; i < count; ++i) {
            if (i > 0) out_ += ',';
            const int32_t pair[2] = {list[i].x, list[i].y};
            integers(pair, 2);
        }
        out_ += ']';
    }
    // Rows 1..ImageHeight of a raster, each as a string of '#' for a pixel
    // that is not background and '.' for one that is.
    void rasterRows(const Raster& raster) {
        out_ += '[';
        // A negative width is clamped to 0; a height of 0 or less makes the loop run no times,
        // which leaves [].
        const int width = std::max(g.ImageWidth, 0);
        for (int r = 1; r <= g.ImageHeight; ++r) {
            if (r > 1) out_ += ',';
            const size_t at = out_.size();
            // Space for the opening quote, width pixels and the closing quote; these are filled in
            // place through text below.
            out_.resize(at + static_cast<size_t>(width) + 2);
            char* text = out_.data() + at;
            // Rows and columns are 1-based: column c of the row is written at text[c], just after
            // the quote.
            const uint8_t* row = raster[r];
            text[0] = '"';
            int c = 1;
            // Runs while columns c..c+7 all exist; with width 20, the eight-at-a-time pass covers
            // 1..8 and 9..16, and the tail loop does 17..20.
            for (; c + 7 <= width; c += 8) {  // eight pixels at a time
                uint64_t eight;
                std::memcpy(&eight, row + c, sizeof eight);
                constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7f;
                // For each byte b, (b & 0x7f) + 0x7f reaches bit 7 when any low bit is set, and
                // OR-ing with b adds b's own bit 7. So 0x00 yields 0, while 0x01 and 0x80 each
                // yield 1 in that byte after the shift. No carry crosses into the next byte.
                const uint64_t set = ((((eight & low7) + low7) | eight) & ~low7) >> 7;  // 1 in each set byte
                // Every byte starts as '.', and a set byte loses '.' - '#', which leaves '#'.
                // Since set holds only 0 or 1 per byte, the subtraction never borrows across
                // bytes.
                const uint64_t chars = 0x2e2e2e2e2e2e2e2e - set * static_cast<uint64_t>('.' - '#');
                std::memcpy(text + c, &chars, sizeof chars);
            }
            for (; c <= width; ++c) text[c] = row[c] != 0 ? '#' : '.';
            text[width + 1] = '"';
        }
        out_ += ']';
    }

private:
    std::string& out_;
};

}  // namespace

namespace {

// The keys that came after the first form of the output, each written after
// "result": "letter", the recognised letter alone (null when refused or not
// loaded), so that no reader has to take "Recoged: x" apart.
void addedKeys(JsonWriter& json, const std::string& result) {
    // The letter is given only for a result of exactly "Recoged: " plus one character: "Recoged:
    // a" gives "a", while "Refause!" and an empty result give null.
    const std::string recognised = "Recoged: ";
    json.raw(",\"letter\":");
    if (result.size() == recognised.size() + 1 && result.compare(0, recognised.size(), recognised) == 0)
        json.string(std::string(1, result.back()));
    else
        json.raw("null");
}

}  // namespace

void appendStateJson(std::string& out, const std::string& path, int loadStatus, const std::string& message,
                     const std::string& result, const std::vector<journal::RecogniserRecord>* journal) {
    JsonWriter json(out);
    json.raw("{\"file\":");
    json.string(path);
    json.raw(",\"loadStatus\":");
    json.integer(loadStatus);
    if (!message.empty()) {
        json.raw(",\"message\":");
        json.string(message);
    }
    // A file that did not load has no state worth writing: result and letter are null, and the
    // line ends here.
    if (loadStatus != 0) {
        json.raw(",\"result\":null");
        addedKeys(json, "");
        json.raw('}');
        return;
    }
    // Clamped copies of the dimensions, used for the reservation and the profile lengths, so that
    // a negative dimension counts as 0.
    const int h = std::max(g.ImageHeight, 0);
    const int w = std::max(g.ImageWidth, 0);
    // The two rasters dominate the line: room for them and the profiles.
    out.reserve(out.size() + 2 * static_cast<size_t>(h) * (w + 3) + 40 * static_cast<size_t>(h + w) + 1024);
    auto field = [&](const char* name, long long value) {
        json.raw(',');
        json.key(name);
        json.integer(value);
    };
    field("ImageHeight", g.ImageHeight);
    field("ImageWidth", g.ImageWidth);
    json.raw(",\"InkDensity\":");
    json.real(g.InkDensity);
    json.raw(",\"AspectRatio\":");
    json.real(g.AspectRatio);
    field("ImageMaxSide", g.ImageMaxSide);
    field("BoxTop", g.BoxTop);
    field("BoxBottom", g.BoxBottom);
    field("BoxLeft", g.BoxLeft);
    field("BoxRight", g.BoxRight);
    field("BoxHeight", g.BoxHeight);
    field("BoxWidth", g.BoxWidth);
    field("UnitHeight", g.UnitHeight);
    field("UnitWidth", g.UnitWidth);
    field("Unit", g.Unit);
    json.raw(",\"junctionsSettled\":");
    json.boolean(g.JunctionsSettled != 0);
    json.raw(",\"EndPoints\":");
    json.points(g.EndPoints, g.EndCount);
    json.raw(",\"ForkPoints\":");
    json.points(g.ForkPoints, g.ForkCount);
    json.raw(",\"ForkArms\":");
    json.integers(g.ForkArms, g.ForkCount);
    json.raw(",\"IsolatedPoints\":");
    json.points(g.IsolatedPoints, g.IsolatedCount);
    json.raw(",\"Holes\":[");
    for (int i = 0; i < g.HoleCount; ++i) {
        const HoleRecord& hole = g.Holes[i];
        const int16_t values[6] = {hole.top, hole.bottom, hole.left, hole.right, hole.label, hole.area};
        if (i > 0) json.raw(',');
        json.integers(values, 6);
    }
    json.raw("],\"HoleRuns\":[");
    for (int i = 0; i < g.HoleCount; ++i) {
        if (i > 0) json.raw(',');
        json.integers(g.HoleRuns[i], 8);
    }
    json.raw("],\"Spurs\":[");
    for (int i = 0; i < g.SpurCount; ++i) {
        const SpurRecord& spur = g.Spurs[i];
        const int16_t values[4] = {spur.endRow, spur.endCol, spur.baseRow, spur.baseCol};
        if (i > 0) json.raw(',');
        json.integers(values, 4);
    }
    json.raw(']');
    // A generic lambda, so each profile keeps its own element type when passed to integers.
    auto profile = [&](const char* name, const auto* values, int count) {
        json.raw(',');
        json.key(name);
        json.integers(values, count);
    };
    profile("RowInk", g.RowInk, h);
    profile("RowRuns", g.RowRuns, h);
    profile("RowWideRuns", g.RowWideRuns, h);
    profile("LeftMargin", g.LeftMargin, h);
    profile("RightMargin", g.RightMargin, h);
    profile("ColumnInk", g.ColumnInk, w);
    profile("ColumnRuns", g.ColumnRuns, w);
    profile("ColumnWideRuns", g.ColumnWideRuns, w);
    profile("TopMargin", g.TopMargin, w);
    profile("BottomMargin", g.BottomMargin, w);
    json.raw(",\"filled\":");
    json.rasterRows(g.SavedRaster);
    json.raw(",\"skeleton\":");
    json.rasterRows(g.WorkRaster);
    json.raw(",\"gated\":");
    json.boolean(g.VoteGated != 0);
    json.raw(",\"fired\":{");
    std::string candidates;
    // Only slots that fired (a nonzero count) are written, in slot order. candidates collects the
    // same letters, and because it is still empty only before the first key, it also decides where
    // a comma is needed.
    for (int slot = 0; slot < LetterSlotCount; ++slot) {
        if (g.LetterSlots[slot] == 0) continue;
        if (!candidates.empty()) json.raw(',');
        const char name[2] = {slotLetter(slot), '\0'};
        json.key(name);
        json.integer(g.LetterSlots[slot]);
        candidates += slotLetter(slot);
    }
    json.raw("},\"candidates\":");
    json.string(candidates);
    json.raw(",\"result\":");
    json.string(result);
    addedKeys(json, result);
    // The journal is the one piece built as an object, then dumped with the same settings as
    // JsonWriter::string, so its bytes match as well.
    if (journal) {
        json.raw(",\"journal\":");
        json.raw(journalToJson(*journal).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    json.raw('}');
}

// A convenience form that starts from an empty line and never adds a journal.
std::string stateJsonLine(const std::string& path, int loadStatus, const std::string& message,
                          const std::string& result) {
    std::string line;
    appendStateJson(line, path, loadStatus, message, result);
    return line;
}

// One object per recogniser record: its letter as a one-character string, its answer, and its
// steps in recorded order.
Json journalToJson(const std::vector<journal::RecogniserRecord>& records) {
    Json out = Json::array();
    for (const journal::RecogniserRecord& record : records) {
        Json steps = Json::array();
        for (const journal::Step& step : record.steps) steps.push_back(stepJson(step));
        out.push_back({{"letter", std::string(1, record.letter)}, {"answer", record.answer}, {"steps", steps}});
    }
    return out;
}

namespace {

// The diagnostics of the recognition running on this thread.
thread_local std::vector<std::string> capturedDiagnostics;

}  // namespace

// A null text is kept as an empty line; trailing CR and LF are removed, so "x\r\n" is stored as
// "x".
void captureDiagnostic(const char* text) {
    std::string line = text ? text : "";
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    capturedDiagnostics.push_back(line);
}

// Wraps the request form with JSON only: no journal, no SVG and no standard input.
FileReport recogniseFileReport(const std::string& path, bool withJson) {
    ReportRequest request;
    request.json = withJson;
    return recogniseFileReport(path, request);
}

FileReport recogniseFileReport(const std::string& path, const ReportRequest& request) {
    // The public interface zeroes the state before each recognition.
    capturedDiagnostics.clear();
    FileReport report;
    report.file = path;
    auto recognise = [&]() -> quillmark::Result {
        // The name "-" means standard input only when the caller supplied its bytes; otherwise it
        // is opened as a file named "-".
        if (request.standardInput && path == StandardInputName) {
            const StandardInput& in = *request.standardInput;
            // A read that failed earlier is reported as CannotOpen, with the system's text for the
            // saved errno (EFBIG when the input was over the limit).
            if (in.error != 0) {
                quillmark::Result failed;
                failed.status = quillmark::CannotOpen;
                failed.message = std::generic_category().message(in.error);
                return failed;
            }
            return quillmark::recogniseBitmap(in.bytes.data(), in.bytes.size());
        }
        quillmark::Result r = quillmark::recogniseFile(path.c_str());
        // The reader leaves errno saying why it could not open the file.
        if (r.status == quillmark::CannotOpen && r.message.empty()) {
            // errno is read at once, before any other call can change it.
            const int reason = errno;
            r.message = std::generic_category().message(reason);
        }
        return r;
    };
    quillmark::Result r;
    if (request.explain) {
        // The journal and the recording are scoped to this block, so recording covers only this
        // one recognition; the records are copied out before both go away.
        journal::Journal journal(request.explainLetters);
        journal::Recording recording(journal);
        r = recognise();
        report.journal = journal.records();
    } else {
        r = recognise();
    }
    report.loadStatus = r.status;
    report.message = std::move(r.message);
    // Result, letter and candidates stay at their defaults (empty, 0, empty) unless the file
    // loaded.
    if (r.status == quillmark::Ok) {
        report.result = resultText(r.letter);
        report.letter = r.letter;
        report.candidates = std::move(r.candidates);
    }
    report.diagnostics = std::move(capturedDiagnostics);
    // A moved-from vector is valid but has no guaranteed contents, so it is cleared before the
    // next recognition on this thread appends to it.
    capturedDiagnostics.clear();
    if (request.svg && report.loadStatus == 0) {
        // With no '/', find_last_of gives npos and npos + 1 wraps to 0, so "a.bmp" keeps its whole
        // name, while "dir/a.bmp" becomes "a.bmp".
        const std::string title = printableUtf8(path.substr(path.find_last_of('/') + 1));
        report.svg = recognitionSvg({title, report.result}, request.explain ? &report.journal : nullptr);
    }
    // A file that did not load never reached the vote: no journal.
    if (request.json)
        appendStateJson(report.jsonLine, path, report.loadStatus, report.message, report.result,
                        request.explain && report.loadStatus == 0 ? &report.journal : nullptr);
    return report;
}

std::string printableUtf8(const std::string& text) {
    static const char replacement[] = "\xEF\xBF\xBD";  // U+FFFD
    std::string out;
    out.reserve(text.size());
    // Reading past the end yields 0, which no continuation range accepts; a sequence cut off at
    // the end of the text is therefore treated as invalid.
    const auto byte = [&text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto continuation = [&byte](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    size_t i = 0;
    while (i < text.size()) {
        const unsigned b = byte(i);
        size_t length = 0;  // of a valid sequence starting at i; 0 when none
        // Only printable ASCII passes alone; controls below 0x20, 0x7F, the lone bytes 0x80..0xC1
        // and 0xF5..0xFF all get length 0.
        if (b >= 0x20 && b < 0x7F)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = continuation(i + 1) ? 2 : 0;
        else if (b >= 0xE0 && b <= 0xEF) {
            // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
            const unsigned low = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = b == 0xED ? 0x9F : 0xBF;
            length = continuation(i + 1, low, high) && continuation(i + 2) ? 3 : 0;
        } else if (b >= 0xF0 && b <= 0xF4) {
            // No overlong forms (F0 80..8F), nothing past U+10FFFF (F4 90..).
            const unsigned low = b == 0xF0 ? 0x90 : 0x80;
            const unsigned high = b == 0xF4 ? 0x8F : 0xBF;
            length = continuation(i + 1, low, high) && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
        }
        // One U+FFFD per rejected byte, and the scan resumes at the next byte: "\xC3(" becomes
        // U+FFFD followed by "(".
        if (length == 0) {
            out += replacement;
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

// Reads until end of input in 64 KiB pieces, retrying each read that a signal interrupted.
StandardInput readWhole(int fd, size_t limit) {
    StandardInput in;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            in.error = errno;
            break;
        }
        if (n == 0) break;
        // The limit is checked before the bytes are appended: with the 16 MiB default, input one
        // byte over it fails with EFBIG instead of being cut short.
        if (in.bytes.size() + static_cast<size_t>(n) > limit) {
            in.error = EFBIG;
            break;
        }
        in.bytes.insert(in.bytes.end(), buffer, buffer + n);
    }
    // On any error, bytes is left empty, so the caller only has to look at error.
    if (in.error != 0) in.bytes.clear();
    return in;
}
