// The recognisers for L, Q, R and y: each accepts drawn glyphs of its letter
// end to end in the skeleton forms drawn here, and refuses the shapes at
// the bounds of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/letters/vote.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

int32_t missingStemTest();

namespace {

using fixtures::Bound;
using fixtures::expectBounds;
using fixtures::join;
using fixtures::recogniseArt;
using fixtures::rows;

using Art = std::vector<std::string>;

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

// A blank canvas, width x height.
Art canvas(int width, int height) { return Art(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.')); }

// Ink every pixel whose centre lies within r of the segment from (x0, y0)
// to (x1, y1) (columns and rows from 0); a segment of length 0 is a disc.
void stroke(Art& art, double x0, double y0, double x1, double y1, double r) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    for (size_t y = 0; y < art.size(); ++y)
        for (size_t x = 0; x < art[y].size(); ++x) {
            const double px = static_cast<double>(x), py = static_cast<double>(y);
            const double t = length2 == 0 ? 0.0 : std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0);
            const double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
            if (ex * ex + ey * ey <= r * r) art[y][x] = '#';
        }
}

// An R drawn with strokes three pixels wide: the stem at column 7 from row
// 2 to row 29, the bowl's top from `topFrom` to column 18 on row 2, its
// right half round about (18, 8), its bottom on row 14 from `bowlBottomFrom`
// to column 18. The leg and the serifs are added by the callers.
Art strokedR(double topFrom, double bowlBottomFrom) {
    Art art = canvas(40, 38);
    stroke(art, 7, 2, 7, 29, 1.2);
    stroke(art, topFrom, 2, 18, 2, 1.2);
    stroke(art, bowlBottomFrom, 14, 18, 14, 1.2);
    for (int a = -90; a <= 90; a += 3) {
        const double t = a * (std::numbers::pi / 180.0);
        const double x = 18 + 6 * std::cos(t), y = 8 + 6 * std::sin(t);
        stroke(art, x, y, x, y, 1.2);
    }
    return art;
}

// A foot serif across the stem's foot; with `topSerif`, one left of the
// stem's top as well.
Art serifR(bool topSerif) {
    Art art = strokedR(topSerif ? 0 : 7, 7);
    stroke(art, 15, 14, 30, 29, 1.3);
    stroke(art, 0, 29, 14, 29, 1.0);
    return art;
}

// The bowl does not close on the stem: its bottom stops two columns short,
// and the leg leaves it at column 18 and ends at (legX, legY). The stem
// and bowl path is 50 points, the bowl's open tail 7.
Art openBowlR(double legX, double legY) {
    Art art = strokedR(7, 11);
    stroke(art, 18, 14, legX, legY, 1.3);
    return art;
}

// A y drawn with strokes three pixels wide: the right arm from the top
// right down to the tail's end at the bottom left, the left arm from the
// top left to (meetX, meetY) on the right arm.
Art strokedY(double meetX, double meetY) {
    Art art = canvas(24, 32);
    stroke(art, 2, 1, meetX, meetY, 1.2);
    stroke(art, 20, 1, 4, 30, 1.2);
    return art;
}
const Art PlainY = strokedY(11.5, 17);

// A y with a serif, a small hat of two strokes, on the left arm's top, on
// the right arm's top, or on both.
Art serifY(bool left, bool right) {
    Art art = canvas(34, 33);
    if (left) {
        stroke(art, 7, 5, 15, 19, 1.2);
        stroke(art, 7, 5, 1, 1, 1.0);
        stroke(art, 7, 5, 12, 1, 1.0);
    } else {
        stroke(art, 2, 1, 14.5, 19, 1.2);
    }
    if (right) {
        stroke(art, 25, 5, 9, 31, 1.2);
        stroke(art, 25, 5, 19, 1, 1.0);
        stroke(art, 25, 5, 31, 1, 1.0);
    } else {
        stroke(art, 24, 1, 8, 31, 1.2);
    }
    return art;
}

Art mirrored(Art art) {
    for (auto& row : art) std::reverse(row.begin(), row.end());
    return art;
}

// A bare R: two forks where the bowl meets the stem and the leg.
const Art BareR = {
    "..................",
    ".##########.......",
    ".############.....",
    ".###......####....",
    ".###.......###....",
    ".###.......###....",
    ".###.......###....",
    ".###.......###....",
    ".###......####....",
    ".############.....",
    ".##########.......",
    ".###....###.......",
    ".###.....###......",
    ".###......###.....",
    ".###.......###....",
    ".###........###...",
    ".###.........###..",
    ".###..........###.",
    ".###..........###.",
    "..................",
};

// A serif left of the stem's top: three forks.
const Art TopSerifR = {
    ".....................",
    ".##############......",
    ".################....",
    ".....###......####...",
    ".....###.......###...",
    ".....###.......###...",
    ".....###.......###...",
    ".....###.......###...",
    ".....###......####...",
    ".....#############...",
    ".....###########.....",
    ".....###....###......",
    ".....###.....###.....",
    ".....###......###....",
    ".....###.......###...",
    ".....###........###..",
    ".....###.........###.",
    ".....###.........###.",
    ".....................",
};

struct GlyphCase {
    const char* name;
    Art art;
    char letter;  // the one recogniser of these that accepts it, 0 for none
};

struct LetterRecogniser {
    char letter;
    int32_t (*recognise)();
};
const LetterRecogniser Recognisers[] = {{'L', recogniseCapitalL}, {'Q', recogniseCapitalQ},
                                    {'R', recogniseCapitalR}, {'y', recogniseY}};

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
        {"R: bare", BareR, 'R'},
        {"R: serif at the top", TopSerifR, 'R'},
        {"R: serif at the foot", serifR(false), 'R'},
        {"R: serifs at the top and at the foot", serifR(true), 'R'},
        {"R: open bowl", openBowlR(30, 29), 'R'},
        {"y: one fork", PlainY, 'y'},
        {"y: serif on the left arm", serifY(true, false), 'y'},
        {"y: serif on the right arm", serifY(false, true), 'y'},
        {"y: serifs on both arms", serifY(true, true), 'y'},
        // The fork must lie in the centre or bottom middle cell of the 3 x 3
        // grid, the tail's end in the bottom row's left or middle cells.
        {"y: arms meeting in the top third", strokedY(15.5, 9), 0},
        {"y: tail ending at the bottom right", mirrored(PlainY), 0},
        {"round ring", RoundRing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        for (const LetterRecogniser& r : Recognisers) EXPECT_EQ(r.recognise(), r.letter == c.letter ? 2 : 0) << r.letter;
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersLQRy, BoundsOfTheGates) {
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
        // The bowl ends between a quarter of the box from the top and a third
        // from the bottom.
        {"R: bowl ends a quarter down", BareR, recogniseCapitalR,
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxTop + g.BoxHeight / 4); },
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxTop + g.BoxHeight / 4 - 1); }},
        {"R: bowl ends a third up", BareR, recogniseCapitalR,
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 3); },
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 3 + 1); }},
        // 13 x 15 box: 39 pixels are exactly 0.2 of it.
        {"R: bare bowl covers 0.2 of the box", BareR, recogniseCapitalR, [] { g.Holes[0].area = 39; },
         [] { g.Holes[0].area = 38; }},
        // 16 x 14 box: 0.12 of it is 26.88 pixels.
        {"R: serif bowl covers 0.12 of the box", TopSerifR, recogniseCapitalR, [] { g.Holes[0].area = 27; },
         [] { g.Holes[0].area = 26; }},
        {"R: one hole", BareR, recogniseCapitalR, [] {}, [] { g.HoleCount = 2; }},
        // 292 / 20 = 14.6: a second hole of 14 pixels is small enough, 15 not.
        {"Q: second hole at most a twentieth of the bowl", SmallHoleQ, recogniseCapitalQ,
         [] { g.Holes[1].area = 14; }, [] { g.Holes[1].area = 15; }},
    };
    expectBounds(bounds);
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

// The open bowl's leg is at least twice its open tail (7 points) and at
// most a third of the stem and bowl (50 points).
TEST(LettersLQRy, ROpenBowlLengths) {
    struct Leg {
        double x, y;     // where the leg ends
        int32_t length;  // its path
        int32_t answer;
    };
    const std::vector<Leg> legs = {{31, 29, 13, 0}, {32, 30, 14, 2}, {34, 32, 16, 2}, {35, 33, 17, 0}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.length);
        recogniseArt(openBowlR(leg.x, leg.y));
        ASSERT_EQ(g.HoleCount, 0);
        ASSERT_EQ(g.ForkCount, 1);
        ASSERT_EQ(g.EndCount, 3);
        EXPECT_EQ(recogniseCapitalR(), leg.answer);
        // The trace the rule made last is the leg's.
        EXPECT_EQ(g.TraceCount, leg.length);
    }
}

// Of two named points the first is the left one only when its x is
// strictly smaller; on equal x the second named is.
TEST(LettersLQRy, LeftAndRightOfTwoPoints) {
    resetRecognitionState();
    g.ForkPoints[0] = PointXY{5, 1};
    g.ForkPoints[1] = PointXY{5, 9};
    g.ForkPoints[2] = PointXY{6, 0};
    EXPECT_EQ(forksLeftRight(0, 1).left, 1);
    EXPECT_EQ(forksLeftRight(1, 0).left, 0);
    EXPECT_EQ(forksLeftRight(0, 2).left, 0);
    EXPECT_EQ(forksLeftRight(2, 0).right, 2);
}

int32_t alwaysV() { return 2; }

// Where the y's recogniser and the v's both fire, the vote looks for two
// ink runs below the top quarter in two neighbouring columns of the left
// three fifths: a y has them (its left arm above its tail).
TEST(LettersLQRy, YAgainstVInTheVote) {
    recogniseArt(PlainY);
    EXPECT_EQ(voteLetter(), 'y');
    EXPECT_EQ(g.candidateCount, 1);

    const RecogniserEntry entries[] = {{'v', alwaysV}, {'y', recogniseY}};
    const RecogniserTable table{entries, 2};
    setRecognisers(&table);
    recogniseArt(PlainY);
    EXPECT_EQ(g.LetterSlots['y' - 'a'], 2);
    EXPECT_EQ(voteLetter(), 'y');
    EXPECT_EQ(g.candidateCount, 1);
    setRecognisers(nullptr);
}

// Two arms meeting low in the middle with a short tail under the meeting
// point: the v's recogniser takes it for arms over a short stem, the y's
// for a y with a short tail, and no other recogniser fires. The vote then
// answers y only when the tail leans far enough left to pass under the
// left arm, which gives the columns there two ink runs each.
TEST(LettersLQRy, VAndYBothFireAndTheVoteSettlesThem) {
    struct Case {
        double tailX;  // where the tail ends on row 29
        char answer;
    };
    const Case cases[] = {
        {10, 'y'},  // leaning left under the left arm
        {12, 'v'},  // leaning less: no two neighbouring columns hold both arm and tail
        {14, 'v'},  // straight down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tailX);
        Art art = canvas(27, 32);
        stroke(art, 2, 1, 14, 22, 1.2);
        stroke(art, 24, 1, 14, 22, 1.2);
        stroke(art, 14, 22, c.tailX, 29, 1.2);
        recogniseArt(art);
        ASSERT_EQ(g.HoleCount, 0);
        ASSERT_EQ(g.ForkCount, 1);
        ASSERT_EQ(g.EndCount, 3);
        for (int slot = 0; slot < LetterSlotCount; ++slot) {
            const bool vOrY = slot == 'v' - 'a' || slot == 'y' - 'a';
            EXPECT_EQ(g.LetterSlots[slot], vOrY ? 2 : 0) << slot;
        }
        EXPECT_EQ(g.candidateCount, 1);
        EXPECT_EQ(g.candidateLetters[0], c.answer);
        EXPECT_EQ(recogniseV(), 2);
        EXPECT_EQ(recogniseY(), 2);
        EXPECT_EQ(voteLetter(), c.answer);
    }
}
