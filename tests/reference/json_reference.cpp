/*
 * Builds, with nlohmann::ordered_json, the object that describes the shared recognition state g
 * after one glyph: the load outcome, the measures, the feature lists, the row and column profiles,
 * both rasters as text rows and the fired letter slots. Keys come out in the order they are set,
 * because ordered_json keeps insertion order. referenceStateLine wraps that object, adds the
 * journal when asked, and dumps it as one line.
 */
#include "reference/json_reference.h"

#include <algorithm>
#include <cmath>

#include "cli/report.h"
#include "recog/state/state.h"

namespace reference {

namespace {

using Json = nlohmann::ordered_json;

Json floatValue(float v) {
    // JSON has no literal for NaN or infinity, so non-finite values become null; finite ones are
    // widened to double.
    if (!std::isfinite(v)) return nullptr;
    return static_cast<double>(v);
}

Json points(const PointXY* list, int count) {
    Json out = Json::array();
    // Each point becomes a two-element array [x, y].
    for (int i = 0; i < count; ++i) out.push_back({list[i].x, list[i].y});
    return out;
}

template <typename T>
Json profile(const T* values, int count) {
    Json out = Json::array();
    // Every entry is widened to int, so each element type gives plain integers.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<int>(values[i]));
    return out;
}

Json rasterRows(const Raster& raster) {
    Json out = Json::array();
    // Only rows 1..H and columns 1..W are read, so the raster's border is skipped: a 2x3 glyph
    // gives two strings of three characters, '#' for ink and '.' otherwise.
    for (int r = 1; r <= g.ImageHeight; ++r) {
        std::string row(static_cast<size_t>(std::max(g.ImageWidth, 0)), '.');
        for (int c = 1; c <= g.ImageWidth; ++c)
            if (raster[r][c] != 0) row[static_cast<size_t>(c - 1)] = '#';
        out.push_back(row);
    }
    return out;
}

// Slots 0..25 give 'a'..'z' and later slots give 'A' onward; slot 27 gives 'B'.
char slotLetter(int slot) { return static_cast<char>(slot < 26 ? 'a' + slot : 'A' + slot - 26); }

}  // namespace

Json referenceStateJson(const std::string& path, int loadStatus, const std::string& message, const std::string& result) {
    Json j;
    j["file"] = path;
    j["loadStatus"] = loadStatus;
    if (!message.empty()) j["message"] = message;
    // A failed load stops here with a null result and letter, before any state field is read.
    if (loadStatus != 0) {
        j["result"] = nullptr;
        j["letter"] = nullptr;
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
    // Negative sizes clamp to zero, so the profiles become empty arrays.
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
    // Only non-zero slots appear, in slot order, both as keys of "fired" and as characters of
    // "candidates".
    for (int slot = 0; slot < LetterSlotCount; ++slot) {
        if (g.LetterSlots[slot] == 0) continue;
        fired[std::string(1, slotLetter(slot))] = g.LetterSlots[slot];
        candidates += slotLetter(slot);
    }
    j["fired"] = fired;
    j["candidates"] = candidates;
    j["result"] = result;
    // A letter is given only for exactly "Recoged: " plus one character: "Recoged: k" gives "k",
    // anything else gives null.
    if (result.size() == 10 && result.compare(0, 9, "Recoged: ") == 0)
        j["letter"] = std::string(1, result.back());
    else
        j["letter"] = nullptr;
    return j;
}

std::string referenceStateLine(const std::string& path, int loadStatus, const std::string& message,
                               const std::string& result, const std::vector<journal::RecogniserRecord>* journal) {
    Json j = referenceStateJson(path, loadStatus, message, result);
    // The journal is added only when a pointer is given and the load succeeded.
    if (journal && loadStatus == 0) j["journal"] = journalToJson(*journal);
    // An indent of -1 gives one line with no newlines; invalid UTF-8 is replaced rather than
    // throwing.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace reference
