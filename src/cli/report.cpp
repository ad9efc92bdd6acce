#include "cli/report.h"

#include <cmath>

#include "picture/svg.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

namespace {

using Json = nlohmann::ordered_json;

class CapturingShell : public RecognitionShell {
public:
    std::string message;
    std::string result;

    bool chooseBmpFile(const char*, const std::string&, std::string&) override { return false; }
    void drawRaster() override {}
    void showResult(const char* text) override { result = text; }
    void showMessage(const char* text, const char*) override { message = text; }
};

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

}  // namespace

Json stateToJson(const std::string& path, int loadStatus, const std::string& message, const std::string& result) {
    Json j;
    j["file"] = path;
    j["loadStatus"] = loadStatus;
    if (!message.empty()) j["message"] = message;
    if (loadStatus != 0) {
        j["result"] = nullptr;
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
    resetRecognitionStateFast();
    capturedDiagnostics.clear();
    CapturingShell shell;
    FileReport report;
    report.file = path;
    if (request.explain) {
        journal::Journal journal(request.explainLetters);
        journal::Recording recording(journal);
        report.loadStatus = recogniseFile(path.c_str(), &shell);
        report.journal = journal.records();
    } else {
        report.loadStatus = recogniseFile(path.c_str(), &shell);
    }
    report.message = shell.message;
    report.result = shell.result;
    report.diagnostics = std::move(capturedDiagnostics);
    capturedDiagnostics.clear();
    if (request.svg && report.loadStatus == 0) {
        const std::string title = path.substr(path.find_last_of('/') + 1);
        report.svg = recognitionSvg({title, report.result}, request.explain ? &report.journal : nullptr);
    }
    if (request.json) {
        report.json = stateToJson(path, report.loadStatus, report.message, report.result);
        // A file that did not load never reached the vote: no journal.
        if (request.explain && report.loadStatus == 0) report.json["journal"] = journalToJson(report.journal);
    }
    return report;
}
