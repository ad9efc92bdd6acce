#include "cli/report.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <system_error>

#include "picture/svg.h"
#include "quillmark/quillmark.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

namespace {

using Json = nlohmann::ordered_json;

Json floatValue(float v) {
    if (!std::isfinite(v)) return nullptr;
    return static_cast<double>(v);
}

Json points(const PointXY* list, int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) out.push_back({list[i].x, list[i].y});
    return out;
}

template <typename T>
Json profile(const T* values, int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) out.push_back(static_cast<int>(values[i]));
    return out;
}

Json rasterRows(const Raster& raster) {
    Json out = Json::array();
    for (int r = 1; r <= g.ImageHeight; ++r) {
        std::string row(static_cast<size_t>(std::max(g.ImageWidth, 0)), '.');
        for (int c = 1; c <= g.ImageWidth; ++c)
            if (raster[r][c] != 0) row[static_cast<size_t>(c - 1)] = '#';
        out.push_back(row);
    }
    return out;
}

Json point(const journal::Point& p) { return Json::array({p.x, p.y}); }

Json pathJson(const std::vector<journal::Point>& path) {
    Json out = Json::array();
    for (const journal::Point& p : path) out.push_back(point(p));
    return out;
}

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

char slotLetter(int slot) { return static_cast<char>(slot < 26 ? 'a' + slot : 'A' + slot - 26); }

// The keys that came after the first form of the output, each written after
// "result": "letter", the recognised letter alone (null when refused or not
// loaded), so that no reader has to take "Recoged: x" apart.
void addedKeys(Json& j, const std::string& result) {
    const std::string recognised = "Recoged: ";
    if (result.size() == recognised.size() + 1 && result.compare(0, recognised.size(), recognised) == 0)
        j["letter"] = std::string(1, result.back());
    else
        j["letter"] = nullptr;
}

}  // namespace

Json stateToJson(const std::string& path, int loadStatus, const std::string& message, const std::string& result) {
    Json j;
    j["file"] = path;
    j["loadStatus"] = loadStatus;
    if (!message.empty()) j["message"] = message;
    if (loadStatus != 0) {
        j["result"] = nullptr;
        addedKeys(j, "");
        return j;
    }
    j["ImageHeight"] = g.ImageHeight;
    j["ImageWidth"] = g.ImageWidth;
    j["InkDensity"] = floatValue(g.InkDensity);
    j["AspectRatio"] = floatValue(g.AspectRatio);
    j["ImageMaxSide"] = g.ImageMaxSide;
    j["BoxTop"] = g.BoxTop;
    j["BoxBottom"] = g.BoxBottom;
    j["BoxLeft"] = g.BoxLeft;
    j["BoxRight"] = g.BoxRight;
    j["BoxHeight"] = g.BoxHeight;
    j["BoxWidth"] = g.BoxWidth;
    j["UnitHeight"] = g.UnitHeight;
    j["UnitWidth"] = g.UnitWidth;
    j["Unit"] = g.Unit;
    j["junctionsSettled"] = g.JunctionsSettled != 0;
    j["EndPoints"] = points(g.EndPoints, g.EndCount);
    j["ForkPoints"] = points(g.ForkPoints, g.ForkCount);
    j["ForkArms"] = profile(g.ForkArms, g.ForkCount);
    j["IsolatedPoints"] = points(g.IsolatedPoints, g.IsolatedCount);
    Json holes = Json::array();
    Json holeRuns = Json::array();
    for (int i = 0; i < g.HoleCount; ++i) {
        const HoleRecord& h = g.Holes[i];
        holes.push_back({h.top, h.bottom, h.left, h.right, h.label, h.area});
        holeRuns.push_back(profile(g.HoleRuns[i], 8));
    }
    j["Holes"] = holes;
    j["HoleRuns"] = holeRuns;
    Json spurs = Json::array();
    for (int i = 0; i < g.SpurCount; ++i) {
        const SpurRecord& s = g.Spurs[i];
        spurs.push_back({s.endRow, s.endCol, s.baseRow, s.baseCol});
    }
    j["Spurs"] = spurs;
    const int h = std::max(g.ImageHeight, 0);
    const int w = std::max(g.ImageWidth, 0);
    j["RowInk"] = profile(g.RowInk, h);
    j["RowRuns"] = profile(g.RowRuns, h);
    j["RowWideRuns"] = profile(g.RowWideRuns, h);
    j["LeftMargin"] = profile(g.LeftMargin, h);
    j["RightMargin"] = profile(g.RightMargin, h);
    j["ColumnInk"] = profile(g.ColumnInk, w);
    j["ColumnRuns"] = profile(g.ColumnRuns, w);
    j["ColumnWideRuns"] = profile(g.ColumnWideRuns, w);
    j["TopMargin"] = profile(g.TopMargin, w);
    j["BottomMargin"] = profile(g.BottomMargin, w);
    j["filled"] = rasterRows(g.SavedRaster);
    j["skeleton"] = rasterRows(g.WorkRaster);
    j["gated"] = g.VoteGated != 0;
    Json fired = Json::object();
    std::string candidates;
    for (int slot = 0; slot < LetterSlotCount; ++slot) {
        if (g.LetterSlots[slot] == 0) continue;
        fired[std::string(1, slotLetter(slot))] = g.LetterSlots[slot];
        candidates += slotLetter(slot);
    }
    j["fired"] = fired;
    j["candidates"] = candidates;
    j["result"] = result;
    addedKeys(j, result);
    return j;
}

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

void captureDiagnostic(const char* text) {
    std::string line = text ? text : "";
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    capturedDiagnostics.push_back(line);
}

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
        if (request.standardInput && path == StandardInputName) {
            const StandardInput& in = *request.standardInput;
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
            const int reason = errno;
            r.message = std::generic_category().message(reason);
        }
        return r;
    };
    quillmark::Result r;
    if (request.explain) {
        journal::Journal journal(request.explainLetters);
        journal::Recording recording(journal);
        r = recognise();
        report.journal = journal.records();
    } else {
        r = recognise();
    }
    report.loadStatus = r.status;
    report.message = std::move(r.message);
    if (r.status == quillmark::Ok) {
        report.result = resultText(r.letter);
        report.letter = r.letter;
        report.candidates = std::move(r.candidates);
    }
    report.diagnostics = std::move(capturedDiagnostics);
    capturedDiagnostics.clear();
    if (request.svg && report.loadStatus == 0) {
        const std::string title = printableUtf8(path.substr(path.find_last_of('/') + 1));
        report.svg = recognitionSvg({title, report.result}, request.explain ? &report.journal : nullptr);
    }
    if (request.json) {
        report.json = stateToJson(path, report.loadStatus, report.message, report.result);
        // A file that did not load never reached the vote: no journal.
        if (request.explain && report.loadStatus == 0) report.json["journal"] = journalToJson(report.journal);
    }
    return report;
}

std::string dumpJsonLine(const nlohmann::ordered_json& json) {
    std::string line = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line += '\n';
    return line;
}

std::string printableUtf8(const std::string& text) {
    static const char replacement[] = "\xEF\xBF\xBD";  // U+FFFD
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto continuation = [&byte](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    size_t i = 0;
    while (i < text.size()) {
        const unsigned b = byte(i);
        size_t length = 0;  // of a valid sequence starting at i; 0 when none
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
        if (in.bytes.size() + static_cast<size_t>(n) > limit) {
            in.error = EFBIG;
            break;
        }
        in.bytes.insert(in.bytes.end(), buffer, buffer + n);
    }
    if (in.error != 0) in.bytes.clear();
    return in;
}
