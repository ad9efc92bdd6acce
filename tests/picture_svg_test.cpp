// The SVG picture of a recognition, read back with an XML parser: it is
// well-formed, marks every feature point at its raster position and draws
// one path per journalled trace.
#include <gtest/gtest.h>

#include <expat.h>

#include <map>
#include <string>
#include <vector>

#include "cli/report.h"
#include "picture/svg.h"
#include "recog/letters/vote.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"

namespace {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
};

// Every element of the document in order; ok is false when it is not
// well-formed XML.
struct Parsed {
    bool ok = false;
    std::vector<Element> elements;
};

Parsed parseXml(const std::string& text) {
    Parsed parsed;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &parsed);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
        Element element{name, {}};
        for (int i = 0; attributes[i]; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
        static_cast<Parsed*>(data)->elements.push_back(element);
    });
    parsed.ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

std::vector<Element> withClass(const Parsed& parsed, const std::string& cls) {
    std::vector<Element> out;
    for (const Element& e : parsed.elements)
        if (e.attributes.count("class") && e.attributes.at("class") == cls) out.push_back(e);
    return out;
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

    const auto& json = report.json;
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
