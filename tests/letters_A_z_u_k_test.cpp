// The recognisers for A, z, u and k/K: each skeleton form is read by its
// own rule on a drawn glyph, and the glyph is refused when one measure is
// moved across the bound of a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/letters/vote.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"

bool capitalAPlain();
bool capitalAApexSerif();
bool capitalAFootForks();
bool capitalALowForks();
bool capitalAApexAndRightFoot();
bool capitalAFootSerifs();
bool capitalAApexAndLeftFoot();
bool capitalAAllSerifs();
int32_t zMiddleBarTest();
bool zOneStroke();
bool zOneCorner();
bool zTwoCorners();
bool uOpenBowl();
bool uFootFork();
bool uFootAndSerif();
bool smallKTwoForksLowArm();
bool smallKArmAndLegBar();
bool capitalKTwoForksHighArm();
bool capitalKArmAndLegOnStem();
bool smallKFootSerif();
bool smallKArmSerif();
bool smallKLegSerif();
bool smallKArmAndLegSerifs();
bool capitalKFootSerifs();
bool capitalKStemSerifs();
bool capitalKArmAndFootSerifs();
bool smallKArmAndFootSerifs();
bool capitalKTopAndStemFootSerifs();
bool capitalKStemAndLegFootSerifs();
bool capitalKTopAndLegFootSerifs();
bool capitalKAllSerifs();

namespace {

using fixtures::recogniseArt;

using Art = std::vector<std::string>;

// An A of 3-pixel legs that spread by one column every second row, with a
// two-row crossbar starting `bar` rows below the apex. Options: a spike of
// `spike` rows standing on the apex, and a wide slab serif under either
// foot instead of a plain foot.
struct AShape {
    int spike = 0;
    bool leftSerif = false;
    bool rightSerif = false;
    int bar = 20;
};

Art drawnA(const AShape& s) {
    const int legRows = 31;
    const int width = 44;
    const int top = 1 + s.spike;
    Art art(static_cast<size_t>(legRows + 5 + s.spike), std::string(width, '.'));
    const int cx = width / 2;
    for (int r = 0; r < legRows; ++r) {
        for (int d = 0; d < 3; ++d) {
            art[top + r][cx - 2 - r / 2 + d] = '#';
            art[top + r][cx + r / 2 - d] = '#';
        }
    }
    for (int y = 1; y <= top; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) art[y][x] = '#';
    for (int y = s.bar + s.spike; y <= s.bar + s.spike + 1; ++y) {
        const size_t first = art[y].find('#');
        const size_t last = art[y].rfind('#');
        for (size_t x = first; x <= last; ++x) art[y][x] = '#';
    }
    const int foot = legRows - 1 + top;
    const int left = static_cast<int>(art[foot - 1].find('#'));
    const int right = static_cast<int>(art[foot - 1].rfind('#'));
    for (int y = foot; y <= foot + 1; ++y) {
        for (int x = s.leftSerif ? left - 5 : left; x < (s.leftSerif ? left + 9 : left + 3); ++x) art[y][x] = '#';
        for (int x = s.rightSerif ? right - 8 : right - 2; x <= (s.rightSerif ? right + 5 : right); ++x)
            art[y][x] = '#';
    }
    return art;
}

// A z of 4-row bars 26 columns wide and a 5-column diagonal, 30 rows high.
// A sharp corner leaves a spur in the skeleton (a fork and an end); a
// rounded corner (the outer pixels cut away) leaves none.
Art drawnZ(bool roundTop, bool roundBottom) {
    const int H = 30;
    const int W = 26;
    Art art(H + 2, std::string(W + 2, '.'));
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= W; ++x) art[y][x] = art[H + 1 - y][x] = '#';
    for (int y = 1; y <= H; ++y) {
        const int right = W - ((y - 1) * (W - 5) + (H - 1) / 2) / (H - 1);
        for (int x = right - 4; x <= right; ++x) art[y][x < 1 ? 1 : x] = '#';
    }
    if (roundBottom)
        for (int k = 0; k < 4; ++k)
            for (int x = 1; x < 6 - k; ++x) art[H - 3 + k][x] = '.';
    if (roundTop)
        for (int k = 0; k < 4; ++k)
            for (int x = W - k; x <= W; ++x) art[1 + k][x] = '.';
    return art;
}

// A u 28 rows high: a left side of 4 columns down to row 18, a round bowl,
// and a right stem of 4 columns at columns 19-22 that stops 3 rows short of
// the bottom; or, with a foot, reaches the bottom and runs out 8 columns to
// the right; with a serif, starts under a slab across rows 1-3.
Art drawnU(bool foot, bool serif) {
    const int H = 28;
    const int W = 32;
    Art art(H + 2, std::string(W + 2, '.'));
    for (int y = 1; y <= 18; ++y)
        for (int x = 2; x <= 5; ++x) art[y][x] = '#';
    for (int y = 18; y <= H; ++y) {
        for (int x = 1; x <= W; ++x) {
            const int d4 = 4 * ((x - 12) * (x - 12) + (y - 18) * (y - 18));  // 4 x squared distance
            if (d4 >= 13 * 13 && d4 <= 21 * 21) art[y][x] = '#';
        }
    }
    for (int y = serif ? 4 : 1; y <= (foot ? H : H - 3); ++y)
        for (int x = 19; x <= 22; ++x) art[y][x] = '#';
    if (foot)
        for (int y = H - 2; y <= H; ++y)
            for (int x = 19; x <= 30; ++x) art[y][x] = '#';
    if (serif)
        for (int y = 1; y <= 3; ++y)
            for (int x = 14; x <= 28; ++x) art[y][x] = '#';
    return art;
}

// A k or K 44 rows high: a stem of `t` columns at columns 8 .., an arm
// from (jx, jy) to (ax, ay) and a leg from (lx, ly) to (36, 44), both drawn
// by stamping a t x t square along the line. Options: a bar of `bar`
// columns from the stem's side to the arm's start (shifted `barDy` rows
// down), and slab serifs on the stem's top, the stem's foot, the arm's end
// and the leg's foot.
struct KShape {
    int t;
    int jx, jy, ax, ay, lx, ly;
    int bar, barDy;
    bool top, foot, armSerif, legSerif;
};

Art drawnK(const KShape& k) {
    const int H = 44;
    const int W = 46;
    const int sx = 8;
    const int sw = 5;
    Art art(H + 2, std::string(W + 2, '.'));
    auto fill = [&](int y0, int y1, int x0, int x1) {
        for (int y = y0 < 1 ? 1 : y0; y <= y1 && y <= H; ++y)
            for (int x = x0 < 1 ? 1 : x0; x <= x1 && x <= W; ++x) art[y][x] = '#';
    };
    auto floorDiv = [](int a, int n) { return a / n - (a % n != 0 && a < 0 ? 1 : 0); };
    auto line = [&](int x0, int y0, int x1, int y1) {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i) {
            const int x = n == 0 ? x0 : x0 + floorDiv((x1 - x0) * i, n);
            const int y = n == 0 ? y0 : y0 + floorDiv((y1 - y0) * i, n);
            const int top = y - k.t / 2 >= 1 ? y - k.t / 2 : 1;
            fill(top, top + k.t - 1, x - k.t / 2, x - k.t / 2 + k.t - 1);
        }
    };
    fill(1, H, sx, sx + k.t - 1);
    line(k.jx, k.jy, k.ax, k.ay);
    line(k.lx, k.ly, 36, H);
    if (k.top) fill(1, 2, sx - sw, sx + k.t - 1 + sw);
    if (k.foot) fill(H - 1, H, sx - sw, sx + k.t - 1 + sw);
    if (k.armSerif) fill(k.ay - 1, k.ay + 1, k.ax - sw - 8, k.ax + sw - 1);
    if (k.legSerif) fill(H - 1, H, 36 - sw - 3, 36 + sw);
    if (k.bar > 0) {
        const int y0 = k.jy - k.t / 2 + k.barDy;
        fill(y0, y0 + k.t - 1, sx + k.t, sx + k.t + k.bar);
    }
    return art;
}

// Serif-less shapes whose arm ends in the top right corner.
const KShape HighArmK = {3, 11, 20, 36, 2, 11, 20, 0, 0, false, false, false, false};
const KShape HighArmOnABarK = {3, 15, 24, 36, 2, 15, 21, 4, 2, false, false, false, false};
// Serif-less, the leg leaves the stem two rows below the arm: the two forks
// touch and no single branch joins them.
const KShape TouchingForksK = {3, 11, 20, 36, 11, 11, 22, 0, 0, false, false, false, false};

}  // namespace

// Each skeleton form of the A is read by its own rule, and the recogniser
// accepts it.
TEST(LettersAzuk, EachFormOfAIsReadByItsOwnRule) {
    struct Form {
        const char* name;
        AShape shape;
        int32_t forks;
        bool (*rule)();
    };
    const std::vector<Form> forms = {
        {"plain", {}, 2, capitalAPlain},
        {"apex spike", {5, false, false, 20}, 3, capitalAApexSerif},
        {"right foot serif, crossbar high", {0, false, true, 17}, 3, capitalAFootForks},
        {"left foot serif", {0, true, false, 20}, 3, capitalALowForks},
        {"apex spike, right foot serif", {5, false, true, 20}, 4, capitalAApexAndRightFoot},
        {"both foot serifs", {0, true, true, 20}, 4, capitalAFootSerifs},
        {"apex spike, left foot serif", {5, true, false, 20}, 4, capitalAApexAndLeftFoot},
        {"apex spike, both foot serifs", {5, true, true, 20}, 5, capitalAAllSerifs},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        recogniseArt(drawnA(f.shape));
        ASSERT_EQ(g.HoleCount, 1);
        ASSERT_EQ(g.ForkCount, f.forks);
        ASSERT_EQ(g.EndCount, f.forks);
        EXPECT_TRUE(f.rule());
        EXPECT_EQ(recogniseCapitalA(), 2);
        EXPECT_EQ(g.candidateCount, 1);
        EXPECT_EQ(g.candidateLetters[0], 'A');
    }
}

// Each case moves one measure of an accepted A across one bound; the first
// edit keeps it accepted, the second refuses it.
TEST(LettersAzuk, BoundsOfTheAGate) {
    struct Bound {
        const char* name;
        AShape shape;
        void (*keep)();
        void (*refuse)();
    };
    const std::vector<Bound> bounds = {
        {"third row at least W/10 from the left side", {},
         [] { g.LeftMargin[2] = static_cast<int8_t>(g.ImageWidth / 10); },
         [] { g.LeftMargin[2] = static_cast<int8_t>(g.ImageWidth / 10 - 1); }},
        {"third row at least W/10 from the right side", {},
         [] { g.RightMargin[2] = static_cast<int8_t>(g.ImageWidth / 10); },
         [] { g.RightMargin[2] = static_cast<int8_t>(g.ImageWidth / 10 - 1); }},
        // 17/20 is stored as 0.85000002, above the bound.
        {"ink covers at most 85 % of the image", {}, [] { g.InkDensity = 0.84999996f; },
         [] { g.InkDensity = 17.0f / 20.0f; }},
        {"hole ends a unit above the bottom", {}, [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.UnitHeight); },
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.UnitHeight + 1); }},
        {"hole keeps half a unit from the left", {},
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + g.UnitWidth / 2); },
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + g.UnitWidth / 2 - 1); }},
        {"one hole", {}, [] {}, [] { g.HoleCount = 2; }},
        {"as many ends as forks", {}, [] {}, [] { g.EndCount = 3; }},
        {"plain A: hole reaches the row under the top", {}, [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + 1); },
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + 2); }},
        {"apex spike starts on the top row", {5, false, false, 20}, [] {},
         [] { g.EndPoints[0].y = g.BoxTop + 1; }},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        recogniseArt(drawnA(b.shape));
        b.keep();
        EXPECT_EQ(recogniseCapitalA(), 2);
        recogniseArt(drawnA(b.shape));
        b.refuse();
        EXPECT_EQ(recogniseCapitalA(), 0);
    }
}

// Each skeleton form of the z is read by its own rule; a single sharp
// corner at the bottom left is no z.
TEST(LettersAzuk, EachFormOfZIsReadByItsOwnRule) {
    struct Form {
        const char* name;
        bool roundTop, roundBottom;
        int32_t forks;
        bool (*rule)();
        int32_t answer;
    };
    const std::vector<Form> forms = {
        {"both corners sharp", false, false, 2, zTwoCorners, 2},
        {"top corner sharp", false, true, 1, zOneCorner, 2},
        {"both corners round", true, true, 0, zOneStroke, 2},
        {"bottom corner sharp", true, false, 1, zOneCorner, 0},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        recogniseArt(drawnZ(f.roundTop, f.roundBottom));
        ASSERT_EQ(g.ForkCount, f.forks);
        ASSERT_EQ(g.EndCount, f.forks + 2);
        EXPECT_EQ(f.rule(), f.answer == 2);
        EXPECT_EQ(recogniseZ(), f.answer);
    }
}

// The middle-bar rejection on hand-set profiles, H = 40 and W = 20: the top
// bar is looked for at indices 1 .. 19 (full from 15 ink pixels), then the
// first index from there whose ink starts right of column 10, up to index
// 20; from that index to index 23 a full row and a jump of the right edge
// by more than 6 must both occur.
TEST(LettersAzuk, ZMiddleBarNeedsAFullRowAndAJumpBelowTheDiagonalsStart) {
    struct Profile {
        const char* name;
        void (*edit)();
        int32_t answer;
    };
    const std::vector<Profile> cases = {
        {"bar, full row and jump", [] {}, 1},
        {"no top bar", [] { g.RowInk[1] = 14; }, 0},
        {"top bar only on index 0", [] { g.RowInk[0] = 20; g.RowInk[1] = 14; }, 0},
        {"full row one pixel short", [] { g.RowInk[15] = 14; }, 0},
        {"jump of exactly a third", [] { g.RightMargin[16] = 6; }, 0},
        {"full row and jump read up to index 23",
         [] {
             g.RowInk[15] = 0;
             g.RightMargin[16] = 0;
             g.RowInk[23] = 15;
             g.RightMargin[24] = 7;
         },
         1},
        {"full row on index 24 is below the range",
         [] {
             g.RowInk[15] = 0;
             g.RowInk[24] = 15;
         },
         0},
        {"ink starts in the right half only at index 20",
         [] {
             g.LeftMargin[10] = 10;
             g.LeftMargin[20] = 11;
         },
         0},
        {"ink starts in the right half at index 19",
         [] {
             g.LeftMargin[10] = 10;
             g.LeftMargin[19] = 11;
             g.RowInk[15] = 0;
             g.RowInk[22] = 15;
             g.RightMargin[21] = 7;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecognitionState();
        g.ImageHeight = 40;
        g.ImageWidth = 20;
        g.RowInk[1] = 15;
        g.LeftMargin[10] = 11;
        g.RowInk[15] = 15;
        g.RightMargin[16] = 7;
        c.edit();
        EXPECT_EQ(zMiddleBarTest(), c.answer);
    }
}

// A z accepted by its rule is still refused by the middle-bar test, which
// runs first.
TEST(LettersAzuk, ZMiddleBarRejectsBeforeAnyRule) {
    recogniseArt(drawnZ(false, false));
    ASSERT_EQ(recogniseZ(), 2);
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    ASSERT_EQ(zMiddleBarTest(), 0);
    // A full row and a jump just above the middle, below the rows where the
    // diagonal starts in the right half.
    const int32_t j = H / 2 - 1;
    g.RowInk[j] = static_cast<int16_t>(W);
    g.RightMargin[j] = 0;
    g.RightMargin[j + 1] = static_cast<int8_t>(W / 3 + 1);
    EXPECT_EQ(zMiddleBarTest(), 1);
    EXPECT_EQ(recogniseZ(), 0);
}

// Each skeleton form of the u is read by its own rule.
TEST(LettersAzuk, EachFormOfUIsReadByItsOwnRule) {
    struct Form {
        const char* name;
        bool foot, serif;
        int32_t forks;
        bool (*rule)();
    };
    const std::vector<Form> forms = {
        {"bowl without a foot", false, false, 0, uOpenBowl},
        {"bowl and foot", true, false, 1, uFootFork},
        {"bowl, foot and serif", true, true, 2, uFootAndSerif},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        recogniseArt(drawnU(f.foot, f.serif));
        ASSERT_EQ(g.HoleCount, 0);
        ASSERT_EQ(g.ForkCount, f.forks);
        ASSERT_EQ(g.EndCount, f.forks + 2);
        EXPECT_TRUE(f.rule());
        EXPECT_EQ(recogniseU(), 2);
        // The capital U may take the same bowl: one letter in both cases,
        // answered small.
        EXPECT_EQ(voteLetter(), 'u');
    }
}

// Each case moves one measure of an accepted u across one bound; the first
// edit keeps it accepted, the second refuses it.
TEST(LettersAzuk, BoundsOfTheU) {
    struct Bound {
        const char* name;
        bool foot;
        void (*keep)();
        void (*refuse)();
    };
    // Sets the top margins of the middle half of the columns: `deep` of them
    // start at `margin`, the rest at the top.
    static auto notch = [](int32_t deep, int32_t margin) {
        const int32_t W = g.ImageWidth;
        for (int32_t j = W / 4; j <= W - W / 4 - 1; ++j)
            g.TopMargin[j] = static_cast<int8_t>(j - W / 4 < deep ? margin : 0);
    };
    const std::vector<Bound> bounds = {
        {"bowl: three notch columns start below two thirds", false, [] { notch(3, 2 * g.ImageHeight / 3 + 1); },
         [] { notch(2, 2 * g.ImageHeight / 3 + 1); }},
        {"bowl: a notch column starting at two thirds does not count", false,
         [] { notch(3, 2 * g.ImageHeight / 3 + 1); }, [] { notch(3, 2 * g.ImageHeight / 3); }},
        {"bowl: the right side is not open", false,
         [] { g.RightMargin[g.ImageHeight - 1] = static_cast<int8_t>(g.ImageWidth / 4 + 1); },
         [] {
             g.RightMargin[g.ImageHeight - 1] = static_cast<int8_t>(g.ImageWidth / 4 + 1);
             for (int32_t x = g.ImageWidth / 2 + 1; x <= g.ImageWidth; ++x) g.ColumnInk[x - 1] = 0;
         }},
        {"foot: the left top end lies within a unit of the left side", true, [] {},
         [] { g.EndPoints[1].x = g.BoxLeft + g.UnitWidth + 1; }},
        {"foot: the foot ends on the right side", true, [] {}, [] { g.EndPoints[2].x = g.BoxRight - 1; }},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        recogniseArt(drawnU(b.foot, false));
        b.keep();
        EXPECT_EQ(recogniseU(), 2);
        recogniseArt(drawnU(b.foot, false));
        b.refuse();
        EXPECT_EQ(recogniseU(), 0);
    }
}

// Each layout of k and K is read by its own rule on a drawn glyph, and the
// recogniser gives that rule's answer.
TEST(LettersAzuk, EachLayoutOfKIsReadByItsOwnRule) {
    struct Layout {
        const char* name;
        KShape shape;
        int32_t forks;
        bool (*rule)();
        int32_t answer;
    };
    const std::vector<Layout> layouts = {
        {"k: arm ends in the middle rows", {3, 11, 20, 36, 11, 11, 20, 0, 0, false, false, false, false}, 2,
         smallKTwoForksLowArm, 1},
        {"k: arm and leg meet in a short bar", {3, 15, 28, 36, 2, 15, 24, 4, 2, false, false, false, false}, 2,
         smallKArmAndLegBar, 1},
        {"K: arm ends in the top right corner", HighArmK, 2, capitalKTwoForksHighArm, 2},
        {"K: arm and leg leave the stem apart", {3, 11, 28, 36, 2, 15, 28, 0, 0, false, false, false, false}, 2,
         capitalKArmAndLegOnStem, 2},
        {"k: foot serif on the stem", {3, 15, 20, 36, 2, 11, 20, 4, 2, false, true, false, false}, 3,
         smallKFootSerif, 1},
        {"k: serif on the arm", {3, 11, 24, 36, 11, 15, 22, 0, 0, false, false, true, false}, 3, smallKArmSerif, 1},
        {"k: serif on the leg", {3, 15, 28, 40, 13, 21, 23, 4, 2, false, false, false, true}, 3, smallKLegSerif, 1},
        {"k: serifs on the arm and the leg", {3, 15, 28, 36, 15, 21, 23, 4, 2, false, false, true, true}, 4,
         smallKArmAndLegSerifs, 1},
        {"K: foot serifs on the stem and the leg", {4, 12, 24, 40, 2, 16, 21, 0, 0, false, true, false, true}, 4,
         capitalKFootSerifs, 2},
        {"K: serifs on both ends of the stem", {4, 12, 24, 40, 2, 16, 21, 0, 0, true, true, false, false}, 4,
         capitalKStemSerifs, 2},
        {"K: serifs on the arm and the stem's foot", {4, 12, 24, 40, 2, 16, 21, 0, 0, false, true, true, false}, 4,
         capitalKArmAndFootSerifs, 2},
        {"k: low arm serif, foot serif on the stem", {4, 16, 28, 40, 11, 12, 28, 4, 2, false, true, true, false}, 4,
         smallKArmAndFootSerifs, 1},
        {"K: serifs on the stem's ends and the arm", {4, 16, 24, 40, 2, 12, 24, 4, 2, true, true, true, false}, 5,
         capitalKTopAndStemFootSerifs, 2},
        {"K: serifs on the stem's ends and the leg", {4, 16, 24, 40, 2, 12, 24, 4, 2, true, true, false, true}, 5,
         capitalKStemAndLegFootSerifs, 2},
        {"K: serifs on the stem's top, the arm and the leg", {4, 12, 24, 40, 2, 16, 24, 0, 0, true, false, true, true},
         5, capitalKTopAndLegFootSerifs, 2},
        {"K: serifs everywhere", {4, 12, 24, 40, 2, 16, 21, 0, 0, true, true, true, true}, 6, capitalKAllSerifs, 2},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        recogniseArt(drawnK(l.shape));
        ASSERT_EQ(g.HoleCount, 0);
        ASSERT_EQ(g.ForkCount, l.forks);
        ASSERT_EQ(g.EndCount, l.forks + 2);
        EXPECT_TRUE(l.rule());
        EXPECT_EQ(recogniseK(), l.answer);
    }
}

// A K whose arm and leg meet in a short bar off the stem holds both for the
// k layout with the bar and for the K layout with the high arm; the k
// layout is tried first and decides.
TEST(LettersAzuk, KLayoutsWithTwoForksAreTriedInOrder) {
    recogniseArt(drawnK(HighArmOnABarK));
    ASSERT_EQ(g.ForkCount, 2);
    EXPECT_TRUE(capitalKTwoForksHighArm());
    EXPECT_TRUE(smallKArmAndLegBar());
    EXPECT_EQ(recogniseK(), 1);
    EXPECT_EQ(g.candidateCount, 1);
    EXPECT_EQ(g.candidateLetters[0], 'k');
}

// Two forks that no single branch joins still make a k when they lie less
// than 4 columns apart.
TEST(LettersAzuk, KTouchingForksNeedNoJoiningBranch) {
    recogniseArt(drawnK(TouchingForksK));
    ASSERT_EQ(g.ForkCount, 2);
    ASSERT_EQ(traceForkToFork(0, 1), 0);
    ASSERT_LT(std::abs(g.ForkPoints[1].x - g.ForkPoints[0].x), 4);
    EXPECT_TRUE(smallKTwoForksLowArm());
    EXPECT_EQ(recogniseK(), 1);
}

// Each case moves one measure of an accepted K across one bound of the
// gate; the first edit keeps it accepted, the second refuses it.
TEST(LettersAzuk, BoundsOfTheKGate) {
    struct Bound {
        const char* name;
        KShape shape;
        void (*keep)();
        void (*refuse)();
    };
    // Empties the left quarter's columns but `full` of them, which are made
    // `ink` high.
    static auto leftQuarter = [](int32_t full, int32_t ink) {
        for (int32_t x = 1; x <= g.ImageWidth / 4; ++x)
            g.ColumnInk[x - 1] = static_cast<int16_t>(x <= full ? ink : 0);
    };
    const KShape withFootSerif = {3, 15, 20, 36, 2, 11, 20, 4, 2, false, true, false, false};
    const std::vector<Bound> bounds = {
        {"two columns of the left quarter above 5H/6", HighArmK,
         [] { leftQuarter(2, 5 * g.ImageHeight / 6 + 1); }, [] { leftQuarter(1, 5 * g.ImageHeight / 6 + 1); }},
        {"a column of exactly 5H/6 is not full", HighArmK, [] { leftQuarter(2, 5 * g.ImageHeight / 6 + 1); },
         [] {
             leftQuarter(2, 5 * g.ImageHeight / 6 + 1);
             g.ColumnInk[1] = static_cast<int16_t>(5 * g.ImageHeight / 6);
         }},
        {"no hole", HighArmK, [] {}, [] { g.HoleCount = 1; }},
        {"two forks need four ends", HighArmK, [] {}, [] { g.EndCount = 5; }},
        {"two forks: no column on the right of H - 2 ink", HighArmK,
         [] { g.ColumnInk[g.ImageWidth - 1] = static_cast<int16_t>(g.ImageHeight - 3); },
         [] { g.ColumnInk[g.ImageWidth - 1] = static_cast<int16_t>(g.ImageHeight - 2); }},
        {"three forks: a full right column is not looked at", withFootSerif,
         [] { g.ColumnInk[g.ImageWidth - 1] = static_cast<int16_t>(g.ImageHeight); }, [] { g.EndCount = 4; }},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        recogniseArt(drawnK(b.shape));
        b.keep();
        EXPECT_NE(recogniseK(), 0);
        recogniseArt(drawnK(b.shape));
        b.refuse();
        EXPECT_EQ(recogniseK(), 0);
    }
}
