// The journal of the vote: what it records at the primitives, in which
// order, for which recognisers, and that it changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/report.h"
#include "recog/journal/journal.h"
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/vote.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"

namespace {

// An L-shaped skeleton: a stem in column 2 from row 1 to row 16 and a foot
// along row 16 to column 12. End points at the top and at the toe; a second
// stroke in column 14 that touches neither.
const std::vector<std::string> Skeleton = {
    ".#............", ".#...........#", ".#...........#", ".#...........#", ".#............",
    ".#............", ".#............", ".#............", ".#............", ".#............",
    ".#............", ".#............", ".#............", ".#............", ".#............",
    ".###########..",
};

void drawSkeleton() {
    fixtures::drawFramed(Skeleton);
    g.BoxTop = 1;
    g.BoxBottom = 16;
    g.BoxLeft = 2;
    g.BoxRight = 14;
    g.BoxHeight = 16;
    g.BoxWidth = 13;
    g.UnitHeight = g.UnitWidth = g.Unit = 2;
    g.AspectRatio = 16.0f / 14.0f;
    g.EndPoints[0] = {2, 1};
    g.EndPoints[1] = {12, 16};
    g.EndCount = 2;
}

// 'a' traces the stem (and reads it), fails to reach the separate stroke,
// and asks a zone and a profile test; 'b' walks from the top and tries a
// fork trace between forks that do not exist.
int32_t tracingRecogniser() {
    clearMarks(3);
    traceStroke(1, 2, 16, 2);
    classifyTrace(g.Unit);
    quadrantFromStart(g.TraceCount - 1);
    clearMarks(3);
    traceStroke(16, 12, 2, 14);
    zoneOf(5, 12, 16);
    fewBusyRowsTest();
    return 2;
}

int32_t walkingRecogniser() {
    walkFromEndPoint(0);
    traceForkToFork(0, 1);
    return 0;
}

const RecogniserEntry Entries[] = {{'a', tracingRecogniser}, {'b', walkingRecogniser}};
const RecogniserTable Table{Entries, 2};

class Journalled : public ::testing::Test {
protected:
    void SetUp() override {
        drawSkeleton();
        setRecognisers(&Table);
    }
    void TearDown() override { setRecognisers(nullptr); }
};

TEST_F(Journalled, RecordsEachRecogniserInOrderWithItsTracesReadingsAndCalls) {
    journal::Journal journal;
    {
        journal::Recording recording(journal);
        EXPECT_EQ(voteLetter(), 'a');
    }
    EXPECT_EQ(journal::active, nullptr);

    const auto& records = journal.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].letter, 'a');
    EXPECT_EQ(records[0].answer, 2);
    EXPECT_EQ(records[1].letter, 'b');
    EXPECT_EQ(records[1].answer, 0);

    const auto& a = records[0].steps;
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(a[0].kind, journal::StepKind::Trace);
    const journal::Trace& stem = a[0].trace;
    EXPECT_EQ(stem.number, 1);
    EXPECT_TRUE(stem.ok);
    EXPECT_EQ(stem.from.x, 2);
    EXPECT_EQ(stem.from.y, 1);
    // The corner pixel above the target is a junction next to it: the trace
    // stops there, one short of the target.
    EXPECT_EQ(stem.traceCount, 15);
    ASSERT_EQ(stem.path.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(stem.path[i].x, 2);
        EXPECT_EQ(stem.path[i].y, i + 1);
    }
    EXPECT_EQ(stem.chordLength, 15);
    EXPECT_EQ(stem.chordDirection, 0);
    ASSERT_EQ(stem.readings.size(), 2u);
    EXPECT_STREQ(stem.readings[0].name, "classifyTrace");
    EXPECT_EQ(stem.readings[0].argument, 2);
    EXPECT_EQ(stem.readings[0].answer, 0);  // straight
    EXPECT_STREQ(stem.readings[1].name, "quadrantFromStart");
    EXPECT_EQ(stem.readings[1].argument, 14);
    EXPECT_EQ(stem.readings[1].answer, 3);  // straight down counts as not left, below

    ASSERT_EQ(a[1].kind, journal::StepKind::Trace);
    EXPECT_EQ(a[1].trace.number, 2);
    EXPECT_FALSE(a[1].trace.ok);
    EXPECT_EQ(a[1].trace.to.x, 14);
    EXPECT_TRUE(a[1].trace.readings.empty());

    EXPECT_EQ(a[2].kind, journal::StepKind::Call);
    EXPECT_STREQ(a[2].name, "zoneOf");
    EXPECT_EQ(a[2].arguments, (std::vector<int32_t>{5, 12, 16}));
    EXPECT_EQ(a[2].answer, 23);
    EXPECT_STREQ(a[3].name, "fewBusyRowsTest");

    const auto& b = records[1].steps;
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(b[0].kind, journal::StepKind::Walk);
    EXPECT_EQ(b[0].endPoint, 0);
    ASSERT_FALSE(b[0].path.empty());
    EXPECT_EQ(b[0].path.front().y, 1);
    ASSERT_EQ(b[1].kind, journal::StepKind::ForkTrace);
    EXPECT_FALSE(b[1].joined);
    EXPECT_FALSE(b[1].hasTrace);
}

TEST_F(Journalled, NamedLettersOnlyAndNothingWhenOff) {
    journal::Journal onlyB("b");
    {
        journal::Recording recording(onlyB);
        voteLetter();
    }
    ASSERT_EQ(onlyB.records().size(), 1u);
    EXPECT_EQ(onlyB.records()[0].letter, 'b');

    // A second vote starts a fresh journal; without a Recording nothing is kept.
    journal::Journal unused;
    voteLetter();
    EXPECT_TRUE(unused.records().empty());
}

// Whole recognitions of drawn glyphs: with the journal on, the state and
// the result are the same, and each real recogniser is journalled.
TEST(JournalOnRealGlyphs, ChangesNothing) {
    const std::vector<std::vector<std::string>> glyphs = {
        {"..######..", ".########.", "###....###", "##......##", "##......##", "##......##", "##......##",
         "##......##", "##......##", "##......##", "##......##", "##......##", "##......##", "##......##",
         "##......##", "##......##", "###....###", ".########.", "..######.."},
        {"###", "###", "###", "###", "###", "###", "###", "###", "###", "###", "###", "###", "###", "###",
         "###", "###", "###", "###", "###", "###"},
        {"##..........##", ".##........##.", "..##......##..", "...##....##...", "....##..##....",
         ".....####.....", "......##......", "......##......", ".....##.......", "....##........",
         "...##.........", "..##..........", ".##...........", "##............", "##............",
         "##............", "##............"},
    };
    fixtures::TempDir dir;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const std::string path = fixtures::writeArt(dir, "g" + std::to_string(i) + ".bmp", glyphs[i]);
        ReportRequest plain;
        plain.json = true;
        ReportRequest explained = plain;
        explained.explain = true;
        const FileReport off = recogniseFileReport(path, plain);
        FileReport on = recogniseFileReport(path, explained);
        EXPECT_EQ(on.journal.size(), static_cast<size_t>(defaultRecognisers().count)) << path;
        auto withJournal = nlohmann::ordered_json::parse(on.jsonLine);
        ASSERT_TRUE(withJournal.contains("journal"));
        withJournal.erase("journal");
        EXPECT_EQ(withJournal, nlohmann::ordered_json::parse(off.jsonLine)) << path;
    }
}

}  // namespace
