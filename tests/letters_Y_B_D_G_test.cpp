// The recognisers for Y, B, D and G: each form drawn here is accepted end to
// end by the rule meant for it, and the shapes at the bounds of the tests
// are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "recog/letters/helpers.h"
#include "recog/letters/recognisers.h"
#include "recog/letters/vote.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"
#include "support/fixtures.h"

// The rules of each recogniser, to see which one takes a drawn form.
bool capitalYOneFork();
bool capitalYFootSerif();
bool capitalYRightSerif();
bool capitalYLeftSerifFoot();
bool capitalYTwoSerifs();
bool capitalYRightSerifFoot();
bool capitalYAllSerifs();
bool capitalBBare();
bool capitalBBothSerifs();
bool capitalBFootSerif();
bool capitalBTopSerif();
bool capitalDBothSerifs();
bool capitalDRing();
bool capitalDTopSerif();
bool capitalDFootSerif();
bool capitalGBow();
bool capitalGBar();
bool capitalGBarAndSpur();

namespace {

using fixtures::join;
using fixtures::recogniseArt;
using fixtures::rows;

using Art = std::vector<std::string>;

constexpr int YSlot = 26 + ('Y' - 'A');
constexpr int BSlot = 26 + ('B' - 'A');
constexpr int DSlot = 26 + ('D' - 'A');
constexpr int GSlot = 26 + ('G' - 'A');
constexpr int CSlot = 'c' - 'a';

// ---------------------------------------------------------------------------
// Y

// The bare Y: two arms from the top corners, a stem from where they meet.
const Art PlainY = join({
    {
        "......................",
        ".###.............###..",
        "..###...........###...",
        "..###...........###...",
        "...###.........###....",
        "...###.........###....",
        "....###.......###.....",
        "....###.......###.....",
        ".....###.....###......",
        ".....###.....###......",
        "......###...###.......",
        "......###...###.......",
        ".......#######........",
        ".......######.........",
        "........#####.........",
    },
    rows(10, "........####.........."),
    rows(1, "......................"),
});

// Tall arms meeting low, over a stem; `top` is the arms' first two rows
// (plain tops or serifs), and `foot` adds a foot serif.
Art tallSerifY(const std::string& top, bool foot) {
    return join({
        rows(1, ".............................."),
        rows(2, top),
        {
            "....####..............####....", "....#####............####.....", ".....####............####.....",
            ".....#####..........####......", "......####..........####......", "......#####........####.......",
            ".......####........####.......", ".......#####......####........", "........####......####........",
            "........#####....####.........", ".........####....####.........", ".........#####..####..........",
            "..........##########..........", "..........#########...........", "...........#######............",
            "...........######.............",
        },
        rows(9, "............####.............."),
        rows(2, foot ? "........############.........." : "............####.............."),
        rows(1, ".............................."),
    });
}

// Short arms meeting near the middle, over a long stem.
Art shortSerifY(const std::string& top) {
    return join({
        rows(1, ".............................."),
        rows(2, top),
        {
            "....####..............####....", "....#####............####.....", ".....#####..........#####.....",
            "......#####........#####......", ".......#####......#####.......", "........#####....#####........",
            ".........#####..#####.........", "..........##########..........", "...........########...........",
            "............######............", "............######............",
        },
        rows(15, "............####.............."),
        rows(1, ".............................."),
    });
}

const std::string PlainTops = "....####..............####....";
const std::string BothSerifs = ".#########..........#########.";

// A serif on the right arm's top and a foot serif; the left arm's top bare.
const Art RightSerifFootY = join({
    {
        ".............................", ".####...............#########", ".####...............#########",
        ".#####................####...", "..#####..............####....", "...#####............####.....",
        "....#####..........####......", ".....#####........####.......", "......#####......####........",
        ".......#####....####.........", "........#####..####..........", ".........##########..........",
        "..........########...........", "...........#######...........", ".............#####...........",
    },
    rows(12, "..............####..........."),
    rows(2, "..........############......."),
    rows(1, "............................."),
});

// A wide bare Y whose stem leans right by the given column shifts, one row
// each, below the meeting point.
Art leaningY(std::initializer_list<int> shifts) {
    const int width = 27;
    Art art = rows(1, std::string(width, '.'));
    for (int r = 0; r < 12; ++r) {
        std::string row(width, '.');
        const int left = 1 + r * 10 / 12;
        const int right = width - 5 - r * 10 / 12;
        row.replace(static_cast<size_t>(left), 3, "###");
        row.replace(static_cast<size_t>(right), 3, "###");
        art.push_back(row);
    }
    art.push_back("..........#######..........");
    art.push_back("...........#####...........");
    art.push_back("...........####............");
    for (const int s : shifts) {
        std::string row(width, '.');
        row.replace(static_cast<size_t>(11 + s), 4, "####");
        art.push_back(row);
    }
    art.push_back(std::string(width, '.'));
    return art;
}

TEST(LettersYBDG, CapitalYFormsAreTakenByTheirRules) {
    struct Case {
        const char* name;
        Art art;
        int forks, ends;
        bool (*rule)();
    };
    const std::vector<Case> cases = {
        {"bare", PlainY, 1, 3, capitalYOneFork},
        {"foot serif", tallSerifY(PlainTops, true), 2, 4, capitalYFootSerif},
        {"serif on the right arm", shortSerifY("....######..........#########."), 2, 4, capitalYRightSerif},
        {"serif on the left arm and a foot serif", tallSerifY(".#########............####....", true), 3, 5,
         capitalYLeftSerifFoot},
        {"serifs on both arms", shortSerifY(BothSerifs), 3, 5, capitalYTwoSerifs},
        {"serif on the right arm and a foot serif", RightSerifFootY, 3, 5, capitalYRightSerifFoot},
        {"all serifs", tallSerifY(BothSerifs, true), 4, 6, capitalYAllSerifs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(g.HoleCount, 0);
        ASSERT_EQ(g.ForkCount, c.forks);
        ASSERT_EQ(g.EndCount, c.ends);
        EXPECT_EQ(g.LetterSlots[YSlot], 2);
        EXPECT_TRUE(c.rule());
    }
}

// The bare Y's stem, traced from its foot up to the meeting point, must be
// at least 2.4 times as high as it is wide: 12 rows over 5 columns pass, 12
// over 6 do not.
TEST(LettersYBDG, CapitalYStemSteepness) {
    struct Case {
        const char* name;
        Art art;
        float slope;
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {"12 rows over 5 columns", leaningY({1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6}), 12.0f / 5.0f, 2},
        {"12 rows over 6 columns", leaningY({1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6}), 2.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(g.ForkCount, 1);
        ASSERT_EQ(g.EndCount, 3);
        EXPECT_EQ(g.LetterSlots[YSlot], c.answer);

        // Everything but the slope holds.
        const PointXY foot = g.EndPoints[2];
        const PointXY meeting = g.ForkPoints[0];
        clearMarks(3);
        ASSERT_EQ(traceStroke(foot.y, foot.x, meeting.y, meeting.x), 0);
        EXPECT_EQ(classifyTrace(g.Unit), 0);
        EXPECT_LE(quadrantFromStart(g.TraceCount - 1), 2);
        EXPECT_EQ(g.ChordSlope, c.slope);
    }
}

// Each case moves one position of the bare Y across a bound its rule
// checks before any trace.
TEST(LettersYBDG, CapitalYPositionBounds) {
    struct Bound {
        const char* name;
        void (*refuse)();
    };
    const std::vector<Bound> bounds = {
        {"an arm's top below the first skeleton row", [] { g.EndPoints[0].y = g.BoxTop + 1; }},
        {"the foot above the last skeleton row", [] { g.EndPoints[2].y = g.BoxBottom - 1; }},
        {"one fork with four ends", [] { g.EndCount = 4; }},
        {"a hole", [] { g.HoleCount = 1; }},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.name);
        recogniseArt(PlainY);
        ASSERT_EQ(recogniseCapitalY(), 2);
        b.refuse();
        EXPECT_EQ(recogniseCapitalY(), 0);
    }
}

// ---------------------------------------------------------------------------
// B

// A stem with two round bowls; `topSerif` and `footSerif` let the stem's
// top and foot stick out to the left.
Art roundB(bool topSerif, bool footSerif) {
    const std::string top = topSerif ? ".####" : ".....";
    const std::string foot = footSerif ? ".####" : ".....";
    return {
        "...........................",
        top + "##############........",
        top + "################......",
        ".....####.........####.....",
        ".....####..........####....",
        ".....####..........####....",
        ".....####..........####....",
        ".....####..........####....",
        ".....####..........####....",
        ".....####.........####.....",
        ".....###############.......",
        ".....################......",
        ".....####..........####....",
        ".....####...........####...",
        ".....####............####..",
        ".....####............####..",
        ".....####............####..",
        ".....####............####..",
        ".....####...........####...",
        ".....####..........####....",
        foot + "##################....",
        foot + "################......",
        "...........................",
    };
}

// A B with flat right sides that reach from top to bottom, notched three
// columns deep where the bowls meet.
const Art BoxyB = {
    "......................", ".###################..", ".###################..", ".####...........####..",
    ".####...........####..", ".####...........####..", ".####...........####..", ".####...........####..",
    ".####...........####..", ".####..........####...", ".################.....", ".################.....",
    ".####..........####...", ".####...........####..", ".####...........####..", ".####...........####..",
    ".####...........####..", ".####...........####..", ".####...........####..", ".###################..",
    ".###################..", "......................",
};

TEST(LettersYBDG, CapitalBFormsAreTakenByTheirRules) {
    struct Case {
        const char* name;
        Art art;
        int forks, ends;
        bool (*rule)();
    };
    const std::vector<Case> cases = {
        {"round bowls", roundB(false, false), 2, 0, capitalBBare},
        {"flat right sides", BoxyB, 2, 0, capitalBBare},
        {"serifs at the stem's top and foot", roundB(true, true), 4, 2, capitalBBothSerifs},
        {"serif at the stem's foot", roundB(false, true), 3, 1, capitalBFootSerif},
        {"serif at the stem's top", roundB(true, false), 3, 1, capitalBTopSerif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(g.HoleCount, 2);
        ASSERT_EQ(g.ForkCount, c.forks);
        ASSERT_EQ(g.EndCount, c.ends);
        EXPECT_EQ(g.LetterSlots[BSlot], 2);
        EXPECT_TRUE(c.rule());
    }
}

// The flat-sided B has a nearly full column on the right, so its right
// contour must show a waist: the widest right margin near the first one-run
// row below the bowls' two-run rows (row index 9 here, margin 3) must be at
// least 3, the upper bowl must come out further above it (not before index
// H/8), and the lower bowl at least 2 further below it (not after H - H/8).
TEST(LettersYBDG, CapitalBWaist) {
    struct Margins {
        const char* name;
        void (*edit)();
        int32_t answer;
    };
    // Raise every margin from index `from` to `to` to at least v.
    static auto atLeast = [](int32_t from, int32_t to, int8_t v) {
        for (int32_t k = from; k <= to; ++k)
            if (g.RightMargin[k] < v) g.RightMargin[k] = v;
    };
    const std::vector<Margins> cases = {
        {"as drawn", [] {}, 2},
        {"waist 2 deep", [] { g.RightMargin[9] = g.RightMargin[10] = 2; }, 0},
        {"upper bowl 1 further out", [] { atLeast(0, 8, 2); }, 2},
        {"upper bowl no further out", [] { atLeast(0, 8, 3); }, 0},
        {"lower bowl 2 further out", [] { atLeast(11, 19, 1); }, 2},
        {"lower bowl 1 further out", [] { atLeast(11, 19, 2); }, 0},
        {"upper bowl outermost at index H/8",
         [] {
             atLeast(0, 8, 1);
             g.RightMargin[2] = 0;
         },
         2},
        {"upper bowl outermost above index H/8",
         [] {
             atLeast(0, 8, 1);
             g.RightMargin[1] = 0;
         },
         0},
        {"lower bowl outermost at index H - H/8",
         [] {
             atLeast(11, 19, 1);
             g.RightMargin[18] = 0;
         },
         2},
        {"lower bowl outermost below index H - H/8",
         [] {
             atLeast(11, 19, 1);
             g.RightMargin[19] = 0;
         },
         0},
        // Without a one-run row below the two-run rows the waist is looked
        // for at index 3H/4, where the lower bowl is not notched.
        {"no one-run row",
         [] {
             for (int32_t k = 6; k < 15; ++k) g.RowRuns[k] = 2;
         },
         0},
    };
    for (const Margins& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(BoxyB);
        ASSERT_EQ(g.ImageHeight, 20);
        ASSERT_EQ(g.RightMargin[9], 3);
        c.edit();
        EXPECT_EQ(recogniseCapitalB(), c.answer);
    }
}

// A B needs two nearly full columns in its left third; without a nearly
// full column in its right third the waist is not looked at.
TEST(LettersYBDG, CapitalBColumns) {
    recogniseArt(BoxyB);
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    for (int32_t x = 3; x <= W / 3; ++x) g.ColumnInk[x - 1] = static_cast<int16_t>(H - 4);
    EXPECT_EQ(recogniseCapitalB(), 2);  // columns 1 and 2 still count
    g.ColumnInk[1] = static_cast<int16_t>(H - 4);
    EXPECT_EQ(recogniseCapitalB(), 0);

    recogniseArt(BoxyB);
    g.RightMargin[9] = g.RightMargin[10] = 2;
    ASSERT_EQ(recogniseCapitalB(), 0);
    for (int32_t k = 2 * W / 3 + 1; k <= W - 1; ++k) g.ColumnInk[k] = static_cast<int16_t>(H - 5);
    EXPECT_EQ(recogniseCapitalB(), 2);
}

// The smaller hole must cover a fifth of the skeleton box in the bare form
// and a tenth in the forms with one serif; an exact fifth or tenth passes.
TEST(LettersYBDG, CapitalBHoleArea) {
    struct Case {
        const char* name;
        Art art;
        int32_t boxArea;
        int16_t area;
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {"bare, a fifth", BoxyB, 270, 54, 2},
        {"bare, below a fifth", BoxyB, 270, 53, 0},
        {"foot serif, a tenth", roundB(false, true), 420, 42, 2},
        {"foot serif, below a tenth", roundB(false, true), 420, 41, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(g.BoxWidth * g.BoxHeight, c.boxArea);
        g.Holes[1].area = c.area;
        EXPECT_EQ(recogniseCapitalB(), c.answer);
    }
}

// ---------------------------------------------------------------------------
// D

// A stem closed by one bow; `topSerif` and `footSerif` let the stem's top
// and foot stick out to the left.
Art serifD(bool topSerif, bool footSerif) {
    const std::string top = topSerif ? ".####" : ".....";
    const std::string foot = footSerif ? ".####" : ".....";
    return join({
        {
            "..........................",
            top + "###########..........",
            top + "##############.......",
            ".....####......######.....",
            ".....####........####.....",
            ".....####.........####....",
            ".....####..........####...",
            ".....####..........####...",
        },
        rows(6, ".....####...........###..."),
        {
            ".....####..........####...",
            ".....####..........####...",
            ".....####.........####....",
            ".....####........####.....",
            ".....####......######.....",
            foot + "##############.......",
            foot + "###########..........",
            "..........................",
        },
    });
}

const Art PlainD = serifD(false, false);

// A rectangular frame: full rows at the top and bottom, full columns at the
// sides.
const Art SquareFrame = join({
    rows(1, "...................."),
    rows(2, ".################..."),
    rows(14, ".####........####..."),
    rows(2, ".################..."),
    rows(1, "...................."),
});

// A round ring: no straight stem on the left.
const Art RoundO = {
    "....................", "........####........", "......########......", "....############....",
    "...####......####...", "...###........###...", "..###..........###..", "..###..........###..",
    ".###............###.", ".###............###.", ".###............###.", ".###............###.",
    ".###............###.", ".###............###.", "..###..........###..", "..###..........###..",
    "...###........###...", "...####......####...", "....############....", "......########......",
    "........####........", "....................",
};

TEST(LettersYBDG, CapitalDForms) {
    struct Case {
        const char* name;
        Art art;
        int forks, ends;
        bool (*rule)();
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {"ring with a stem", PlainD, 0, 0, capitalDRing, 2},
        {"serifs at the stem's top and foot", serifD(true, true), 2, 2, capitalDBothSerifs, 2},
        {"serif at the stem's top", serifD(true, false), 1, 1, capitalDTopSerif, 2},
        {"serif at the stem's foot", serifD(false, true), 1, 1, capitalDFootSerif, 2},
        {"round ring", RoundO, 0, 0, capitalDRing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(g.HoleCount, 1);
        ASSERT_EQ(g.ForkCount, c.forks);
        ASSERT_EQ(g.EndCount, c.ends);
        EXPECT_EQ(g.LetterSlots[DSlot], c.answer);
        EXPECT_EQ(c.rule(), c.answer != 0);
    }
}

// The right contour of the ring: between its outermost one-run rows above
// and below the middle (here index 1, margin 4, and index 18, margin 4) it
// must not dent inward by more than 1 on both sides, nor, below the middle
// row, by more than 3 above and at all below.
TEST(LettersYBDG, CapitalDBulge) {
    struct Margins {
        const char* name;
        void (*edit)();
        int32_t answer;
    };
    const std::vector<Margins> cases = {
        {"as drawn", [] {}, 2},
        {"dent 1 deeper than both ends", [] { g.RightMargin[10] = 5; }, 2},
        {"dent 2 deeper than both ends", [] { g.RightMargin[10] = 6; }, 0},
        {"dent below the middle, 4 and 1 deeper",
         [] {
             g.RightMargin[12] = 8;
             g.RightMargin[18] = 7;
         },
         0},
        {"dent on the middle row, 4 and 1 deeper",
         [] {
             g.RightMargin[10] = 8;
             g.RightMargin[18] = 7;
         },
         2},
        {"no one-run row above the middle",
         [] {
             for (int32_t k = 0; k <= 10; ++k) g.RowRuns[k] = 2;
         },
         0},
        {"no one-run row below the middle",
         [] {
             for (int32_t k = 10; k < g.ImageHeight; ++k) g.RowRuns[k] = 2;
         },
         0},
    };
    for (const Margins& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(PlainD);
        ASSERT_EQ(g.ImageHeight, 20);
        ASSERT_EQ(g.RightMargin[1], 4);
        ASSERT_EQ(g.RightMargin[18], 4);
        c.edit();
        EXPECT_EQ(recogniseCapitalD(), c.answer);
    }
}

// A rectangular frame is a ring with a stem, but its full top and bottom
// rows and its full right column refuse it; without either it passes.
TEST(LettersYBDG, CapitalDFrame) {
    recogniseArt(SquareFrame);
    ASSERT_EQ(g.HoleCount, 1);
    EXPECT_EQ(g.LetterSlots[DSlot], 0);
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    for (int32_t k = 4 * W / 5; k <= W - 1; ++k) g.ColumnInk[k] = static_cast<int16_t>(H - 3);
    EXPECT_EQ(recogniseCapitalD(), 2);

    recogniseArt(SquareFrame);
    for (int32_t k = 0; k <= H / 5 - 1; ++k) g.RowInk[k] = static_cast<int16_t>(W - 3);
    EXPECT_EQ(recogniseCapitalD(), 2);
}

// The ink may cover at most 70 % of the image; the hole must cover 28 % of
// the skeleton box, and 40 % with one serif (an exact 40 % passes).
TEST(LettersYBDG, CapitalDBounds) {
    recogniseArt(PlainD);
    g.InkDensity = 0.7f;
    EXPECT_EQ(recogniseCapitalD(), 2);
    g.InkDensity = std::nextafter(0.7f, 1.0f);
    EXPECT_EQ(recogniseCapitalD(), 0);

    recogniseArt(PlainD);
    ASSERT_EQ(g.BoxWidth * g.BoxHeight, 270);
    g.Holes[0].area = 76;  // 0.2815
    EXPECT_EQ(recogniseCapitalD(), 2);
    g.Holes[0].area = 75;  // 0.2778
    EXPECT_EQ(recogniseCapitalD(), 0);

    recogniseArt(serifD(true, false));
    ASSERT_EQ(g.BoxWidth * g.BoxHeight, 360);
    g.Holes[0].area = 144;
    EXPECT_EQ(recogniseCapitalD(), 2);
    g.Holes[0].area = 143;
    EXPECT_EQ(recogniseCapitalD(), 0);
}

// ---------------------------------------------------------------------------
// G

// The bow alone: a thin upper end hanging down at the top right, and a lower
// arm that runs back up from the bottom to end on the right near the middle,
// at the same column. The path between the ends is long on a short chord,
// so the c takes it too.
const Art OpenG = join({
    {
        "..........................", ".........########.........", ".......############.......",
        "......###........###......", ".....###..........###.....",
    },
    rows(5, "....###............##....."),
    rows(11, "...###...................."),
    {
        "...###............######..", "...###...........######...", "...###..........######....",
        "...###.........######.....", "...###........######......", "...###......#######.......",
        "...###....########........", "...###...########.........", "...###..########..........",
        "...###.########...........", "...###########............", "...#########..............",
        "...#######................", "...######.................", "...#####..................",
        "...####...................",
    },
    rows(2, "...###...................."),
    rows(1, ".........................."),
});

// The bow over a bar: `lower` is everything below the bow's upper half.
Art barredG(const Art& lower) {
    return join({
        {
            "...............................", ".........##########............", ".......##############..........",
            ".....#####........#####........", "....####............####.......", "...####...............###......",
            "...###.................##......",
        },
        rows(5, "..###.........................."),
        lower,
    });
}

// The bar's fork sits on an arm that rises from the lower right.
const Art BarG = barredG(join({
    rows(3, "..###......##############......"),
    {
        "..###...........####...........", "..###............####..........", "...###............####.........",
        "...###.............####........", "....####...........####........", ".....#####.......#####.........",
        ".......############............", ".........########..............",
    },
    rows(1, "..............................."),
}));

// The bar's fork on a straight stem that goes on below the bowl's end into
// a spur at the bottom right.
const Art SpurG = barredG(join({
    rows(3, "..###.......#################.."),
    rows(6, "..###.............####........."),
    rows(2, "...###............####........."),
    {
        "....####..........####.........", ".....#####......######.........", ".......##############.##.......",
        ".........########......###.....", "........................###....", ".........................###...",
    },
    rows(1, "..............................."),
}));

TEST(LettersYBDG, CapitalGForms) {
    struct Case {
        const char* name;
        Art art;
        int forks, ends;
        bool (*rule)();
    };
    const std::vector<Case> cases = {
        {"bow alone", OpenG, 0, 2, capitalGBow},
        {"bow and bar", BarG, 1, 3, capitalGBar},
        {"bow, bar and spur", SpurG, 2, 4, capitalGBarAndSpur},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(g.HoleCount, 0);
        ASSERT_EQ(g.ForkCount, c.forks);
        ASSERT_EQ(g.EndCount, c.ends);
        EXPECT_EQ(g.LetterSlots[GSlot], 2);
        EXPECT_TRUE(c.rule());
    }
}

// The open bow fires both c and G; the vote answers G.
TEST(LettersYBDG, CAndGTogetherAnswerG) {
    recogniseArt(OpenG);
    EXPECT_EQ(g.LetterSlots[CSlot], 2);
    EXPECT_EQ(g.LetterSlots[GSlot], 2);
    EXPECT_EQ(voteLetter(), 'G');
    EXPECT_EQ(g.candidateCount, 1);
    EXPECT_EQ(resultText(g.candidateLetters[0]), "Recoged: G");
}

// The bare bow is a G only while the open-side balance test answers 0, and,
// as its path is long on a short chord, only while its upper end lies at
// least 4 rows nearer the top than its lower end lies to the bottom (7 and
// 11 rows here).
TEST(LettersYBDG, CapitalGBowBounds) {
    recogniseArt(OpenG);
    ASSERT_EQ(g.EndPoints[0].y - g.BoxTop, 7);
    ASSERT_EQ(g.BoxBottom - g.EndPoints[1].y, 11);
    ASSERT_EQ(openSideBalanceTest(), 0);
    // No two-run row in the upper half: the balance test answers 1.
    for (int32_t k = 1; k <= g.ImageHeight / 2; ++k) g.RowRuns[k] = 1;
    ASSERT_EQ(openSideBalanceTest(), 1);
    EXPECT_EQ(recogniseCapitalG(), 0);

    // One row less between the lower end and the box bottom.
    recogniseArt(OpenG);
    g.BoxBottom -= 1;
    ASSERT_EQ(openSideBalanceTest(), 0);
    EXPECT_EQ(recogniseCapitalG(), 0);
    const PointXY upper = g.EndPoints[0];
    const PointXY lower = g.EndPoints[1];
    clearMarks(3);
    ASSERT_EQ(traceStroke(upper.y, upper.x, lower.y, lower.x), 0);
    EXPECT_EQ(classifyTrace(g.Unit), 15);
}

}  // namespace
