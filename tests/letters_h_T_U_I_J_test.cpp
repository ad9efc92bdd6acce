// The recognisers for h, T, U, I and J: each accepts a drawn glyph of its
// letter in each skeleton form drawn here, and refuses the shapes at the
// bounds of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "recog/letters/helpers.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"

bool capitalUArmsUpright(int32_t i1, int32_t j1, int32_t i2, int32_t j2);
bool capitalUWideBottom();

namespace {

using fixtures::Bound;
using fixtures::expectBounds;
using fixtures::recogniseArt;

using Art = std::vector<std::string>;
using Columns = std::pair<int, int>;  // first column, one past the last

// Ink rows r0 .. r1 - 1, columns c0 .. c1 - 1.
void fill(Art& art, int r0, int r1, int c0, int c1) {
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) art[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
}

// An h of 4-pixel strokes on a 34 x 36 canvas: the stem at columns 5..8
// from row 1, an arch from row `archRow` over to a leg at columns 20..23,
// and foot serifs (column ranges) on rows 33 and 34.
Art serifH(std::initializer_list<Columns> feet, int archRow) {
    Art art(36, std::string(34, '.'));
    fill(art, 1, 35, 5, 9);
    fill(art, archRow - 1, archRow, 12, 18);
    fill(art, archRow, archRow + 3, 9, 20);
    fill(art, archRow + 1, archRow + 4, 18, 21);
    fill(art, archRow + 2, 35, 20, 24);
    for (const Columns& foot : feet) fill(art, 33, 35, foot.first, foot.second);
    return art;
}

// A plain h: a stem and a round arch coming down on the right.
const Art PlainH = {
    "..................", ".###..............", ".###..............", ".###..............",
    ".###..............", ".###..............", ".###..............", ".###...######.....",
    ".###.#########....", ".######....####...", ".#####......###...", ".####.......###...",
    ".###........###...", ".###........###...", ".###........###...", ".###........###...",
    ".###........###...", ".###........###...", ".###........###...", ".###........###...",
    ".###........###...", ".###........###...", ".###........###...", "..................",
};

// The same stem with a straight leg running down to the right from it.
const Art StraightLegH = {
    "..................", ".###..............", ".###..............", ".###..............",
    ".###..............", ".###..............", ".###..............", ".###..............",
    ".####.............", ".#####............", ".######...........", ".###.###..........",
    ".###..###.........", ".###...###........", ".###....###.......", ".###.....###......",
    ".###......###.....", ".###.......###....", ".###........###...", ".###.........###..",
    ".###..........###.", ".###...........###", ".###...........###", "..................",
};

// An h with a short stem top over an arch that leaves the stem high: the
// top is pruned as a spur and one stroke remains, from the stem's foot over
// the arch to the leg's foot.
const Art PrunedTopH = {
    ".....................", ".###.................", ".###.................", ".###.................",
    ".####................", ".#####...............", ".######..............", ".###.###.............",
    ".###..#######........", ".###....#######......", ".###.......#####.....", ".###.........###.....",
    ".###..........###....", ".###..........###....", ".###..........###....", ".###..........###....",
    ".###..........###....", ".###..........###....", ".###..........###....", ".###..........###....",
    ".###..........###....", ".###..........###....", ".###..........###....", ".###..........###....",
    ".###..........###....", ".###..........###....", ".....................",
};

// A serif under the stem and a leg that leans in towards its foot, so that
// the foot lies more than a unit column left of the arch's right side.
const Art LeaningLegH = {
    "..............................", ".....####.....................", ".....####.....................",
    ".....####.....................", ".....####.....................", ".....####.....................",
    ".....####.....................", ".....####.....................", ".....####.....................",
    ".....####.....................", ".....####.....................", ".....####.....................",
    ".....####.....######..........", ".....####...###########.......", ".....####.##############......",
    ".....########.......#####.....", ".....######...........####....", ".....#####.............####...",
    ".....####...............###...", ".....####...............###...", ".....####..............###....",
    ".....####..............###....", ".....####.............###.....", ".....####.............###.....",
    ".....####............###......", ".....####............###......", ".....####...........###.......",
    ".....####...........###.......", ".....####..........###........", ".....####..........###........",
    ".....####.........###.........", ".....####.........###.........", ".....####.........###.........",
    ".############.....###.........", ".############.....###.........", "..............................",
};

// A plain T: a bar three rows deep over a stem three columns wide.
const Art PlainT = {
    "....................", ".##################.", ".##################.", ".##################.",
    "........###.........", "........###.........", "........###.........", "........###.........",
    "........###.........", "........###.........", "........###.........", "........###.........",
    "........###.........", "........###.........", "........###.........", "........###.........",
    "........###.........", "........###.........", "........###.........", "........###.........",
    "........###.........", "........###.........", "........###.........", "....................",
};

// A T with serifs hanging from the bar's ends and a foot serif under the
// stem.
const Art FootSerifT = {
    "..........................", ".########################.", ".########################.",
    ".########################.", ".##........####........##.", "...........####...........",
    "...........####...........", "...........####...........", "...........####...........",
    "...........####...........", "...........####...........", "...........####...........",
    "...........####...........", "...........####...........", "...........####...........",
    "...........####...........", "...........####...........", "...........####...........",
    "...........####...........", "...........####...........", "...........####...........",
    "...........####...........", "...........####...........", "...........####...........",
    "...........####...........", ".......############.......", ".......############.......",
    "..........................",
};

// A T whose stem, three columns wide, starts at the given column on each
// row from row 4 down.
Art stemT(const std::vector<int>& columns) {
    Art art(30, std::string(22, '.'));
    fill(art, 1, 4, 1, 21);
    for (size_t k = 0; k < columns.size(); ++k)
        fill(art, 4 + static_cast<int>(k), 5 + static_cast<int>(k), columns[k], columns[k] + 3);
    return art;
}

// The stem bows out to the left; its foot lies under the fork, or two
// columns right of it.
const Art BowedStemFootUnderT =
    stemT({11, 10, 10, 9, 9, 8, 7, 7, 7, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 10, 10, 11, 11, 12});
const Art BowedStemFootRightT =
    stemT({11, 10, 10, 9, 9, 9, 8, 8, 8, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 10, 11, 12, 13, 13, 14});

// A plain U: arms three columns wide joined by a round bottom.
const Art PlainU = {
    "....................", ".###............###.", ".###............###.", ".###............###.",
    ".###............###.", ".###............###.", ".###............###.", ".###............###.",
    ".###............###.", ".###............###.", ".###............###.", ".###............###.",
    ".###............###.", ".###............###.", ".###............###.", ".###............###.",
    ".###............###.", ".###............###.", ".####..........####.", "..####........####..",
    "...####......####...", "....############....", ".....##########.....", "....................",
};

// The plain U widened by five columns on each side that gets one, with a
// serif two rows deep across the top of that arm.
Art serifU(bool left, bool right) {
    const int pad = 5;
    const size_t lead = left ? pad : 0;
    Art art;
    for (const std::string& row : PlainU)
        art.push_back(std::string(lead, '.') + row + std::string(right ? pad : 0, '.'));
    const int shift = static_cast<int>(lead);
    if (left) fill(art, 1, 3, 1, 14);
    if (right) fill(art, 1, 3, shift + 11, shift + 24);
    return art;
}

// A U 38 rows high whose arms lean outward near the top: from row 1 each
// arm moves one column out every `every` rows, `columns` columns in all,
// then runs straight down to the bottom.
Art splayedU(int every, int columns) {
    const int W = 18 + 2 * columns;
    Art art(40, std::string(static_cast<size_t>(W), '.'));
    for (int r = 1; r < 35; ++r) {
        const int d = std::min((r - 1) / every, columns);
        fill(art, r, r + 1, 1 + d, 4 + d);
        fill(art, r, r + 1, W - 4 - d, W - 1 - d);
    }
    const Art bottom = {"####........####", ".####......####.", "..############..", "...##########..."};
    for (size_t i = 0; i < bottom.size(); ++i)
        for (size_t k = 0; k < bottom[i].size(); ++k)
            if (bottom[i][k] == '#') art[35 + i][static_cast<size_t>(1 + columns) + k] = '#';
    return art;
}

// An I: a bar three columns wide, 28 rows high, with a serif two rows deep
// and fifteen columns wide across its top and across its foot.
Art serifI() {
    Art art(30, std::string(17, '.'));
    fill(art, 1, 29, 7, 10);
    fill(art, 1, 3, 1, 16);
    fill(art, 27, 29, 1, 16);
    return art;
}

// A serif across the top of a bar that leans right by three columns on its
// way down, so that its foot lies right of the middle fifth.
Art topSerifI() {
    Art art(30, std::string(13, '.'));
    for (int r = 1; r < 29; ++r) {
        const int d = (6 * (r - 1) + 27) / 54;  // 3 (r - 1) / 27, rounded
        fill(art, r, r + 1, 5 + d, 8 + d);
    }
    fill(art, 1, 3, 1, 12);
    return art;
}

// A plain bar five columns wide and 28 rows high, moving right by `lean`
// columns from its top to its foot.
Art leaningBar(int lean) {
    Art art(30, std::string(static_cast<size_t>(7 + lean), '.'));
    for (int r = 1; r < 29; ++r) {
        const int d = (2 * lean * (r - 1) + 27) / 54;  // lean (r - 1) / 27, rounded
        fill(art, r, r + 1, 1 + d, 6 + d);
    }
    return art;
}

// A J: a stem at the right that hooks round to the left, its end rising
// off the bottom row.
const Art HookedJ = {
    "..............", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".........###..", ".........###..", ".###.....###..", ".###.....###..",
    ".####...####..", "..##########..", "...########...", "....######....", "..............",
};

// The same stem whose foot runs flat to the left along the bottom row.
const Art FlatFootJ = {
    "..............", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".........###..", ".........###..", ".........###..", ".........###..",
    ".........###..", ".##########...", ".#########....", ".########.....", "..............",
};

// The hooked stem under a bar across its top.
const Art BarredJ = {
    "..................", "...############...", "...############...", ".........###......", ".........###......",
    ".........###......", ".........###......", ".........###......", ".........###......", ".........###......",
    ".........###......", ".........###......", ".........###......", ".........###......", ".........###......",
    ".........###......", ".........###......", ".........###......", ".###.....###......", ".###.....###......",
    ".####...####......", "..##########......", "...########.......", "....######........", "..................",
};

struct LetterCase {
    const char* name;
    Art art;
    int32_t (*recognise)();
    int32_t answer;
};

void expectAnswers(const std::vector<LetterCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(c.recognise(), c.answer);
    }
}

}  // namespace

TEST(LettersHTUIJ, HAcceptsEachSkeletonForm) {
    expectAnswers({
        {"plain: one fork, three ends", PlainH, recogniseH, 2},
        {"serifs run together under the arch: one hole", serifH({{2, 28}}, 11), recogniseH, 2},
        {"serif under the leg", serifH({{17, 30}}, 15), recogniseH, 2},
        {"serif under the stem", serifH({{1, 13}}, 11), recogniseH, 2},
        {"serif under the stem, leg leaning in", LeaningLegH, recogniseH, 2},
        {"serifs under stem and leg", serifH({{3, 14}, {17, 30}}, 15), recogniseH, 2},
        {"stem top pruned as a spur", PrunedTopH, recogniseH, 2},
        // With the arch fork less than two unit rows below the top, the
        // serif under the leg is not an h.
        {"serif under the leg, arch too high", serifH({{17, 30}}, 11), recogniseH, 0},
    });
}

// The right leg of a plain h must bow; a straight leg fails there, on the
// last trace (from the leg's foot up to the fork).
TEST(LettersHTUIJ, HRefusesAStraightRightLeg) {
    recogniseArt(StraightLegH);
    ASSERT_EQ(g.ForkCount, 1);
    ASSERT_EQ(g.EndCount, 3);
    EXPECT_EQ(recogniseH(), 0);
    const PointXY& foot = g.EndPoints[2];
    EXPECT_EQ(g.PathRow[0], foot.y);
    EXPECT_EQ(g.PathCol[0], foot.x);
    EXPECT_EQ(classifyTrace(g.Unit), 0);
}

TEST(LettersHTUIJ, HBounds) {
    const Art closed = serifH({{2, 28}}, 11);
    expectBounds({
        {"plain: the second row spans at most the left half", PlainH, recogniseH,
         [] { g.RowRuns[1] = 2; g.RightMargin[1] = static_cast<int8_t>(g.ImageWidth / 2); },
         [] { g.RowRuns[1] = 2; g.RightMargin[1] = static_cast<int8_t>(g.ImageWidth / 2 - 1); }},
        {"plain: at most two busy rows low down", PlainH, recogniseH,
         [] { g.RowRuns[15] = g.RowRuns[16] = 3; },
         [] { g.RowRuns[15] = g.RowRuns[16] = g.RowRuns[17] = 3; }},
        // The hole over the box, in double: 165 / (25 x 33) is exactly 0.2.
        {"one hole: covers a fifth of the box", closed, recogniseH, [] { g.Holes[0].area = 165; },
         [] { g.Holes[0].area = 164; }},
        // Box rows 2 .. 34: the hole's centre (top + bottom) / 2 must not lie
        // above row 18; its top must be a unit row (5) below the box top.
        {"one hole: centred no higher than the box", closed, recogniseH,
         [] { g.Holes[0].top = 7; g.Holes[0].bottom = 29; },
         [] { g.Holes[0].top = 7; g.Holes[0].bottom = 28; }},
        {"one hole: starts a unit row below the top", closed, recogniseH, [] { g.Holes[0].top = 7; },
         [] { g.Holes[0].top = 6; }},
        {"pruned top: the fourth row empty for 3W/5 columns from the right", PrunedTopH, recogniseH,
         [] { g.RightMargin[3] = static_cast<int8_t>(3 * g.ImageWidth / 5); },
         [] { g.RightMargin[3] = static_cast<int8_t>(3 * g.ImageWidth / 5 - 1); }},
        {"pruned top: a nearly full column in the left third", PrunedTopH, recogniseH,
         [] {
             for (int32_t x = 1; x <= g.ImageWidth / 3; ++x) g.ColumnInk[x - 1] = 0;
             g.ColumnInk[g.ImageWidth / 3 - 1] = static_cast<int16_t>(g.ImageHeight - 1);
         },
         [] {
             for (int32_t x = 1; x <= g.ImageWidth / 3; ++x)
                 g.ColumnInk[x - 1] = static_cast<int16_t>(g.ImageHeight - 2);
         }},
        {"pruned top: the spur ended on or above the top row", PrunedTopH, recogniseH,
         [] { g.Spurs[0].endRow = static_cast<uint8_t>(g.BoxTop); },
         [] { g.Spurs[0].endRow = static_cast<uint8_t>(g.BoxTop + 1); }},
    });
}

TEST(LettersHTUIJ, TAcceptsEachSkeletonForm) {
    expectAnswers({
        {"one fork: bar and stem", PlainT, recogniseCapitalT, 2},
        {"two forks: a foot serif", FootSerifT, recogniseCapitalT, 2},
        {"bowed stem, its chord leaning right", BowedStemFootRightT, recogniseCapitalT, 2},
    });
}

// Rows H/2 - 1 .. H/2 + 3 made to look centred.
void centreMiddleRows() {
    for (int32_t r = g.ImageHeight / 2 - 1; r <= g.ImageHeight / 2 + 3; ++r) g.RightMargin[r - 1] = g.LeftMargin[r - 1];
}

// A stem bowed so that its foot lies straight under the fork (a vertical
// chord) bends against no chord direction and is refused on its trace; the
// middle rows are made centred so that nothing after that trace refuses.
TEST(LettersHTUIJ, TRefusesABowedStemOnAVerticalChord) {
    recogniseArt(BowedStemFootRightT);
    centreMiddleRows();
    ASSERT_EQ(recogniseCapitalT(), 2);

    recogniseArt(BowedStemFootUnderT);
    ASSERT_EQ(g.ForkCount, 1);
    ASSERT_EQ(g.EndCount, 3);
    centreMiddleRows();
    ASSERT_EQ(middleRowsCentredTest(), 1);
    EXPECT_EQ(recogniseCapitalT(), 0);
    EXPECT_EQ(g.PathRow[0], g.EndPoints[2].y);
    EXPECT_EQ(g.PathCol[0], g.EndPoints[2].x);
    EXPECT_EQ(classifyTrace(g.Unit), 2);
    EXPECT_EQ(g.ChordDirection, 0);
}

// Row r (from 1) with its ink more than W/6 columns left of centre.
void shiftLeft(int32_t r) {
    g.RightMargin[r - 1] = static_cast<int8_t>(g.LeftMargin[r - 1] + g.ImageWidth / 6 + 1);
}

TEST(LettersHTUIJ, TBounds) {
    expectBounds({
        {"both lower corners empty", PlainT, recogniseCapitalT,
         [] { g.BottomMargin[2] = static_cast<int8_t>(g.ImageHeight / 2 + 1); },
         [] { g.BottomMargin[2] = static_cast<int8_t>(g.ImageHeight / 2); }},
        {"the bar reaches the left edge", PlainT, recogniseCapitalT, [] {}, [] { g.EndPoints[0].x += 1; }},
        {"the bar reaches the right edge", PlainT, recogniseCapitalT, [] {}, [] { g.EndPoints[1].x -= 1; }},
        {"the foot serif's bar reaches the right edge", FootSerifT, recogniseCapitalT, [] {},
         [] { g.EndPoints[1].x -= 1; }},
        // Rows H/2 - 1 .. H/2 + 3: four of them shifted left refuse.
        {"the middle rows centred", PlainT, recogniseCapitalT,
         [] {
             for (int32_t r = g.ImageHeight / 2 - 1; r <= g.ImageHeight / 2 + 1; ++r) shiftLeft(r);
         },
         [] {
             for (int32_t r = g.ImageHeight / 2 - 1; r <= g.ImageHeight / 2 + 2; ++r) shiftLeft(r);
         }},
    });
}

TEST(LettersHTUIJ, UAcceptsEachSkeletonForm) {
    expectAnswers({
        {"no fork: one open stroke", PlainU, recogniseCapitalU, 2},
        {"a serif on the left arm", serifU(true, false), recogniseCapitalU, 2},
        {"a serif on the right arm", serifU(false, true), recogniseCapitalU, 2},
        {"serifs on both arms", serifU(true, true), recogniseCapitalU, 2},
        {"arms leaning out a column every three rows", splayedU(3, 4), recogniseCapitalU, 2},
    });
}

// Arms that lean out a column every two rows drift more than two columns
// over a third of the box height at both ends of the path: refused by the
// upright-arms test, although the straight-side test would pass.
TEST(LettersHTUIJ, URefusesArmsThatSplay) {
    recogniseArt(splayedU(2, 6));
    ASSERT_EQ(g.ForkCount, 0);
    ASSERT_EQ(g.EndCount, 2);
    ASSERT_EQ(straightSideTest(), 1);
    EXPECT_EQ(recogniseCapitalU(), 0);
    EXPECT_EQ(classifyTrace(g.Unit), 2);
    EXPECT_GE(g.TraceLengthRatio, 2.8);
}

// The upright-arms test on a hand-set path of ten points: it fails only
// when both ends drift right, and whenever an index falls off the path.
TEST(LettersHTUIJ, UArmsUprightOnAHandSetPath) {
    resetRecognitionState();
    g.TraceCount = 10;
    const int32_t columns[10] = {5, 5, 6, 7, 8, 9, 9, 9, 10, 14};
    for (int32_t i = 0; i < 10; ++i) g.PathCol[i] = columns[i];
    EXPECT_FALSE(capitalUArmsUpright(9, 6, 1, 5));  // 14 > 9 + 2 and 5 < 9 - 2
    EXPECT_TRUE(capitalUArmsUpright(9, 6, 1, 3));   // 5 is not below 7 - 2
    EXPECT_TRUE(capitalUArmsUpright(8, 6, 1, 5));   // 10 is not above 9 + 2
    EXPECT_TRUE(capitalUArmsUpright(0, 9, 9, 0));   // both drifting left
    EXPECT_FALSE(capitalUArmsUpright(10, 6, 1, 4)); // one past the path
    EXPECT_FALSE(capitalUArmsUpright(9, 6, -1, 4));
    EXPECT_FALSE(capitalUArmsUpright(9, 6, 1, 10));
}

// The second-to-last row's ink over the width, worked out in double: 13/50
// is exactly 0.26 and passes (in float it would fall just short).
TEST(LettersHTUIJ, UWideBottomAtTheBound) {
    resetRecognitionState();
    g.ImageHeight = 20;
    g.ImageWidth = 50;
    g.LeftMargin[18] = 20;
    g.RightMargin[18] = 17;
    EXPECT_TRUE(capitalUWideBottom());
    g.RightMargin[18] = 18;
    EXPECT_FALSE(capitalUWideBottom());
}

TEST(LettersHTUIJ, UBounds) {
    expectBounds({
        {"one serif: the second-to-last row a quarter of the width", serifU(true, false), recogniseCapitalU,
         [] {
             const int32_t H = g.ImageHeight, W = g.ImageWidth;  // 6 of 23 columns
             g.LeftMargin[H - 2] = 0;
             g.RightMargin[H - 2] = static_cast<int8_t>(W - 6);
         },
         [] {
             const int32_t H = g.ImageHeight, W = g.ImageWidth;
             g.LeftMargin[H - 2] = 0;
             g.RightMargin[H - 2] = static_cast<int8_t>(W - 5);
         }},
        // Only the edge moves (the box width, and with it the zones, stay).
        {"two serifs: the right serif reaches the right edge", serifU(true, true), recogniseCapitalU, [] {},
         [] { g.BoxRight += 1; }},
    });
}

TEST(LettersHTUIJ, IAcceptsEachSkeletonForm) {
    expectAnswers({
        {"serifs at both ends", serifI(), recogniseCapitalI, 2},
        {"a plain bar", leaningBar(0), recogniseCapitalI, 2},
        {"a serif at the top only", topSerifI(), recogniseCapitalI, 2},
    });
}

// The plain bar's steepness comes from a trace of its own from top to foot,
// whatever the trace state held before: a bar whose ends lie one column
// apart (slope 21) passes even after a flat trace, one whose ends lie two
// columns apart (slope 10.5) fails even after a vertical one. Everything
// else about the two bars passes.
TEST(LettersHTUIJ, IPlainBarTracesItsOwnSlope) {
    recogniseArt(leaningBar(1));
    ASSERT_EQ(g.ForkCount, 0);
    g.ChordSlope = 0.0f;
    EXPECT_EQ(recogniseCapitalI(), 2);
    EXPECT_EQ(g.ChordSlope, 21.0f);

    recogniseArt(leaningBar(2));
    ASSERT_EQ(g.ForkCount, 0);
    g.ChordSlope = 999.0f;
    EXPECT_EQ(recogniseCapitalI(), 0);
    EXPECT_EQ(g.ChordSlope, 10.5f);
}

// Columns W - 1 and W - 2 without ink in their lower half.
void emptyBottomRight() {
    const int32_t W = g.ImageWidth;
    g.BottomMargin[W - 2] = g.BottomMargin[W - 3] = static_cast<int8_t>(g.ImageHeight / 2 + 1);
}

TEST(LettersHTUIJ, IBounds) {
    expectBounds({
        {"at least 1.2 times as high as wide", serifI(), recogniseCapitalI, [] { g.AspectRatio = 1.2f; },
         [] { g.AspectRatio = 1.19f; }},
        // The plain bar fills its cropped image: far more than 70 % ink.
        {"a dense glyph at least 1.6 times as high as wide", leaningBar(0), recogniseCapitalI,
         [] { g.AspectRatio = 1.6f; }, [] { g.AspectRatio = 1.59f; }},
        {"a dense glyph: more than 70 % ink", leaningBar(0), recogniseCapitalI,
         [] { g.AspectRatio = 1.5f; g.InkDensity = 0.7f; }, [] { g.AspectRatio = 1.5f; g.InkDensity = 0.71f; }},
        {"a plain bar narrower than 9 columns", leaningBar(0), recogniseCapitalI, [] { g.BoxWidth = 8; },
         [] { g.BoxWidth = 9; }},
        {"a plain bar with two nearly full columns", leaningBar(0), recogniseCapitalI,
         [] {
             for (int32_t x = 1; x <= g.ImageWidth; ++x) g.ColumnInk[x - 1] = static_cast<int16_t>(g.ImageHeight - 4);
             g.ColumnInk[1] = g.ColumnInk[2] = static_cast<int16_t>(g.ImageHeight - 3);
         },
         [] {
             for (int32_t x = 1; x <= g.ImageWidth; ++x) g.ColumnInk[x - 1] = static_cast<int16_t>(g.ImageHeight - 4);
             g.ColumnInk[1] = static_cast<int16_t>(g.ImageHeight - 3);
         }},
        {"two serifs: ink low in the right columns", serifI(), recogniseCapitalI, [] {}, emptyBottomRight},
        {"top serif: ink low in the right columns", topSerifI(), recogniseCapitalI, [] {}, emptyBottomRight},
    });
}

TEST(LettersHTUIJ, JAcceptsEachSkeletonForm) {
    expectAnswers({
        {"no fork: the hooked stem", HookedJ, recogniseCapitalJ, 2},
        {"one fork: a bar across the top", BarredJ, recogniseCapitalJ, 2},
    });
}

// A hook that ends on the last skeleton row is refused for that alone: the
// stroke itself bows and runs down to the left as a J's does.
TEST(LettersHTUIJ, JRefusesAHookEndingOnTheBottomRow) {
    recogniseArt(FlatFootJ);
    ASSERT_EQ(g.ForkCount, 0);
    ASSERT_EQ(g.EndCount, 2);
    EXPECT_EQ(g.EndPoints[1].y, g.BoxBottom);
    EXPECT_EQ(recogniseCapitalJ(), 0);

    const PointXY& top = g.EndPoints[0];
    const PointXY& hook = g.EndPoints[1];
    clearMarks(3);
    ASSERT_EQ(traceStroke(top.y, top.x, hook.y, hook.x), 0);
    EXPECT_EQ(classifyTrace(g.Unit), 2);
    EXPECT_EQ(quadrantFromStart(g.TraceCount - 1), 4);
    EXPECT_EQ(g.ChordDirection, -1);
}

// Only the box's right edge moves in these; the zones, measured from the
// left and top edges over the box's width and height, stay as they are.
TEST(LettersHTUIJ, JBounds) {
    expectBounds({
        {"no fork: the top within a column of the right edge", HookedJ, recogniseCapitalJ,
         [] { g.BoxRight = g.EndPoints[0].x + 1; }, [] { g.BoxRight = g.EndPoints[0].x + 2; }},
        {"one fork: the bar reaches the right edge", BarredJ, recogniseCapitalJ, [] {}, [] { g.BoxRight += 1; }},
    });
}
