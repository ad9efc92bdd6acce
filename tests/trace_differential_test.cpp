// Stroke tracing against its straightforward reference: traces between
// feature points, walks, fork-to-fork traces and whole votes leave the same
// state, byte for byte, whichever implementation of the trace runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "recog/letters/vote.h"
#include "recog/preprocess/preprocess.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"
#include "recog/strokes/trace_internal.h"
#include "reference/trace_reference.h"
#include "support/prepared_glyphs.h"
#include "support/random_glyphs.h"
#include "support/state_snapshot.h"

namespace {

// Routes every traceStroke to the reference while it lives.
class ReferenceTrace {
public:
    ReferenceTrace() { strokes_detail::traceStrokeOverride = reference::traceStroke; }
    ~ReferenceTrace() { strokes_detail::traceStrokeOverride = nullptr; }
    ReferenceTrace(const ReferenceTrace&) = delete;
    ReferenceTrace& operator=(const ReferenceTrace&) = delete;
};

// Runs `step` once with the reference trace and once with the fast one, on
// the same state; expects the same result and the same state after. The
// state is left as the fast run left it, so steps can follow each other.
template <typename Step>
void expectSameWithEitherTrace(const std::string& what, Step step) {
    // Kept from call to call: a fresh 600 kB buffer costs page faults each time.
    static snapshot::State before, expected, actual;
    before.take();
    decltype(step()) expectedResult;
    {
        ReferenceTrace reference;
        expectedResult = step();
    }
    expected.take();
    before.restore();
    const auto actualResult = step();
    actual.take();
    EXPECT_EQ(actualResult, expectedResult) << what;
    const std::string difference = snapshot::firstDifference(actual, expected);
    EXPECT_TRUE(difference.empty()) << what << " differs in " << difference;
}

struct Coverage {
    int traces = 0;      // traces that reached their target
    int farPoints = 0;   // of those, traces with a point more than three rings from any mark
};

int largestDistance() {
    int largest = 0;
    for (int i = 0; i < g.TraceCount; ++i) largest = std::max<int>(largest, g.TraceDistance[i]);
    return largest;
}

// Every trace the rules can ask for on the measured glyph in the state:
// between each ordered pair of feature points (with the marks cleared
// first, as the rules do, and again with the marks of the earlier traces
// left in place), the walk from each end point, and the fork-to-fork trace
// of each ordered pair of forks. `limit` bounds the points taken.
void expectTracesAsReference(const std::string& name, Coverage& coverage, int limit) {
    std::vector<PointXY> points(g.EndPoints, g.EndPoints + std::min(g.EndCount, limit));
    points.insert(points.end(), g.ForkPoints, g.ForkPoints + std::min(g.ForkCount, limit));
    for (int clear = 1; clear >= 0; --clear) {
        clearMarks(3);
        for (const PointXY& p : points)
            for (const PointXY& q : points) {
                if (p.x == q.x && p.y == q.y) continue;
                if (clear) clearMarks(3);
                const std::string what = name + ": trace (" + std::to_string(p.y) + "," + std::to_string(p.x) +
                                         ") to (" + std::to_string(q.y) + "," + std::to_string(q.x) + ")" +
                                         (clear ? "" : " over earlier marks");
                expectSameWithEitherTrace(what, [&] { return traceStroke(p.y, p.x, q.y, q.x); });
                if (::testing::Test::HasFailure()) return;
                if (clear && g.TraceCount > 0 && g.PathRow[g.TraceCount - 1] == q.y &&
                    g.PathCol[g.TraceCount - 1] == q.x) {
                    ++coverage.traces;
                    // Smoothed distances above 3 need raw ones above 3.
                    if (largestDistance() > 3) ++coverage.farPoints;
                }
            }
    }
    clearMarks(3);
    for (int k = 0; k < std::min(g.EndCount, limit); ++k)
        expectSameWithEitherTrace(name + ": walk from end point " + std::to_string(k), [k] {
            walkFromEndPoint(k);
            return g.WalkCount;
        });
    for (int a = 0; a < std::min(g.ForkCount, limit); ++a)
        for (int b = 0; b < std::min(g.ForkCount, limit); ++b) {
            if (a == b) continue;
            expectSameWithEitherTrace(name + ": fork " + std::to_string(a) + " to fork " + std::to_string(b),
                                      [a, b] { return traceForkToFork(a, b); });
            if (::testing::Test::HasFailure()) return;
        }
}

void measureQuietly() {
    setDiagnosticWriter([](const char*) {});
    measureGlyph();
    setDiagnosticWriter(nullptr);
}

TEST(TraceDifferential, TracesBetweenFeaturePointsMatchTheReference) {
    Coverage coverage;
    auto check = [&](const std::string& name) {
        measureQuietly();
        expectTracesAsReference(name, coverage, 5);
    };
    prepared::forEachThinned(glyphs::randomGlyphs(30303, 150), check);
    prepared::forEachThinned(glyphs::hardCases(), check);
    prepared::forEachThinnedSample([&](const std::string& name) {
        measureQuietly();
        expectTracesAsReference(name, coverage, 16);
    });
    EXPECT_GT(coverage.traces, 100);
    EXPECT_GT(coverage.farPoints, 10);
}

TEST(TraceDifferential, VotesMatchTheReference) {
    auto check = [](const std::string& name) {
        measureQuietly();
        expectSameWithEitherTrace(name + ": vote", [] { return voteLetter(); });
    };
    prepared::forEachThinned(glyphs::randomGlyphs(40404, 1500), check);
    prepared::forEachThinned(glyphs::hardCases(), check);
    prepared::forEachThinnedSample(check);
}

// A skeleton shaped like a C (a top bar, a left stem, a bottom bar, joined
// diagonally) traced
// from one tip to the other, in a box strewn with marks of every kind: many
// trace points find several marks on the same ring, so the ring order
// decides. With many marks the trace goes back to searching ring by ring.
TEST(TraceDifferential, ScatteredMarksAreFoundInRingOrder) {
    struct Case {
        const char* name;
        double density;  // share of the background that holds a mark
        int firstCol;    // marks only from this column on
    };
    const std::vector<Case> cases = {
        {"a few marks", 0.002, 1},
        {"some marks", 0.01, 1},
        {"many marks", 0.05, 1},
        {"more marks than the list holds", 0.3, 1},
        {"more marks than the list holds, far from the stem", 0.3, 100},
    };
    std::mt19937 rng(1616);
    for (const Case& test : cases)
        for (int round = 0; round < 4; ++round) {
            resetRecognitionState();
            const int size = 160;
            g.ImageHeight = g.ImageWidth = size;
            g.BoxTop = g.BoxLeft = 1;
            g.BoxBottom = g.BoxRight = g.BoxHeight = g.BoxWidth = size;
            g.Unit = 20;
            auto ink = [](int r, int c) { g.WorkRaster[r][c] = 1; };
            for (int c = 31; c <= 140; ++c) {
                ink(20, c);
                ink(140, c);
            }
            for (int r = 21; r <= 139; ++r) ink(r, 30);
            std::bernoulli_distribution marked(test.density);
            std::uniform_int_distribution<int> mark(3, 5);
            for (int r = 1; r <= size; ++r)
                for (int c = 1; c <= size; ++c)
                    if (c >= test.firstCol && g.WorkRaster[r][c] == 0 && marked(rng))
                        g.WorkRaster[r][c] = static_cast<uint8_t>(mark(rng));
            const std::string name = std::string(test.name) + ", round " + std::to_string(round);
            // Down and up, and from points on the stem towards either tip.
            expectSameWithEitherTrace(name + ": top to bottom", [] { return traceStroke(20, 140, 140, 140); });
            EXPECT_EQ(g.TraceCount, 339) << name;
            expectSameWithEitherTrace(name + ": bottom to top", [] { return traceStroke(140, 140, 20, 140); });
            expectSameWithEitherTrace(name + ": stem to top", [] { return traceStroke(80, 30, 20, 140); });
            expectSameWithEitherTrace(name + ": stem to bottom", [] { return traceStroke(100, 30, 140, 100); });
        }
}

}  // namespace
