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
#include "support/fixtures.h"

namespace {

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

// Leave exactly `count` rows of the lower part (below the top fifth, above
// the last row) with three or more runs.
void busyLowerRows(int count) {
    const int32_t H = g.ImageHeight;
    for (int32_t r = H / 5 + 1; r <= H - 2; ++r) g.RowRuns[r - 1] = r < H / 5 + 1 + count ? 3 : 2;
}

struct GlyphCase {
    const char* name;
    Art art;
    int32_t forks, ends;  // the skeleton's layout, which picks the rules tried
    int32_t m, M, N;      // what each recogniser answers
};

}  // namespace

TEST(LettersMMN, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    const std::vector<GlyphCase> cases = {
        {"M: one stroke", drawnM({}), 0, 2, 0, 2, 0},
        {"M: split point", drawnM({.split = true}), 1, 3, 0, 2, 0},
        {"M: top right serif", drawnM({.topRight = true}), 1, 3, 0, 2, 0},
        {"M: top left serif", drawnM({.topLeft = true}), 1, 3, 0, 2, 0},
        {"M: top left serif, split point", drawnM({.topLeft = true, .split = true}), 2, 4, 0, 2, 0},
        {"M: top right serif, split point", drawnM({.topRight = true, .split = true, .trx = 2}), 2, 4, 0, 2, 0},
        {"M: top serifs, split point", drawnM({.topLeft = true, .topRight = true, .split = true}), 3, 5, 0, 2, 0},
        {"M: top serifs, left foot serif",
         drawnM({.topLeft = true, .topRight = true, .footLeft = true, .tlx = 2, .bottom = 44, .vRow = 34, .height = 52}),
         3, 5, 0, 2, 0},
        {"M: top right serif, split point, right foot serif",
         drawnM({.topRight = true, .split = true, .footRight = true, .trx = 2}), 3, 5, 0, 2, 0},
        {"M: top serifs, right foot serif", drawnM({.topLeft = true, .topRight = true, .footRight = true}), 3, 5, 0,
         2, 0},
        {"M: top left serif, split point, right foot serif",
         drawnM({.topLeft = true, .split = true, .footRight = true}), 3, 5, 0, 2, 0},
        {"M: top serifs, split point, right foot serif",
         drawnM({.topLeft = true, .topRight = true, .split = true, .footRight = true, .tlx = 2, .bottom = 44,
                 .vRow = 34, .height = 52}),
         4, 6, 0, 2, 0},
        {"M: top serifs, split point, left foot serif",
         drawnM({.topLeft = true, .topRight = true, .split = true, .footLeft = true, .tlx = 2, .trx = 2, .bottom = 44,
                 .vRow = 34, .height = 52}),
         4, 6, 0, 2, 0},
        {"N: one stroke", BareN, 0, 2, 0, 0, 2},
        {"N: a foot out of the right stem", NFootRight, 1, 3, 0, 0, 2},
        {"N: top left serif, foot out of the right stem", NTopLeftSerifFootRight, 2, 4, 0, 0, 2},
        {"N: serifs at both tops", NTopSerifs, 2, 4, 0, 0, 2},
        {"N: serifs at both tops, foot out of the right stem", NTopSerifsFootRight, 3, 5, 0, 0, 2},
        {"N: top left serif, serifs at both feet", NTopLeftSerifFootSerifs, 3, 5, 0, 0, 2},
        {"N: top right serif, serifs at both feet", NTopRightSerifFootSerifs, 3, 5, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(g.HoleCount, 0);
        EXPECT_EQ(g.ForkCount, c.forks);
        EXPECT_EQ(g.EndCount, c.ends);
        EXPECT_EQ(recogniseCapitalM(), c.M);
        EXPECT_EQ(recogniseCapitalN(), c.N);
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersMMN, BoundsOfTheGates) {
    struct Bound {
        const char* name;
        Art art;
        int32_t (*recognise)();
        void (*keep)();
        void (*refuse)();
    };
    const std::vector<Bound> bounds = {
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
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        recogniseArt(b.art);
        b.keep();
        EXPECT_EQ(b.recognise(), 2);
        recogniseArt(b.art);
        b.refuse();
        EXPECT_EQ(b.recognise(), 0);
    }
}
