// The recognisers for L, Q, R and y: each accepts drawn glyphs of its letter
// end to end in the skeleton forms drawn here, and refuses the shapes at
// the bounds of its tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

int32_t missingStemTest();

namespace {

using fixtures::recogniseArt;

using Art = std::vector<std::string>;

// `count` copies of one row.
Art rows(int count, const std::string& row) { return Art(static_cast<size_t>(count), row); }

Art join(std::initializer_list<Art> parts) {
    Art out;
    for (const Art& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A bare L: one stroke, down the stem and out along the foot.
const Art BareL = join({rows(1, "................"), rows(17, ".###............"),
                        rows(3, ".############..."), rows(1, "................")});

// An L with a serif across the top of the stem and a foot that also sticks
// out left of the stem: two forks, four ends.
const Art TwoSerifL = join({rows(1, "......................."), rows(2, ".#########............."),
                            rows(15, "....###................"),
                            {"....###............##.."}, rows(2, ".####################.."),
                            rows(1, ".......................")});

// The foot sticks out on both sides of the stem; the top serif is too short
// to survive thinning: one fork at the foot.
const Art FootSerifL = join({rows(1, ".................."), rows(2, ".#######.........."),
                             rows(15, "....###..........."), {"....###.......##.."},
                             rows(2, ".###############.."), rows(1, "..................")});

// A serif across the top of the stem, the foot running out to the right
// only: one fork at the top.
const Art TopSerifL = join({rows(1, "......................."), rows(2, ".#########............."),
                            rows(16, "....###................"), rows(2, "....#################.."),
                            rows(1, ".......................")});

// The upper 19 rows of a round bowl, 26 columns wide.
const Art BowlTop = {
    "..........................",
    "........####..............",
    "......########............",
    "....############..........",
    "...####......####.........",
    "...###........###.........",
    "..###..........###........",
    "..###..........###........",
    ".###............###.......",
    ".###............###.......",
    ".###............###.......",
    ".###............###.......",
    ".###............###.......",
    ".###............###.......",
    "..###..........###........",
    "..###..........###........",
    "...###........###.........",
    "...####......####.........",
    "....############..........",
};

// The tail leaves the bowl's bottom and runs out to the bottom right: one
// fork, one end.
const Art PlainTailQ = join({BowlTop, {
    "......#############.......",
    "........####..#########...",
    "...................#####..",
    "..........................",
}});

// A tail that runs under the bowl from the bottom left, merges with its
// bottom and leaves it again to the bottom right: two forks, the left end
// joined to the left one, the right end to the right one.
const Art SplitTailQ = join({BowlTop, {
    "......########............",
    ".##......######...........",
    ".############.######......",
    "..............########....",
    "..........................",
}});

// The tail starts inside the bowl and crosses its outline at the bottom
// right: two forks where it crosses, the inner end strictly inside the hole.
const Art CrossingTailQ = {
    ".......................",
    "........####...........",
    "......########.........",
    "....############.......",
    "...####......####......",
    "...###........###......",
    "..###..........###.....",
    "..###..........###.....",
    ".###....##......###....",
    ".###....###.....###....",
    ".###.....###....###....",
    ".###......###...###....",
    ".###.......###..###....",
    ".###........###.###....",
    "..###........######....",
    "..###.........#####....",
    "...###........#####....",
    "...####......#######...",
    "....############.###...",
    "......########....###..",
    "........####.......###.",
    "....................##.",
    ".......................",
};

// The tail leaves the bowl's bottom to the lower left and splits there into
// a short stroke to the left and a sagging one to the right.
const Art TwoForkTailQ = {
    "..........................",
    ".........#####............",
    ".......#########..........",
    ".....#############........",
    "....####.......####.......",
    "...###...........###......",
    "..###.............###.....",
    "..###.............###.....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    ".###...............###....",
    "..###.............###.....",
    "..###.............###.....",
    "...####.........####......",
    "....##############........",
    "......###########.........",
    "..........###.............",
    ".........###..............",
    "........###.........###...",
    ".......#####........###...",
    "...#######.###......###...",
    "..#######...###....###....",
    ".............#########....",
    "..............#######.....",
    "..........................",
};

// A short stroke inside the bowl cuts a tiny second hole off its bottom;
// the tail leaves the bowl at the bottom right: three forks, one end.
const Art SmallHoleQ = {
    "............................",
    "..........#######...........",
    ".......#############........",
    "......###############.......",
    "....######.......######.....",
    "...#####...........#####....",
    "...####.............####....",
    "..####...............####...",
    "..###.................###...",
    ".####.................####..",
    ".###...................###..",
    ".###...................###..",
    ".###...................###..",
    ".###...................###..",
    ".###...................###..",
    ".####.................####..",
    "..###.................###...",
    "..####.##............####...",
    "...#########........####....",
    "...#####..#####....#####....",
    "....######...###.######.....",
    "......################......",
    ".......################.....",
    "..........#######....###....",
    "......................###...",
    ".......................###..",
    "........................###.",
    ".........................###",
    "..........................#.",
    "............................",
};

// A round ring: an o, no tail.
const Art RoundRing = join({BowlTop, {
    "......########............",
    "........####..............",
    "..........................",
}});

struct GlyphCase {
    const char* name;
    Art art;
    char letter;  // the one recogniser of these that accepts it, 0 for none
};

struct Recogniser {
    char letter;
    int32_t (*recognise)();
};
const Recogniser Recognisers[] = {{'L', recogniseCapitalL}, {'Q', recogniseCapitalQ}};

}  // namespace

TEST(LettersLQRy, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    const std::vector<GlyphCase> cases = {
        {"L: bare", BareL, 'L'},
        {"L: serifs at the top and at the foot", TwoSerifL, 'L'},
        {"L: serif at the foot", FootSerifL, 'L'},
        {"L: serif at the top", TopSerifL, 'L'},
        {"Q: plain tail", PlainTailQ, 'Q'},
        {"Q: tail crossing the bowl", CrossingTailQ, 'Q'},
        {"Q: tail splitting below the bowl", TwoForkTailQ, 'Q'},
        {"Q: tail merging with the bowl's bottom", SplitTailQ, 'Q'},
        {"Q: tiny second hole", SmallHoleQ, 'Q'},
        {"round ring", RoundRing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        for (const Recogniser& r : Recognisers) EXPECT_EQ(r.recognise(), r.letter == c.letter ? 2 : 0) << r.letter;
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersLQRy, BoundsOfTheGates) {
    struct Bound {
        const char* name;
        Art art;
        int32_t (*recognise)();
        void (*keep)();
        void (*refuse)();
    };
    const std::vector<Bound> bounds = {
        // 2.3 and 0.78 are stored just below the decimals and pass.
        {"L: at most 2.3 times as high as wide", BareL, recogniseCapitalL, [] { g.AspectRatio = 2.3f; },
         [] { g.AspectRatio = std::nextafter(2.3f, 3.0f); }},
        {"L: ink covers at most 78 % of the image", BareL, recogniseCapitalL, [] { g.InkDensity = 0.78f; },
         [] { g.InkDensity = std::nextafter(0.78f, 1.0f); }},
        {"L: no hole", BareL, recogniseCapitalL, [] {}, [] { g.HoleCount = 1; }},
        // Only the skeleton box moves, so the zones stay as they are.
        {"L: bare foot reaches within 2 columns of the right edge", BareL, recogniseCapitalL,
         [] { g.BoxRight += 2; }, [] { g.BoxRight += 3; }},
        {"L: bare stem starts on the top skeleton row", BareL, recogniseCapitalL, [] {},
         [] { g.BoxTop -= 1; }},
        // The plain, crossing and small-hole bowls may start one column in
        // from the box's left edge, the other two a unit in.
        {"Q: plain tail, hole starts 1 column in", PlainTailQ, recogniseCapitalQ,
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + 1); },
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + 2); }},
        {"Q: two-fork tail, hole starts a unit in", TwoForkTailQ, recogniseCapitalQ,
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + g.UnitWidth); },
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + g.UnitWidth + 1); }},
        // 21 x 20 box: 126 pixels are exactly 0.3 of it.
        {"Q: plain tail, hole covers 0.3 of the box", PlainTailQ, recogniseCapitalQ,
         [] { g.Holes[0].area = 126; }, [] { g.Holes[0].area = 125; }},
        {"Q: hole reaches within a pixel of the top", PlainTailQ, recogniseCapitalQ,
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + 1); },
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + 2); }},
        {"Q: hole reaches into the lower third", PlainTailQ, recogniseCapitalQ,
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 3); },
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 3 - 1); }},
        // 292 / 20 = 14.6: a second hole of 14 pixels is small enough, 15 not.
        {"Q: second hole at most a twentieth of the bowl", SmallHoleQ, recogniseCapitalQ,
         [] { g.Holes[1].area = 14; }, [] { g.Holes[1].area = 15; }},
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

// A stem is two nearly full columns (ink above H - 4) among image columns
// 2 .. W/2; column 1 and column W/2 + 1 do not count.
TEST(LettersLQRy, LStemColumns) {
    struct Columns {
        const char* name;
        int first, second;  // image columns set to full height
        int32_t ink;        // their ink
        int32_t answer;     // of the recogniser
    };
    // The bare L is 12 columns wide: W/2 = 6.
    const std::vector<Columns> cases = {
        {"columns 2 and 6", 2, 6, 0, 2},
        {"columns 1 and 6", 1, 6, 0, 0},
        {"columns 2 and 7", 2, 7, 0, 0},
        {"columns 2 and 6, ink H - 3", 2, 6, -3, 2},
        {"columns 2 and 6, ink H - 4", 2, 6, -4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(BareL);
        ASSERT_EQ(g.ImageWidth, 12);
        const int32_t H = g.ImageHeight;
        for (int x = 0; x < g.ImageWidth; ++x) g.ColumnInk[x] = 0;
        g.ColumnInk[c.first - 1] = static_cast<int16_t>(c.ink == 0 ? H : H + c.ink);
        g.ColumnInk[c.second - 1] = static_cast<int16_t>(c.ink == 0 ? H : H + c.ink);
        EXPECT_EQ(recogniseCapitalL(), c.answer);
    }
    // Three columns cannot hold a stem, however full they are.
    resetRecognitionState();
    g.ImageHeight = 20;
    g.ImageWidth = 3;
    for (int x = 0; x < 3; ++x) g.ColumnInk[x] = 20;
    EXPECT_EQ(missingStemTest(), 1);
}
