// The recognisers for A, z, u and k/K: each skeleton form is read by its
// own rule on a drawn glyph, and the glyph is refused when one measure is
// moved across the bound of a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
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
        EXPECT_EQ(g.candidateCount, 1);
        EXPECT_EQ(g.candidateLetters[0], 'u');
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
