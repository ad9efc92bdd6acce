// The SVG picture of a recognition, read back with an XML parser: it is
// well-formed, marks every feature point at its raster position and draws
// one path per journalled trace.

// GCC 12 at -O2 with the sanitizers reports a std::function inside
// std::regex as maybe used uninitialized (a known false positive of that
// release); it is not in this file's code.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/report.h"
#include "picture/svg.h"
#include "recog/letters/vote.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"
#include "support/xml.h"

namespace {

using xml::Element;
using xml::Parsed;

Parsed parseXml(const std::string& text) { return xml::parse(text); }

std::vector<Element> withClass(const Parsed& parsed, const std::string& cls) {
    std::vector<Element> out;
    for (const Element& e : parsed.elements)
        if (e.attributes.count("class") && e.attributes.at("class") == cls) out.push_back(e);
    return out;
}

// The pixels (row, col) a path of pixel runs covers: closed unit-high
// outlines ("squares", filled) or lines through the pixel centres ("lines",
// stroked one unit wide). `ok` is false when the data is not made only of
// runs of the one kind.
struct Pixels {
    bool ok = true;
    bool lines = false;
    std::set<std::pair<int, int>> covered;
};

Pixels pixelsOf(const std::string& d) {
    Pixels out;
    static const std::regex run(R"(([Mm])(-?[0-9.]+) (-?[0-9.]+)h([0-9]+)(v1h-([0-9]+)z)?)");
    double x = 0, y = 0;
    size_t consumed = 0;
    for (auto it = std::sregex_iterator(d.begin(), d.end(), run); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const bool square = m[5].matched;
        if (consumed == 0) out.lines = !square;
        out.ok = out.ok && static_cast<size_t>(m.position()) == consumed && square != out.lines &&
                 (!square || m[4] == m[6]);
        consumed = static_cast<size_t>(m.position() + m.length());
        const double dx = std::stod(m[2]), dy = std::stod(m[3]);
        x = m[1] == "M" ? dx : x + dx;
        y = m[1] == "M" ? dy : y + dy;
        const int length = std::stoi(m[4]);
        const int row = static_cast<int>(square ? y + 0.5 : y);
        for (int k = 0; k < length; ++k) out.covered.insert({row, static_cast<int>(x + 0.5) + k});
        if (!square) x += length;  // a closed outline brings the pen back to its start
    }
    out.ok = out.ok && consumed == d.size();
    return out;
}

std::set<std::pair<int, int>> inkOf(const Raster& raster) {
    std::set<std::pair<int, int>> ink;
    for (int r = 1; r <= g.ImageHeight; ++r)
        for (int c = 1; c <= g.ImageWidth; ++c)
            if (raster[r][c] != 0) ink.insert({r, c});
    return ink;
}

// A glyph with ends, forks and a hole: a ring with a tail and a stem.
const std::vector<std::string> Glyph = {
    "......##......", "......##......", "......##......", "..##########..", ".###......###.",
    "##..........##", "##..........##", "##..........##", "##..........##", "##..........##",
    ".###......###.", "..##########..", "......##......", "......##......", "......##......",
    "......##......", "......##......", "......##......",
};

// The art three times as large, so that the halved glyph passes the vote's size gate.
std::vector<std::string> enlarged(const std::vector<std::string>& art) {
    std::vector<std::string> out;
    for (const std::string& row : art) {
        std::string wide;
        for (const char c : row) wide += std::string(3, c);
        for (int k = 0; k < 3; ++k) out.push_back(wide);
    }
    return out;
}

// A recogniser that traces every end point to the first fork, then to the
// next end point.
int32_t tracingRecogniser() {
    for (int i = 0; i < g.EndCount; ++i) {
        clearMarks(3);
        const PointXY& e = g.EndPoints[i];
        const PointXY& f = g.ForkCount > 0 ? g.ForkPoints[0] : g.EndPoints[(i + 1) % g.EndCount];
        traceStroke(e.y, e.x, f.y, f.x);
        classifyTrace(g.Unit);
    }
    return 0;
}
const RecogniserEntry Tracing[] = {{'a', tracingRecogniser}};
const RecogniserTable TracingTable{Tracing, 1};

struct TracingVote {
    TracingVote() { setRecognisers(&TracingTable); }
    ~TracingVote() { setRecognisers(nullptr); }
};

TEST(Picture, MarksEachFeaturePointAndDrawsEachTrace) {
    TracingVote vote;
    fixtures::TempDir dir;
    const std::string path = fixtures::writeArt(dir, "glyph.bmp", enlarged(Glyph));
    ReportRequest request;
    request.json = request.explain = request.svg = true;
    const FileReport report = recogniseFileReport(path, request);
    ASSERT_EQ(report.loadStatus, 0);

    const Parsed svg = parseXml(report.svg);
    ASSERT_TRUE(svg.ok) << report.svg.substr(0, 400);
    ASSERT_FALSE(svg.elements.empty());
    EXPECT_EQ(svg.elements[0].name, "svg");

    const auto json = nlohmann::ordered_json::parse(report.jsonLine);
    for (const auto& [cls, key] : {std::pair{"end", "EndPoints"}, {"fork", "ForkPoints"}, {"isolated", "IsolatedPoints"}}) {
        const std::vector<Element> marks = withClass(svg, cls);
        ASSERT_EQ(marks.size(), json[key].size()) << cls;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].attributes.at("data-x"), std::to_string(json[key][i][0].get<int>())) << cls << i;
            EXPECT_EQ(marks[i].attributes.at("data-y"), std::to_string(json[key][i][1].get<int>())) << cls << i;
        }
    }
    EXPECT_FALSE(json["EndPoints"].empty());
    EXPECT_EQ(withClass(svg, "hole").size(), json["Holes"].size());

    size_t traces = 0;
    for (const journal::RecogniserRecord& record : report.journal)
        for (const journal::Step& step : record.steps)
            if (step.kind == journal::StepKind::Trace || step.hasTrace) ++traces;
    EXPECT_EQ(traces, json["EndPoints"].size());
    EXPECT_EQ(withClass(svg, "trace").size(), traces);
    EXPECT_EQ(withClass(svg, "path").size(), traces);
    EXPECT_EQ(withClass(svg, "legend").size(), traces);

    // Without the journal: the same picture, no traces.
    request.explain = false;
    const Parsed plain = parseXml(recogniseFileReport(path, request).svg);
    ASSERT_TRUE(plain.ok);
    EXPECT_TRUE(withClass(plain, "trace").empty());
    EXPECT_EQ(withClass(plain, "end").size(), json["EndPoints"].size());
}

// The filled glyph, the skeleton and each hole are drawn pixel for pixel, in
// the full picture and in the thumbnail.
TEST(Picture, PathsCoverExactlyThePixels) {
    fixtures::TempDir dir;
    const std::string path = fixtures::writeArt(dir, "glyph.bmp", enlarged(Glyph));
    ReportRequest request;
    request.svg = true;
    const FileReport report = recogniseFileReport(path, request);
    ASSERT_EQ(report.loadStatus, 0);
    const std::string thumbnail = recognitionThumbnail(72);
    ASSERT_GT(g.HoleCount, 0);

    for (const std::string* picture : {&report.svg, &thumbnail}) {
        const std::string& svg = *picture;
        const Parsed parsed = parseXml(svg);
        ASSERT_TRUE(parsed.ok) << svg.substr(0, 400);
        std::vector<std::string> paths;
        for (const Element& e : parsed.elements)
            if (e.name == "path") paths.push_back(e.attributes.at("d"));
        // Filled glyph first, then the holes (full picture only), the skeleton last.
        ASSERT_GE(paths.size(), 2u);
        // Squares in the full picture (exact in every renderer, the dialog's
        // too), lines stroked one unit wide with butt ends in the thumbnail.
        const bool thumbnailLines = picture == &thumbnail;
        for (const Element& e : parsed.elements)
            if (e.name == "path") {
                EXPECT_EQ(pixelsOf(e.attribute("d")).lines, thumbnailLines);
                EXPECT_EQ(e.attribute("fill") == "none", thumbnailLines);
                EXPECT_EQ(e.attribute("stroke-width"), thumbnailLines ? "1" : "");
                EXPECT_EQ(e.attributes.count("stroke-linecap"), 0u);
            }
        const Pixels filled = pixelsOf(paths.front()), skeleton = pixelsOf(paths.back());
        EXPECT_TRUE(filled.ok && skeleton.ok);
        EXPECT_EQ(filled.covered, inkOf(g.SavedRaster));
        EXPECT_EQ(skeleton.covered, inkOf(g.WorkRaster));
    }
    const Parsed full = parseXml(report.svg);
    const std::vector<Element> holes = withClass(full, "hole");
    ASSERT_EQ(holes.size(), static_cast<size_t>(g.HoleCount));
    for (const Element& hole : holes) {
        const Pixels pixels = pixelsOf(hole.attributes.at("d"));
        const HoleRecord& record = g.Holes[std::stoi(hole.attributes.at("data-index"))];
        EXPECT_TRUE(pixels.ok);
        EXPECT_EQ(pixels.covered.size(), static_cast<size_t>(record.area));
        EXPECT_EQ(pixels.covered.begin()->first, record.top);
        EXPECT_EQ(pixels.covered.rbegin()->first, record.bottom);
    }
    // The thumbnail's longer side is the size asked for.
    const Parsed small = parseXml(thumbnail);
    const auto& size = small.elements.front().attributes;
    EXPECT_EQ(std::max(std::stod(size.at("width")), std::stod(size.at("height"))), 72.0);
}

TEST(Picture, LegendNamesPointsByTheirListIndex) {
    fixtures::drawFramed({"#....", ".#...", "..#..", "...#.", "....#"});
    g.EndPoints[0] = {1, 1};
    g.EndPoints[1] = {5, 5};
    g.EndCount = 2;
    journal::Trace trace;
    trace.number = 2;
    trace.from = {1, 1};
    trace.to = {5, 5};
    trace.ok = true;
    trace.chordDirection = 1;
    trace.chordSlope = 1.25f;
    trace.readings = {{"classifyTrace", 2, 0}, {"quadrantFromStart", 4, 3}};
    EXPECT_EQ(traceLegend(trace), "2: E0 → E1, shape 0, quadrant 3, slope 1.25, ok");
    trace.to = {3, 4};
    trace.ok = false;
    trace.chordDirection = 0;
    trace.readings.clear();
    EXPECT_EQ(traceLegend(trace), "2: E0 → (3, 4), vertical, failed");
}

}  // namespace
