// The recognisers for E, f, F, g and H: each accepts a drawn glyph of its
// letter end to end in the skeleton forms drawn here (the serif forms built
// by small generators), refuses the shapes at the bounds of its tests, and
// the vote settles a glyph that both f and t accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

namespace {

using fixtures::Bound;
using fixtures::expectBounds;
using fixtures::join;
using fixtures::recogniseArt;
using fixtures::rows;

using Art = std::vector<std::string>;

// Ink the rows r0..r1 and columns c0..c1 of an art (both inclusive).
void fill(Art& art, int r0, int r1, int c0, int c1) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) art[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
}

// An E, or without the bottom arm an F, on a stem three columns wide; the
// arms are two rows thick. Serifs are slabs that stick out of the stem's
// ends, an upright slab at the middle arm's end, or a downward tip at the
// top arm's end.
struct Arms {
    bool bottomArm = true;  // false: an F, whose stem ends in a foot
    int topSerif = 0;       // columns the top arm reaches left of the stem
    int footLeft = 0;       // columns the bottom arm or the foot reaches left of the stem
    int footRight = 0;      // columns an F's foot reaches right of the stem
    int middleSerif = 0;    // rows the middle arm's upright end reaches above and below it
    int topTip = 0;         // rows the top arm's end turns down
    int width = 13;         // columns of the top and bottom arms from the stem's left edge
    int height = 20;
    int middleLength = 10;  // columns of the middle arm from the stem's left edge
};

Art armed(const Arms& a) {
    const int stem = 3;
    const int x0 = 1 + std::max(a.topSerif, a.footLeft);
    const int h = a.height;
    Art art(static_cast<size_t>(h + 2), std::string(static_cast<size_t>(x0 + a.width + 2 + a.footRight), '.'));
    fill(art, 1, h, x0, x0 + stem - 1);
    fill(art, 1, 2, x0 - a.topSerif, x0 + a.width - 1);
    fill(art, 3, 2 + a.topTip, x0 + a.width - 2, x0 + a.width - 1);
    const int m = h / 2;
    fill(art, m, m + 1, x0, x0 + a.middleLength - 1);
    fill(art, m - a.middleSerif, m + 1 + a.middleSerif, x0 + a.middleLength - 2, x0 + a.middleLength - 1);
    if (a.bottomArm)
        fill(art, h - 1, h, x0 - a.footLeft, x0 + a.width - 1);
    else
        fill(art, h - 1, h, x0 - a.footLeft, x0 + stem + a.footRight - 1);
    return art;
}

// An E (or an F) 42 rows high whose middle arm, two pixels thick, rises
// from the stem at row `fromRow` by `dy` rows over `dx` columns.
Art risingArm(bool bottomArm, int dx, int dy, int fromRow) {
    const int w = 14;
    const int h = 42;
    Art art(h + 2, std::string(w + 2, '.'));
    fill(art, 1, h, 1, 3);
    fill(art, 1, 2, 1, w);
    if (bottomArm) fill(art, h - 1, h, 1, w);
    const int n = std::max(dx, dy);
    for (int t = 0; t <= n; ++t) {
        const int c = 3 + (2 * t * dx + n) / (2 * n);
        const int r = fromRow - (2 * t * dy + n) / (2 * n);
        fill(art, r, r + 1, c, c);
    }
    return art;
}

// An H of two stems three columns wide and 20 rows high, `gap` columns
// apart, joined by a two-row crossbar above the middle; a two-row slab
// serif reaches three columns out on both sides of each stem end named.
struct Serifs {
    bool topLeft, topRight, footLeft, footRight;
};

Art serifH(Serifs s, int gap) {
    const int stem = 3;
    const int out = 3;
    const int h = 20;
    const int lx = 1 + out;
    const int rx = lx + stem + gap;
    Art art(h + 2, std::string(static_cast<size_t>(rx + stem + out + 2), '.'));
    fill(art, 1, h, lx, lx + stem - 1);
    fill(art, 1, h, rx, rx + stem - 1);
    if (s.topLeft) fill(art, 1, 2, lx - out, lx + stem + out - 1);
    if (s.topRight) fill(art, 1, 2, rx - out, rx + stem + out - 1);
    if (s.footLeft) fill(art, h - 1, h, lx - out, lx + stem + out - 1);
    if (s.footRight) fill(art, h - 1, h, rx - out, rx + stem + out - 1);
    fill(art, h / 2, h / 2 + 1, lx, rx + stem - 1);
    return art;
}

// An H whose crossbar steps up by one row half way across the `gap`
// columns between the stems.
Art steppedCrossbarH(int gap) {
    const int half = gap / 2;
    const std::string stems = ".###" + std::string(static_cast<size_t>(gap), '.') + "###.";
    const std::string blank(stems.size(), '.');
    return join({rows(1, blank), rows(7, stems),
                 {".###" + std::string(static_cast<size_t>(half), '.') + std::string(static_cast<size_t>(gap - half + 3), '#') + ".",
                  "." + std::string(static_cast<size_t>(gap + 6), '#') + ".",
                  "." + std::string(static_cast<size_t>(3 + half), '#') + std::string(static_cast<size_t>(gap - half), '.') + "###."},
                 rows(6, stems), rows(1, blank)});
}

// An H 30 rows high, stems three columns wide `gap` columns apart, a slab
// serif on the left stem's top; `rightSerifs` adds slabs on the right stem's
// top and the left foot. Above the crossbar the right stem may lean out to
// the right (one column every `leanRows` rows up, 0: upright); below it, from
// `kickFrom` rows under the crossbar, its foot may kick left three columns a
// row, at most six (0: upright).
Art leaningH(int gap, bool rightSerifs, int leanRows, int kickFrom) {
    const int stem = 3;
    const int out = 3;
    const int h = 30;
    const int lx = 1 + out;
    const int rx = lx + stem + gap;
    const int lean = leanRows > 0 ? (h / 2 - 1) / leanRows : 0;
    Art art(h + 2, std::string(static_cast<size_t>(rx + stem + std::max(out, lean) + 2), '.'));
    fill(art, 1, h, lx, lx + stem - 1);
    fill(art, 1, 2, lx - out, lx + stem + out - 1);
    if (rightSerifs) {
        fill(art, 1, 2, rx - out, rx + stem + out - 1);
        fill(art, h - 1, h, lx - out, lx + stem + out - 1);
    }
    fill(art, h / 2, h / 2 + 1, lx, rx + stem - 1);
    for (int r = 1; r <= h; ++r) {
        int k = 0;
        if (r < h / 2 && leanRows > 0) k = (h / 2 - r) / leanRows;
        if (r > h / 2 + 1 && kickFrom > 0) k = -std::min(6, 3 * std::max(0, r - h / 2 - 1 - kickFrom));
        fill(art, r, r, rx + k, rx + k + stem - 1);
    }
    return art;
}

// An f with its hook, the bar to the right only, the stem ending on the
// bottom row.
const Art HookedF = join({{"..............", "......#######.", ".....########.", "....####......"},
                          rows(3, "....###......."), rows(2, "....#########."), rows(13, "....###......."),
                          rows(1, "..............")});

// An f whose bar sticks out to the left only, shorter than half the stem
// below it; and the same with the bar one column longer.
Art leftBarF(const std::string& bar) {
    return join({{"...............", "........######.", ".......#######."}, rows(5, "......###......"),
                 rows(2, bar), rows(13, "......###......"), rows(1, "...............")});
}

// A narrow f whose short hook and bar are pruned from the skeleton: two
// ends, no fork.
const Art PrunedBarF = join({rows(1, ".............."), rows(2, ".....######..."), rows(4, ".....###......"),
                             rows(2, ".....######..."), rows(18, ".....###......"), rows(1, "..............")});

// A stem whose top leans right, crossed by a bar after `upright` more rows,
// `below` rows of stem under the bar and a foot that turns right: a t as
// much as an f.
Art leaningCrossedStem(int upright, int below) {
    return join({{".............", ".......###...", ".......###...", "......###....", "......###....",
                  ".....###.....", ".....###....."},
                 rows(upright, "....###......"), rows(2, "############."), rows(below, "....###......"),
                 {"....####.....", ".....#######.", "......######.", "............."}});
}

// A single-storey g: the bowl, the tail leaving it on the right and turning
// left at the bottom.
const Art SingleStoreyG = {
    "................", "....#######.###.", "...############.", "..####.....####.", "..###.......###.",
    "..###.......###.", "..###.......###.", "..###.......###.", "..###.......###.", "..####.....####.",
    "...############.", "....#######.###.", "............###.", "............###.", "...........####.",
    "..####....####..", "..###########...", "....#######.....", "................",
};

// A g with an ear on the bowl and a tail that loops round under it and
// ends on the left, short of closing a second hole.
const Art OpenLoopG = {
    "....................", "..............####..", ".....#######.####...", "....###########.....",
    "...####.....####....", "...###.......###....", "...###.......###....", "...###.......###....",
    "...####.....####....", "....###########.....", ".....######.........", "....###.............",
    "...###..............", "...#############....", "....##############..", "...............####.",
    "................###.", ".....###........###.", "...####.........###.", "...###..........###.",
    "..###..........####.", "..####.......#####..", "...##############...", ".....##########.....",
    "....................",
};

struct GlyphCase {
    const char* name;
    Art art;
    int32_t E, f, F, g, H;  // what each recogniser answers
};

}  // namespace

TEST(LettersEfFgH, EachGlyphIsTakenByItsOwnRecognisers) {
    const std::vector<GlyphCase> cases = {
        {"E: plain", armed({}), 2, 0, 0, 0, 0},
        {"E: plain, the top arm's end turned down", armed({.topTip = 5, .height = 24, .middleLength = 8}), 2, 0,
         0, 0, 0},
        {"E: foot serif", armed({.footLeft = 3}), 2, 0, 0, 0, 0},
        {"E: top serif", armed({.topSerif = 3}), 2, 0, 0, 0, 0},
        {"E: upright middle serif", armed({.middleSerif = 4, .height = 24}), 2, 0, 0, 0, 0},
        {"E: middle and foot serifs", armed({.footLeft = 4, .middleSerif = 4, .height = 24}), 2, 0, 0, 0, 0},
        {"E: top and middle serifs", armed({.topSerif = 4, .middleSerif = 4, .height = 24}), 2, 0, 0, 0, 0},
        // A plain F is also the hooked f with its bar to the right.
        {"F: plain", armed({.bottomArm = false}), 0, 2, 2, 0, 0},
        {"F: foot serif", armed({.bottomArm = false, .footLeft = 3, .footRight = 3, .middleSerif = 3}), 0, 0, 2,
         0, 0},
        {"F: top serif", armed({.bottomArm = false, .topSerif = 3}), 0, 0, 2, 0, 0},
        {"F: upright middle serif", armed({.bottomArm = false, .middleSerif = 4, .height = 24}), 0, 0, 2, 0, 0},
        {"F: top and foot serifs", armed({.bottomArm = false, .topSerif = 3, .footLeft = 3, .footRight = 3}), 0,
         0, 2, 0, 0},
        {"F: middle and foot serifs",
         armed({.bottomArm = false, .footLeft = 4, .footRight = 4, .middleSerif = 4, .height = 24}), 0, 0, 2, 0,
         0},
        {"F: top and middle serifs", armed({.bottomArm = false, .topSerif = 4, .middleSerif = 4, .height = 24}),
         0, 0, 2, 0, 0},
        {"f: hook, bar to the right, stem to the bottom", HookedF, 0, 2, 0, 0, 0},
        {"f: bar to the left", leftBarF(".#########....."), 0, 2, 0, 0, 0},
        // The bar's trace (7 points) is longer than half the stem's (12).
        {"f: bar to the left, longer than half the stem", leftBarF("##########....."), 0, 0, 0, 0, 0},
        {"f: hook and bar pruned from the skeleton", PrunedBarF, 0, 2, 0, 0, 0},
        {"f: bar to the right, foot serif to the left",
         armed({.bottomArm = false, .footLeft = 3, .topTip = 3}), 0, 2, 0, 0, 0},
        {"f: bar to the right, foot serif both ways",
         armed({.bottomArm = false, .footLeft = 3, .footRight = 3, .middleSerif = 2}), 0, 2, 2, 0, 0},
        {"f: crossed bar, foot turning right", leaningCrossedStem(1, 10), 0, 2, 0, 0, 0},
        {"g: single storey", SingleStoreyG, 0, 0, 0, 2, 0},
        {"g: ear and a tail looping short of a second hole", OpenLoopG, 0, 0, 0, 2, 0},
        {"H: plain", serifH({false, false, false, false}, 9), 0, 0, 0, 0, 2},
        {"H: serif on the right top", serifH({false, true, false, false}, 9), 0, 0, 0, 0, 2},
        {"H: serifs on both tops", serifH({true, true, false, false}, 13), 0, 0, 0, 0, 2},
        {"H: serifs on the right stem's ends", serifH({false, true, false, true}, 9), 0, 0, 0, 0, 2},
        {"H: serifs on the right top and both feet", serifH({false, true, true, true}, 9), 0, 0, 0, 0, 2},
        {"H: serif on the left top, the right stem leaning out above the crossbar", leaningH(7, false, 2, 0), 0,
         0, 0, 0, 2},
        {"H: serifs on both tops and the left foot, the bare right foot kicking left", leaningH(13, true, 0, 10),
         0, 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(recogniseCapitalE(), c.E);
        EXPECT_EQ(recogniseF(), c.f);
        EXPECT_EQ(recogniseCapitalF(), c.F);
        EXPECT_EQ(recogniseG(), c.g);
        EXPECT_EQ(recogniseCapitalH(), c.H);
    }
}

// A middle arm or crossbar drawn at exactly the bound of its flatness test:
// the slope is stored as a float just above 4/5, 3/5 or 1/5, so the arm is
// not flat enough; one row less, or one column more, and it is.
TEST(LettersEfFgH, FlatnessBoundsMeetTheStoredSlope) {
    struct Slope {
        const char* name;
        Art art;
        int32_t (*recognise)();
        int32_t answer;
    };
    const std::vector<Slope> cases = {
        {"E: middle arm 7 rows over 10 columns", risingArm(true, 10, 7, 27), recogniseCapitalE, 2},
        {"E: middle arm 8 rows over 10 columns", risingArm(true, 10, 8, 27), recogniseCapitalE, 0},
        {"F: middle arm 5 rows over 9 columns", risingArm(false, 9, 5, 22), recogniseCapitalF, 2},
        // The skeleton's arm ends 6 rows above the fork, 10 columns right.
        {"F: middle arm 6 rows over 10 columns", risingArm(false, 10, 6, 22), recogniseCapitalF, 0},
        {"H: crossbar stepping a row over 6 columns", steppedCrossbarH(6), recogniseCapitalH, 2},
        {"H: crossbar stepping a row over 5 columns", steppedCrossbarH(5), recogniseCapitalH, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(c.recognise(), c.answer);
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first value keeps the glyph accepted, the second refuses it.
TEST(LettersEfFgH, BoundsOfTheGates) {
    const std::vector<Bound> bounds = {
        {"E: no hole", armed({}), recogniseCapitalE, [] {}, [] { g.HoleCount = 1; }},
        {"F: no hole", armed({.bottomArm = false, .topTip = 3}), recogniseCapitalF, [] {},
         [] { g.HoleCount = 1; }},
        {"H: no hole", serifH({false, false, false, false}, 9), recogniseCapitalH, [] {},
         [] { g.HoleCount = 1; }},
        {"f: no hole", HookedF, recogniseF, [] {}, [] { g.HoleCount = 1; }},
        // Two nearly full columns in the right third of an image wider than
        // 24 columns; the image here is 9 wide, the height 21.
        {"f: two full right columns refuse only past 24 columns", HookedF, recogniseF,
         [] {
             g.ImageWidth = 24;
             g.ColumnInk[22] = g.ColumnInk[23] = 19;
         },
         [] {
             g.ImageWidth = 25;
             g.ColumnInk[23] = g.ColumnInk[24] = 19;
         }},
        {"f: one full right column, the other just short", HookedF, recogniseF,
         [] {
             g.ImageWidth = 25;
             g.ColumnInk[17] = 19;
             g.ColumnInk[24] = 18;
         },
         [] {
             g.ImageWidth = 25;
             g.ColumnInk[16] = 19;  // column 17 = 2W/3 + 1
             g.ColumnInk[24] = 19;
         }},
        // The hook's end lies on row BoxTop.
        {"f: hook end on the first two skeleton rows", HookedF, recogniseF, [] { g.BoxTop -= 1; },
         [] { g.BoxTop -= 2; }},
        {"f: a skeleton without forks needs no stray dot", PrunedBarF, recogniseF, [] {},
         [] { g.IsolatedCount = 1; }},
        // The two forks of the crossed bar lie at (7, 9) and (6, 10).
        {"f: the crossing's forks within 2 pixels across", leaningCrossedStem(1, 10), recogniseF,
         [] { g.ForkPoints[1] = PointXY{9, 11}; }, [] { g.ForkPoints[1] = PointXY{10, 11}; }},
        {"f: the crossing's forks within 2 pixels down", leaningCrossedStem(1, 10), recogniseF,
         [] { g.ForkPoints[1] = PointXY{5, 11}; }, [] { g.ForkPoints[1] = PointXY{5, 12}; }},
        // Bowl area 57 on a box of 12 x 15: as a box 10 wide, 33 is exactly
        // 22 % of it (in double; as a float the ratio falls short).
        {"g: bowl at least 22 % of the box", SingleStoreyG, recogniseG,
         [] {
             g.BoxWidth = 10;
             g.Holes[0].area = 33;
         },
         [] {
             g.BoxWidth = 10;
             g.Holes[0].area = 32;
         }},
        // The tail ends on row 15, two units of 2 rows above row 19.
        {"g: tail ends within two units of the bottom", SingleStoreyG, recogniseG, [] { g.BoxBottom = 19; },
         [] { g.BoxBottom = 20; }},
    };
    expectBounds(bounds);
}

// E, F and H always have two more ends than forks; any other pattern is
// refused before a stroke is traced.
TEST(LettersEfFgH, OtherPatternsAreRefusedWithoutATrace) {
    struct Pattern {
        const char* name;
        Art art;
        int32_t (*recognise)();
        int32_t forks, ends;
    };
    const std::vector<Pattern> cases = {
        {"E: one fork, four ends", armed({}), recogniseCapitalE, 1, 4},
        {"E: five forks, seven ends", armed({}), recogniseCapitalE, 5, 7},
        {"F: one fork, four ends", armed({.bottomArm = false, .topTip = 3}), recogniseCapitalF, 1, 4},
        {"F: two forks, five ends", armed({.bottomArm = false, .topTip = 3}), recogniseCapitalF, 2, 5},
        {"H: two forks, three ends", serifH({false, false, false, false}, 9), recogniseCapitalH, 2, 3},
        {"H: one fork, three ends", serifH({false, false, false, false}, 9), recogniseCapitalH, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        ASSERT_EQ(c.recognise(), 2);
        g.ForkCount = c.forks;
        g.EndCount = c.ends;
        g.TraceCount = -1;
        EXPECT_EQ(c.recognise(), 0);
        EXPECT_EQ(g.TraceCount, -1);
    }
}

// A stem with a leaning top and a crossed bar is accepted both as f and as
// t; the vote counts the right-half columns in which two ink runs of the
// upper half end over three empty rows: with three such columns (the top
// of the stem stands well clear of the bar) it is an f, with two a t.
TEST(LettersEfFgH, TheVoteSettlesFAgainstTByTheUpperRightColumns) {
    struct Pair {
        const char* name;
        Art art;
        char answer;
    };
    const std::vector<Pair> cases = {
        {"bar right under the leaning top", leaningCrossedStem(1, 10), 't'},
        {"bar three rows under the leaning top", leaningCrossedStem(3, 16), 'f'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_NE(g.LetterSlots['f' - 'a'], 0);
        EXPECT_NE(g.LetterSlots['t' - 'a'], 0);
        ASSERT_EQ(g.candidateCount, 1);
        EXPECT_EQ(g.candidateLetters[0], c.answer);
    }
}
