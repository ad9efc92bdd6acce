// The recognisers for m, M and N: each accepts its bare letter drawn as
// ASCII art end to end, accepts the serif layouts that the rendered faces do
// not produce on glyphs drawn from thick strokes, and refuses the shapes at
// the bounds of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"

namespace {

using fixtures::Bound;
using fixtures::expectBounds;
using fixtures::recogniseArt;

using Art = std::vector<std::string>;

// One straight stroke of a drawn glyph, from (r1, c1) to (r2, c2).
struct Segment {
    int r1, c1, r2, c2;
};

// A glyph of `height` x `width` pixels drawn with a square pen of `pen`
// pixels along each segment (the pen's top-left corner follows the line).
Art drawn(int height, int width, const std::vector<Segment>& segments, int pen = 4) {
    Art art(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (const Segment& s : segments) {
        const int dr = s.r2 - s.r1;
        const int dc = s.c2 - s.c1;
        const int n = std::max({std::abs(dr), std::abs(dc), 1});
        for (int t = 0; t <= n; ++t) {
            const int r = s.r1 + static_cast<int>(std::floor(static_cast<double>(dr) * t / n + 0.5));
            const int c = s.c1 + static_cast<int>(std::floor(static_cast<double>(dc) * t / n + 0.5));
            for (int a = 0; a < pen; ++a)
                for (int b = 0; b < pen; ++b)
                    if (r + a >= 0 && r + a < height && c + b >= 0 && c + b < width)
                        art[static_cast<size_t>(r + a)][static_cast<size_t>(c + b)] = '#';
        }
    }
    return art;
}

// A plain N: one stroke from the foot at the bottom left to the tip at the
// top right.
const Art BareN = {
    "................", ".###.......###..", ".####......###..", ".#####.....###..", ".######....###..",
    ".###.##....###..", ".###..##...###..", ".###..##...###..", ".###...##..###..", ".###...##..###..",
    ".###....##.###..", ".###....##.###..", ".###.....#####..", ".###.....#####..", ".###......####..",
    ".###.......###..", ".###.......###..", ".###.......###..", "................",
};

// Serif layouts of the N. Pieces: the left stem, a serif out to the top
// left, a Y-shaped serif on the right stem's top, a foot serif under the
// left stem, a foot running out of the right stem's bottom.
const Art NFootRight = drawn(42, 36, {{2, 4, 37, 4}, {2, 4, 31, 27}, {2, 30, 31, 27}, {31, 27, 37, 31}});
const Art NTopLeftSerifFootRight =
    drawn(42, 40, {{2, 8, 37, 8}, {2, 8, 31, 31}, {2, 34, 31, 31}, {31, 31, 37, 35}, {2, 8, 2, 0}});
const Art NTopSerifs =
    drawn(42, 40, {{4, 6, 37, 6}, {4, 6, 0, 0}, {4, 6, 36, 30}, {36, 30, 4, 30}, {4, 30, 0, 25}, {4, 30, 0, 35}});
const Art NTopSerifsFootRight = drawn(42, 40,
                                      {{4, 6, 37, 6},
                                       {4, 6, 0, 0},
                                       {4, 6, 31, 29},
                                       {31, 29, 4, 30},
                                       {4, 30, 0, 25},
                                       {4, 30, 0, 35},
                                       {31, 29, 37, 34}});
const Art NTopLeftSerifFootSerifs = drawn(44, 40,
                                          {{2, 8, 34, 8},
                                           {2, 8, 31, 31},
                                           {2, 34, 31, 31},
                                           {31, 31, 38, 35},
                                           {2, 8, 2, 0},
                                           {34, 8, 38, 2},
                                           {34, 8, 38, 14}});
const Art NTopRightSerifFootSerifs = drawn(44, 40,
                                           {{4, 6, 34, 6},
                                            {34, 6, 38, 0},
                                            {34, 6, 38, 12},
                                            {4, 6, 31, 29},
                                            {31, 29, 4, 30},
                                            {4, 30, 0, 25},
                                            {4, 30, 0, 35},
                                            {31, 29, 38, 34}});

// An M drawn from thick strokes: two stems, a V from their tops down to
// (vRow, 22), and the pieces asked for: serifs out of the stems' tops (up and
// `tlx` columns left, up and `trx` columns right), a middle stem below the V
// point, and serifs under the stems' feet.
struct MPieces {
    bool topLeft = false, topRight = false, split = false, footLeft = false, footRight = false;
    int tlx = 6, trx = 6;
    int bottom = 38, vRow = 30, height = 46;
};

Art drawnM(const MPieces& p) {
    const int L = 6, R = 38, T = 4, mid = 22, B = p.bottom;
    std::vector<Segment> segments = {{T, L, B, L}, {T, R, B, R}, {T, L + 1, p.vRow, mid}, {p.vRow, mid, T, R - 1}};
    if (p.topLeft) segments.push_back({T, L, 0, L - p.tlx});
    if (p.topRight) segments.push_back({T, R, 0, R + p.trx});
    if (p.split) segments.push_back({p.vRow, mid, B, mid});
    if (p.footLeft) {
        segments.push_back({B - 4, L, B, L - 6});
        segments.push_back({B - 4, L, B, L + 6});
    }
    if (p.footRight) {
        segments.push_back({B - 4, R, B, R - 6});
        segments.push_back({B - 4, R, B, R + 6});
    }
    return drawn(p.height, 50, segments);
}

// An m drawn from thick strokes: three legs from row 8 down to `bottom`,
// the middle one leaning `lean` columns to the right at its foot, and two
// arches from the legs' tops up to the top row (the left one only `leftRise`
// rows up when that is set), with the pieces asked for: a serif out of the
// left leg's top, foot serifs `spread` columns to each side (the right
// one's `rightSpread` when set), bars that close an arch along the bottom,
// stubs out of a foot to one side, and a tail down and right from the
// middle foot.
struct SmallMPieces {
    bool topLeft = false, footLeft = false, footMid = false, footRight = false;
    bool closeLeft = false, closeRight = false;
    bool stubLeft = false, stubMidLeft = false, stubMidRight = false, stubRight = false, tail = false;
    int leftRise = 0, spread = 6, rightSpread = 0, lean = 0;
    int right = 42, width = 54, bottom = 36;
};

Art drawnSmallM(const SmallMPieces& p) {
    const int L = 6, Mid = 24, R = p.right, T = 2, A = 8, B = p.bottom, w = p.spread;
    const int lt = p.leftRise > 0 ? A - p.leftRise : T;
    std::vector<Segment> segments = {{A, L, B, L},           {A, Mid, B, Mid + p.lean}, {A, R, B, R},
                                     {A, L, lt, L + 5},      {lt, L + 5, lt, Mid - 4},  {lt, Mid - 4, A, Mid},
                                     {A, Mid, T, Mid + 5},   {T, Mid + 5, T, R - 4},    {T, R - 4, A, R}};
    if (p.topLeft) segments.push_back({A, L, T, L - 6});
    const auto footSerif = [&](int x, int spread) {
        segments.push_back({B - 4, x, B, x - spread});
        segments.push_back({B - 4, x, B, x + spread});
    };
    if (p.footLeft) footSerif(L, w);
    if (p.footMid) footSerif(Mid, w);
    if (p.footRight) footSerif(R, p.rightSpread > 0 ? p.rightSpread : w);
    if (p.closeLeft) segments.push_back({B, L, B, Mid});
    if (p.closeRight) segments.push_back({B, Mid, B, R});
    if (p.stubLeft) segments.push_back({B, L, B, L - w});
    if (p.stubRight) segments.push_back({B, R, B, R + w});
    if (p.stubMidLeft) segments.push_back({B, Mid, B, Mid - w});
    if (p.stubMidRight) segments.push_back({B, Mid, B, Mid + w});
    if (p.tail) segments.push_back({B, Mid, B + 4, Mid + w});
    return drawn(44, p.width, segments);
}

// Leave exactly `count` rows of the lower part (below the top fifth, above
// the last row) with three or more runs.
void busyLowerRows(int count) {
    const int32_t H = g.ImageHeight;
    for (int32_t r = H / 5 + 1; r <= H - 2; ++r) g.RowRuns[r - 1] = r < H / 5 + 1 + count ? 3 : 2;
}

int32_t boxCentre() { return (g.BoxLeft + g.BoxRight) / 2; }

void placeHole(HoleRecord& hole, int32_t left, int32_t right) {
    hole.left = static_cast<int16_t>(left);
    hole.right = static_cast<int16_t>(right);
}

// Both holes start at the box's left edge; `wide` reaches far enough right
// for its centre to lie right of the box's centre, `narrow` does not.
void sameLeftEdge(HoleRecord& wide, HoleRecord& narrow) {
    const int32_t left = g.BoxLeft;
    placeHole(wide, left, 2 * boxCentre() - left + 1);
    placeHole(narrow, left, boxCentre() - 2);
}

// Move the first end point to a background pixel of the top left cell.
void offSkeletonInTopLeftCell() {
    for (int32_t y = g.BoxTop; y <= g.BoxTop + 2; ++y)
        for (int32_t x = g.BoxLeft; x <= g.BoxLeft + 2; ++x)
            if (g.WorkRaster[y][x] == 0) {
                g.EndPoints[0] = PointXY{x, y};
                return;
            }
    FAIL() << "no background pixel in the top left corner";
}

struct GlyphCase {
    const char* name;
    Art art;
    int32_t holes, forks, ends;  // the skeleton's layout, which picks the rules tried
    int32_t m, M, N;             // what each recogniser answers
};

}  // namespace

TEST(LettersMMN, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    const std::vector<GlyphCase> cases = {
        {"m: plain", drawnSmallM({}), 0, 1, 3, 2, 0, 0},
        {"m: middle foot serif", drawnSmallM({.footMid = true}), 0, 2, 4, 2, 0, 0},
        {"m: top left serif", drawnSmallM({.topLeft = true}), 0, 2, 4, 2, 0, 0},
        {"m: left foot serif", drawnSmallM({.footLeft = true}), 0, 2, 4, 2, 0, 0},
        {"m: right foot serif", drawnSmallM({.footRight = true}), 0, 2, 4, 2, 0, 0},
        {"m: top left serif, middle foot serif", drawnSmallM({.topLeft = true, .footMid = true}), 0, 3, 5, 2, 0, 0},
        {"m: left and middle foot serifs", drawnSmallM({.footLeft = true, .footMid = true}), 0, 3, 5, 2, 0, 0},
        {"m: top left serif, right foot serif", drawnSmallM({.topLeft = true, .footRight = true, .leftRise = 3}), 0,
         3, 5, 2, 0, 0},
        {"m: top left serif, left foot serif", drawnSmallM({.topLeft = true, .footLeft = true}), 0, 3, 5, 2, 0, 0},
        {"m: short middle and right foot serifs", drawnSmallM({.footMid = true, .footRight = true}), 0, 3, 5, 2, 0, 0},
        {"m: short left and right foot serifs", drawnSmallM({.footLeft = true, .footRight = true}), 0, 3, 5, 2, 0, 0},
        {"m: top left serif, left and middle foot serifs",
         drawnSmallM({.topLeft = true, .footLeft = true, .footMid = true, .leftRise = 3}), 0, 4, 6, 2, 0, 0},
        {"m: top left serif, middle and right foot serifs",
         drawnSmallM({.topLeft = true, .footMid = true, .footRight = true, .leftRise = 3}), 0, 4, 6, 2, 0, 0},
        {"m: top left serif, left and right foot serifs",
         drawnSmallM({.topLeft = true, .footLeft = true, .footRight = true}), 0, 4, 6, 2, 0, 0},
        {"m: three foot serifs", drawnSmallM({.footLeft = true, .footMid = true, .footRight = true}), 0, 4, 6, 2, 0,
         0},
        {"m: right arch closed", drawnSmallM({.closeRight = true}), 1, 1, 1, 2, 0, 0},
        {"m: left arch closed", drawnSmallM({.closeLeft = true}), 1, 1, 1, 2, 0, 0},
        {"m: left arch closed, tail", drawnSmallM({.closeLeft = true, .tail = true}), 1, 2, 2, 2, 0, 0},
        {"m: left arch closed, top left serif, right foot serif",
         drawnSmallM({.topLeft = true, .footRight = true, .closeLeft = true, .leftRise = 3, .rightSpread = 8}), 1, 3, 3,
         2, 0, 0},
        {"m: right arch closed, top left serif, left foot serif, right stub",
         drawnSmallM({.topLeft = true, .footLeft = true, .closeRight = true, .stubRight = true, .leftRise = 3}), 1, 4,
         4, 2, 0, 0},
        {"m: left arch closed, top left serif, stubs, right foot serif",
         drawnSmallM({.topLeft = true,
                      .footRight = true,
                      .closeLeft = true,
                      .stubLeft = true,
                      .stubMidRight = true,
                      .leftRise = 3,
                      .spread = 5,
                      .rightSpread = 8}),
         1, 5, 5, 2, 0, 0},
        {"m: right arch closed, top left serif, left foot serif, stubs",
         drawnSmallM({.topLeft = true,
                      .footLeft = true,
                      .closeRight = true,
                      .stubMidLeft = true,
                      .stubRight = true,
                      .leftRise = 3}),
         1, 5, 5, 2, 0, 0},
        {"m: both arches closed", drawnSmallM({.closeLeft = true, .closeRight = true}), 2, 2, 0, 2, 0, 0},
        {"m: both arches closed, left stub", drawnSmallM({.closeLeft = true, .closeRight = true, .stubLeft = true}), 2,
         3, 1, 2, 0, 0},
        {"m: both arches closed, top left serif, left stub",
         drawnSmallM({.topLeft = true, .closeLeft = true, .closeRight = true, .stubLeft = true, .leftRise = 3}), 2, 4, 2,
         2, 0, 0},
        {"m: both arches closed, top left serif, stubs",
         drawnSmallM(
             {.topLeft = true, .closeLeft = true, .closeRight = true, .stubLeft = true, .stubRight = true, .leftRise = 3}),
         2, 5, 3, 2, 0, 0},
        {"M: one stroke", drawnM({}), 0, 0, 2, 0, 2, 0},
        {"M: split point", drawnM({.split = true}), 0, 1, 3, 0, 2, 0},
        {"M: top right serif", drawnM({.topRight = true}), 0, 1, 3, 0, 2, 0},
        {"M: top left serif", drawnM({.topLeft = true}), 0, 1, 3, 0, 2, 0},
        {"M: top left serif, split point", drawnM({.topLeft = true, .split = true}), 0, 2, 4, 0, 2, 0},
        {"M: top right serif, split point", drawnM({.topRight = true, .split = true, .trx = 2}), 0, 2, 4, 0, 2, 0},
        {"M: top serifs, split point", drawnM({.topLeft = true, .topRight = true, .split = true}), 0, 3, 5, 0, 2, 0},
        {"M: top serifs, left foot serif",
         drawnM({.topLeft = true, .topRight = true, .footLeft = true, .tlx = 2, .bottom = 44, .vRow = 34, .height = 52}),
         0, 3, 5, 0, 2, 0},
        {"M: top right serif, split point, right foot serif",
         drawnM({.topRight = true, .split = true, .footRight = true, .trx = 2}), 0, 3, 5, 0, 2, 0},
        {"M: top serifs, right foot serif", drawnM({.topLeft = true, .topRight = true, .footRight = true}), 0, 3, 5,
         0, 2, 0},
        {"M: top left serif, split point, right foot serif",
         drawnM({.topLeft = true, .split = true, .footRight = true}), 0, 3, 5, 0, 2, 0},
        {"M: top serifs, split point, right foot serif",
         drawnM({.topLeft = true, .topRight = true, .split = true, .footRight = true, .tlx = 2, .bottom = 44,
                 .vRow = 34, .height = 52}),
         0, 4, 6, 0, 2, 0},
        {"M: top serifs, split point, left foot serif",
         drawnM({.topLeft = true, .topRight = true, .split = true, .footLeft = true, .tlx = 2, .trx = 2, .bottom = 44,
                 .vRow = 34, .height = 52}),
         0, 4, 6, 0, 2, 0},
        {"N: one stroke", BareN, 0, 0, 2, 0, 0, 2},
        {"N: a foot out of the right stem", NFootRight, 0, 1, 3, 0, 0, 2},
        {"N: top left serif, foot out of the right stem", NTopLeftSerifFootRight, 0, 2, 4, 0, 0, 2},
        {"N: serifs at both tops", NTopSerifs, 0, 2, 4, 0, 0, 2},
        {"N: serifs at both tops, foot out of the right stem", NTopSerifsFootRight, 0, 3, 5, 0, 0, 2},
        {"N: top left serif, serifs at both feet", NTopLeftSerifFootSerifs, 0, 3, 5, 0, 0, 2},
        {"N: top right serif, serifs at both feet", NTopRightSerifFootSerifs, 0, 3, 5, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(g.HoleCount, c.holes);
        EXPECT_EQ(g.ForkCount, c.forks);
        EXPECT_EQ(g.EndCount, c.ends);
        EXPECT_EQ(recogniseM(), c.m);
        EXPECT_EQ(recogniseCapitalM(), c.M);
        EXPECT_EQ(recogniseCapitalN(), c.N);
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersMMN, BoundsOfTheGates) {
    const Art rightClosed = drawnSmallM({.closeRight = true});
    const Art leftClosed = drawnSmallM({.closeLeft = true});
    const Art bothClosed = drawnSmallM({.closeLeft = true, .closeRight = true});
    const std::vector<Bound> bounds = {
        // A hole's centre and the box's centre are whole columns, halves cut
        // off; a hole centred on the box lies on both sides.
        {"m: the closed right arch's centre not left of the box's centre", rightClosed, recogniseM,
         [] { placeHole(g.Holes[0], boxCentre(), boxCentre() + 1); },
         [] { placeHole(g.Holes[0], boxCentre() - 1, boxCentre()); }},
        {"m: the closed left arch's centre not right of the box's centre", leftClosed, recogniseM,
         [] { placeHole(g.Holes[0], boxCentre(), boxCentre() + 1); },
         [] { placeHole(g.Holes[0], boxCentre() + 1, boxCentre() + 1); }},
        {"m: the closed arch reaches within a unit of the top", rightClosed, recogniseM,
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + g.UnitHeight); },
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + g.UnitHeight + 1); }},
        {"m: the closed arch covers a fifth of the box", rightClosed, recogniseM,
         [] { g.Holes[0].area = static_cast<int16_t>((g.BoxWidth * g.BoxHeight + 4) / 5); },
         [] { g.Holes[0].area = static_cast<int16_t>((g.BoxWidth * g.BoxHeight + 4) / 5 - 1); }},
        // Two holes with the same left edge: the second one listed is the
        // left one.
        {"m: of two holes on one left edge the second is the left one", bothClosed, recogniseM,
         [] { sameLeftEdge(g.Holes[0], g.Holes[1]); }, [] { sameLeftEdge(g.Holes[1], g.Holes[0]); }},
        // With the left arch closed and serifs everywhere, the top left
        // serif's end is only placed in the top left cell, never traced.
        {"m: the serif end of a closed left arch is not traced",
         drawnSmallM({.topLeft = true,
                      .footRight = true,
                      .closeLeft = true,
                      .stubLeft = true,
                      .stubMidRight = true,
                      .leftRise = 3,
                      .spread = 5,
                      .rightSpread = 8}),
         recogniseM, [] { offSkeletonInTopLeftCell(); }, [] { g.EndPoints[0].x = g.BoxLeft + g.BoxWidth / 2; }},
        // The foot lies on the box's left edge; widening the box to the left
        // moves it right within the box.
        {"N: the foot at most one unit right of the box's left edge", BareN, recogniseCapitalN,
         [] { g.BoxLeft = g.EndPoints[1].x - g.UnitWidth; },
         [] { g.BoxLeft = g.EndPoints[1].x - g.UnitWidth - 1; }},
        {"M: more than two busy rows low down", drawnM({}), recogniseCapitalM, [] { busyLowerRows(3); },
         [] { busyLowerRows(2); }},
        {"M: no hole", drawnM({}), recogniseCapitalM, [] {}, [] { g.HoleCount = 1; }},
        {"M: one stroke without a stray dot", drawnM({}), recogniseCapitalM, [] {}, [] { g.IsolatedCount = 1; }},
        {"N: no hole", BareN, recogniseCapitalN, [] {}, [] { g.HoleCount = 1; }},
        // Three rows of four runs fail the full-right-column profile test.
        {"N: a full right column", BareN, recogniseCapitalN, [] { g.RowRuns[3] = g.RowRuns[4] = 4; },
         [] { g.RowRuns[3] = g.RowRuns[4] = g.RowRuns[5] = 4; }},
    };
    expectBounds(bounds);
}

// The middle leg's chord must drop at least 1.8 rows per column: 27 rows
// over 15 columns is 9/5, which as a float lies just below 1.8.
TEST(LettersMMN, PlainMMiddleLegSteepEnough) {
    struct Lean {
        int columns;      // the middle foot's offset
        int32_t dx;       // the chord's columns from the foot to the fork
        int32_t answer;
    };
    for (const Lean& lean : {Lean{15, 14, 2}, Lean{16, 15, 0}}) {
        SCOPED_TRACE(lean.columns);
        recogniseArt(drawnSmallM({.lean = lean.columns, .right = 54, .width = 66, .bottom = 35}));
        ASSERT_EQ(g.ForkCount, 1);
        ASSERT_EQ(g.EndCount, 3);
        const PointXY foot = g.EndPoints[0];  // the middle foot, the highest
        const PointXY fork = g.ForkPoints[0];
        EXPECT_EQ(foot.y - fork.y, 27);
        EXPECT_EQ(foot.x - fork.x, lean.dx);
        EXPECT_EQ(recogniseM(), lean.answer);
        // The leg itself is straight and rises to the fork.
        clearMarks(3);
        ASSERT_EQ(traceStroke(foot.y, foot.x, fork.y, fork.x), 0);
        EXPECT_EQ(classifyTrace(g.Unit), 0);
    }
}
