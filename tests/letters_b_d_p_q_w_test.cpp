// The recognisers for b, d, p, q and w: each accepts drawn glyphs of its
// letter end to end, and refuses the shapes at the bounds of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

int32_t narrowBowlTest();

namespace {

using fixtures::Bound;
using fixtures::expectBounds;
using fixtures::recogniseArt;

using Art = std::vector<std::string>;

Art mirrored(Art art) {
    for (auto& row : art) std::reverse(row.begin(), row.end());
    return art;
}

// A b: a stem on the left, `above` rows of it over a bowl on the right, and
// `foot` rows of it below the bowl (none: the bowl closes on the stem's end).
Art stemAndBowl(int above, int foot) {
    const std::string blank(20, '.');
    const auto row = [](const std::string& ink) { return ink + std::string(20 - ink.size(), '.'); };
    Art art{blank};
    for (int i = 0; i < above; ++i) art.push_back(row("..###"));
    art.push_back(row("..###..########"));
    art.push_back(row("..#############"));
    art.push_back(row("..#####......####"));
    for (int i = 0; i < 8; ++i) art.push_back(row("..###..........###"));
    art.push_back(row("..#####......####"));
    if (foot > 0) {
        art.push_back(row("..#############"));
        art.push_back(row("..###..########"));
        for (int i = 0; i < foot; ++i) art.push_back(row("..###"));
    } else {
        art.push_back(row("...############"));
        art.push_back(row(".....#########"));
    }
    art.push_back(blank);
    return art;
}

const Art FootedB = stemAndBowl(10, 5);
const Art FootlessB = stemAndBowl(10, 0);
const Art FootedD = mirrored(FootedB);
const Art FootlessD = mirrored(FootlessB);

// A p: a bowl at the top right of a stem, `below` rows of the stem under
// the bowl, the stem plain or with a serif pointing left from its top and a
// serif across its foot.
Art bowlAndStem(bool topSerif, bool footSerif, int below) {
    const auto row = [](const std::string& ink) { return ink + std::string(22 - ink.size(), '.'); };
    Art art{row("")};
    art.push_back(row(topSerif ? ".#######" : ".....###"));
    art.push_back(row(topSerif ? ".#######..########" : ".....###..########"));
    art.push_back(row(".....################"));
    art.push_back(row(".....#####.......####"));
    for (int i = 0; i < 8; ++i) art.push_back(row(".....###...........###"));
    art.push_back(row(".....#####.......####"));
    art.push_back(row(".....################"));
    art.push_back(row(".....###..#########"));
    for (int i = 0; i < below; ++i) art.push_back(row(".....###"));
    for (int i = 0; i < 2; ++i) art.push_back(row(footSerif ? ".############" : ".....###"));
    art.push_back(row(""));
    return art;
}

const Art PlainP = bowlAndStem(false, false, 10);
const Art TopSerifP = bowlAndStem(true, false, 10);
const Art FootSerifP = bowlAndStem(false, true, 10);
const Art TwoSerifP = bowlAndStem(true, true, 10);

// A q is a p turned left to right, with a shorter stem.
const Art PlainQ = mirrored(bowlAndStem(false, false, 4));
const Art TopSerifQ = mirrored(bowlAndStem(true, false, 4));
const Art FootSerifQ = mirrored(bowlAndStem(false, true, 4));
const Art TwoSerifQ = mirrored(bowlAndStem(true, true, 4));

// A q whose stem splits at the top: its own end, and a prong rising to the
// right; the bowl joins the stem above the prong.
const Art SplitTopQ = {
    "...............................", "....................###........", "....................###........",
    "....................###........", "........########....###.....###", "......###......###..###....###.",
    ".....##..........##.###...###..", "....##............#####..###...", "...##..............####.###....",
    "...##..............#######.....", "..##................#####......", "..##................###........",
    "..##................###........", "..##................###........", "..##................###........",
    "..##................###........", "..##................###........", "...##..............####........",
    "...##..............####........", "....##............#####........", ".....##..........##.###........",
    "......###......###..###........", "........########....###........", "....................###........",
    "....................###........", "....................###........", "....................###........",
    "....................###........", "....................###........", "....................###........",
    "....................###........", "....................###........", "....................###........",
    "....................###........", "...............................",
};

// The two ends of a stroke drawn by drawStroke: the upper and the lower.
struct StrokeEnds {
    PointXY upper, lower;
};

// Draws a skeleton straight into the raster, lets the skeleton box cover
// the whole drawing and sets every unit to 2. The caller sets the holes,
// forks and ends it needs.
void drawSkeleton(const Art& skeleton) {
    fixtures::drawFramed(skeleton);
    g.BoxTop = 1;
    g.BoxLeft = 1;
    g.BoxBottom = g.ImageHeight;
    g.BoxRight = g.ImageWidth;
    g.BoxHeight = g.ImageHeight;
    g.BoxWidth = g.ImageWidth;
    g.Unit = g.UnitHeight = g.UnitWidth = 2;
}

// Draws one skeleton stroke (no other ink) from row `top` and column `left`
// of a canvas of the given size, as drawSkeleton does, and finds the
// stroke's two ends (its pixels with one ink neighbour).
StrokeEnds drawStroke(const Art& stroke, int top, int left, int height, int width) {
    Art canvas(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (size_t r = 0; r < stroke.size(); ++r)
        for (size_t c = 0; c < stroke[r].size(); ++c)
            if (stroke[r][c] == '#') canvas[static_cast<size_t>(top - 1) + r][static_cast<size_t>(left - 1) + c] = '#';
    drawSkeleton(canvas);

    std::vector<PointXY> ends;
    for (int r = 1; r <= height; ++r)
        for (int c = 1; c <= width; ++c) {
            if (g.WorkRaster[r][c] != 1) continue;
            int neighbours = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if ((dr != 0 || dc != 0) && g.WorkRaster[r + dr][c + dc] == 1) ++neighbours;
            if (neighbours == 1) ends.push_back(PointXY{c, r});
        }
    EXPECT_EQ(ends.size(), 2u);
    return ends.size() == 2 ? StrokeEnds{ends[0], ends[1]} : StrokeEnds{};
}

// Stems from the top row down to where a d's bowl leaves them, bowing to
// the right, with their trace length over chord length and their chord
// slope (rows over columns).
const Art StemRatio6to5Slope9to5 = {
    "###......", "...#.....", "....#....", ".....#...", "......#..", "......#..",
    "......#..", "......#..", "......#..", ".....#...",
};
const Art StemRatio14to11Slope2 = {
    "####.....", "....#....", ".....#...", "......#..", "......#..", "......#..",
    "......#..", "......#..", "......#..", "......#..", ".....#...",
};
const Art StemRatio1Slope9to5 = {
    "#........", ".#.......", "..#......", "..#......", "...#.....",
    "...#.....", "....#....", "....#....", ".....#...", ".....#...",
};

// The w of the telling rule: the middle apex splits at the top into two
// ends (upper fork), and the outer strokes bow down into the lower fork
// that also ends the middle stem.
const Art SplitApexW = {
    "..................................", "..#........#..........#........#..", ".###......###........###......###.",
    ".###.......###......###.......###.", ".###........###....###........###.", ".###.........###..###.........###.",
    ".###..........######..........###.", "..##..........######..........##..", "..##...........####...........##..",
    "..##............##............##..", "..##............##............##..", "..###...........##...........###..",
    "..###...........##...........###..", "...##...........##...........##...", "...###..........##..........###...",
    "...###..........##..........###...", "....###.........##.........###....", "....###.........##.........###....",
    ".....###........##........###.....", "......###.......##.......###......", ".......####.....##.....####.......",
    "........#####...##...#####........", ".........################.........", "...........############...........",
    "...............####...............", "..................................",
};

// A plain zigzag from corner to corner: one stroke, no fork.
const Art ZigzagW = {
    "......................................", "..#................................#..", ".###..............................###.",
    "..##..............##..............##..", "..###.............##.............###..", "..###............####............###..",
    "...##............####............##...", "...###..........######..........###...", "....##..........##..##..........##....",
    "....###........###..###........###....", "....###........##....##........###....", ".....##.......###....###.......##.....",
    ".....###......###....###......###.....", "......##.....###......###.....##......", "......###....###......###....###......",
    "......###...###........###...###......", ".......##...###........###...##.......", ".......###..##..........##..###.......",
    "........##.###..........###.##........", "........#####............#####........", "........#####............#####........",
    ".........###..............###.........", ".........###..............###.........", "..........#................#..........",
    "......................................",
};

// A round w whose outer strokes curl in at the top: one stroke whose ends
// lie in the second and fourth fifths of the top row.
const Art RoundW = {
    "..................................", "........####..........####........", ".....########........########.....",
    "....########..........########....", "...###......................###...", "..###........................###..",
    "..##..........................##..", ".###............##............###.", ".###..........######..........###.",
    ".##..........########..........##.", ".##..........###..###..........##.", ".##.........###....###.........##.",
    ".##.........##......##.........##.", ".##........###......###........##.", ".##........##........##........##.",
    ".###.......##........##.......###.", ".###......###........###......###.", ".###......##..........##......###.",
    "..##.....###..........###.....##..", "..##....###............###....##..", "..##..####..............####..##..",
    "..#######................#######..", "...#####..................#####...", "..................................",
};

// A w whose left half closes into a hole: one fork at the middle apex, one
// end at the top right.
const Art HoleOneForkW = {
    "......................................", "..#................................#..", ".####.............................###.",
    "..#####...........................##..", "..#######........................###..", "..#########......................###..",
    "...##..#####.....................##...", "...###...#####..................###...", "....##.....#####................##....",
    "....###......#####.............###....", "....###........#####...........###....", ".....##.........#####..........##.....",
    ".....###.........####.........###.....", "......##........######........##......", "......###......###..###......###......",
    "......###.....###....###.....###......", ".......##.....###....###.....##.......", ".......###...###......###...###.......",
    "........##..###........###..##........", "........######..........######........", "........######..........######........",
    ".........####............####.........", ".........###..............###.........", "..........#................#..........",
    "......................................",
};

// The same with the hole closed along the top to a second fork, from which
// a short stroke rises to an end right of the middle.
const Art HoleTwoForksW = {
    ".......................###............", ".....................#####.........#..", "..................######..........###.",
    "............##########............##..", ".......#############.............###..", "..#############...##.............###..",
    ".########.........##.............##...", "..##..............##............###...", "..###.............##............##....",
    "...##.............##...........###....", "...###............##...........###....", "....##............##...........##.....",
    "....###..........####.........###.....", ".....##..........####.........##......", ".....###........######.......###......",
    "......##.......###..###......###......", "......###.....###....###.....##.......", ".......##....###......###...###.......",
    ".......###..###........###..##........", "........##.####........#######........", "........######..........######........",
    ".........####............####.........", ".........###..............###.........", "..........#................#..........",
    "......................................",
};

// A w under a bar across its tops, with feet: two holes of equal area, six
// forks and four ends.
const Art TwoHolesW = {
    ".............................................", ".###.....................................###.", ".####...................................####.",
    "...####...............................####...", "....#####################################....", ".....###################################.....",
    ".......###############################.......", ".......###...........###...........###.......", ".......###...........###...........###.......",
    "........##...........###...........##........", "........###.........#####.........###........", ".........##........###.###........##.........",
    ".........###......####.####......###.........", ".........###......###...###......###.........", "..........##.....###.....###.....##..........",
    "..........###...###.......###...###..........", "...........##..###.........###..##...........", "...........#######.........#######...........",
    "...........######...........######...........", "............####.............####............", "............###...............###............",
    "............###...............###............", "............###...............###............", "............###...............###............",
    "............###...............###............", "............###...............###............", "............###...............###............",
    "............###...............###............", ".............#.................#.............", ".............................................",
};

// A w with a foot below its left bottom vertex: one fork, three ends; the
// long stroke from the top right to the fork has no shape code (999).
const Art FootedVertexW = {
    "......................................", "..#................................#..", ".###..............................###.",
    "..##..............................##..", "..###............................###..", "...##..............##............###..",
    "...###.............##............##...", "....##............####..........###...", "....###..........######.........##....",
    ".....###.........######........###....", ".....###........###..###.......##.....", "......###.......###..###......###.....",
    "......###......###....###.....###.....", ".......###.....##......##.....##......", ".......###....###......###...###......",
    "........###..###........###..##.......", ".........##..###........###.###.......", ".........######..........######.......",
    "..........#####..........#####........", "..........####............####........", "...........##..............##.........",
    "...........##..............##.........", "...........##.........................", "...........##.........................",
    "...........##.........................", "...........##.........................", "...........##.........................",
    "...........##.........................", "...........##.........................", "......................................",
};
struct GlyphCase {
    const char* name;
    Art art;
    int32_t b, d, p, q, w;  // what each recogniser answers
};

}  // namespace

TEST(LettersBDPQW, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    const std::vector<GlyphCase> cases = {
        {"b: stem, bowl and foot", FootedB, 2, 0, 0, 0, 0},
        {"b: stem ending in the bowl", FootlessB, 2, 0, 0, 0, 0},
        {"d: stem, bowl and foot", FootedD, 0, 2, 0, 0, 0},
        {"d: stem ending in the bowl", FootlessD, 0, 2, 0, 0, 0},
        {"p: plain stem", PlainP, 0, 0, 2, 0, 0},
        {"p: serif at the top of the stem", TopSerifP, 0, 0, 2, 0, 0},
        {"p: serif across the foot", FootSerifP, 0, 0, 2, 0, 0},
        {"p: both serifs", TwoSerifP, 0, 0, 2, 0, 0},
        {"q: plain stem", PlainQ, 0, 0, 0, 2, 0},
        {"q: serif at the top of the stem", TopSerifQ, 0, 0, 0, 2, 0},
        {"q: serif across the foot", FootSerifQ, 0, 0, 0, 2, 0},
        {"q: both serifs", TwoSerifQ, 0, 0, 0, 2, 0},
        {"q: stem split at the top", SplitTopQ, 0, 0, 0, 2, 0},
        {"w: apex split at the top, outer strokes into the lower fork", SplitApexW, 0, 0, 0, 0, 2},
        {"w: zigzag from corner to corner", ZigzagW, 0, 0, 0, 0, 2},
        {"w: round, the ends curled in", RoundW, 0, 0, 0, 0, 2},
        {"w: left half closed into a hole", HoleOneForkW, 0, 0, 0, 0, 2},
        {"w: left half closed into a hole with a second fork", HoleTwoForksW, 0, 0, 0, 0, 2},
        {"w: two holes under a bar", TwoHolesW, 0, 0, 0, 0, 2},
        {"w: foot below the left bottom vertex", FootedVertexW, 0, 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(recogniseB(), c.b);
        EXPECT_EQ(recogniseD(), c.d);
        EXPECT_EQ(recogniseP(), c.p);
        EXPECT_EQ(recogniseQ(), c.q);
        EXPECT_EQ(recogniseW(), c.w);
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersBDPQW, BoundsOfTheGates) {
    const std::vector<Bound> bounds = {
        {"b: no row of the top fifth inked in more than W - 3 columns", FootedB, recogniseB,
         [] { g.RowInk[g.ImageHeight / 5 - 1] = static_cast<int16_t>(g.ImageWidth - 3); },
         [] { g.RowInk[g.ImageHeight / 5 - 1] = static_cast<int16_t>(g.ImageWidth - 2); }},
        // The bowl's bottom moves to the box bottom, to keep its centre low.
        {"b: the bowl starts a unit below the skeleton top", FootedB, recogniseB,
         [] {
             g.Holes[0].top = static_cast<int16_t>(g.BoxTop + g.UnitHeight);
             g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom);
         },
         [] {
             g.Holes[0].top = static_cast<int16_t>(g.BoxTop + g.UnitHeight - 1);
             g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom);
         }},
        // 70 / (14 x 25) is a fifth exactly.
        {"b: the bowl covers a fifth of the box", FootedB, recogniseB,
         [] { g.Holes[0].area = static_cast<int16_t>(g.BoxWidth * g.BoxHeight / 5); },
         [] { g.Holes[0].area = static_cast<int16_t>(g.BoxWidth * g.BoxHeight / 5 - 1); }},
        {"b: the stem's top within a row of the skeleton top", FootlessB, recogniseB,
         [] { g.BoxTop = g.EndPoints[0].y - 1; }, [] { g.BoxTop = g.EndPoints[0].y - 2; }},
        // The foot, from its end up to the lower fork, is six points long;
        // the straight strokes keep their shape code whatever the unit.
        {"b: a foot of at most three units", FootedB, recogniseB, [] { g.Unit = 2; }, [] { g.Unit = 1; }},
        {"d: a foot of at most three units", FootedD, recogniseD, [] { g.Unit = 2; }, [] { g.Unit = 1; }},
        {"d: the bowl reaches the left quarter", FootedD, recogniseD,
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + g.BoxWidth / 4); },
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + g.BoxWidth / 4 + 1); }},
        {"d: the bowl reaches the right third", FootlessD, recogniseD,
         [] { g.Holes[0].right = static_cast<int16_t>(g.BoxRight - g.BoxWidth / 3); },
         [] { g.Holes[0].right = static_cast<int16_t>(g.BoxRight - g.BoxWidth / 3 - 1); }},
        {"p: the bowl ends a sixth of the box above its bottom", PlainP, recogniseP,
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 6); },
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 6 + 1); }},
        // 15 x 23 = 345 pixels; 0.17 of them is 58.65.
        {"p: the bowl covers 0.17 of the box", PlainP, recogniseP, [] { g.Holes[0].area = 59; },
         [] { g.Holes[0].area = 58; }},
        {"p: the plain stem's bowl reaches the second skeleton row", PlainP, recogniseP,
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + 1); },
         [] { g.Holes[0].top = static_cast<int16_t>(g.BoxTop + 2); }},
        // Two columns of the right third whose skeleton ends four times make
        // narrowBowlTest answer 1; it is asked only of glyphs more than
        // twice as high as wide.
        {"p: a narrow bowl is looked for above an aspect ratio of 2", PlainP, recogniseP,
         [] {
             g.SkeletonColumnEnds[g.BoxRight - 1] = g.SkeletonColumnEnds[g.BoxRight - 2] = 4;
             g.AspectRatio = 2.0f;
         },
         [] {
             g.SkeletonColumnEnds[g.BoxRight - 1] = g.SkeletonColumnEnds[g.BoxRight - 2] = 4;
             g.AspectRatio = std::nextafter(2.0f, 3.0f);
         }},
        {"q: the bowl touches the box's left side", PlainQ, recogniseQ,
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + 1); },
         [] { g.Holes[0].left = static_cast<int16_t>(g.BoxLeft + 2); }},
        {"q: the bowl ends a quarter of the box above its bottom", PlainQ, recogniseQ,
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 4); },
         [] { g.Holes[0].bottom = static_cast<int16_t>(g.BoxBottom - g.BoxHeight / 4 + 1); }},
        {"q: the plain stem's foot on the bottom skeleton row", PlainQ, recogniseQ,
         [] { g.BoxBottom = g.EndPoints[0].y; }, [] { g.BoxBottom = g.EndPoints[0].y + 1; }},
        // 32 x 20 = 640 pixels; 0.08 of them is 51.2.
        {"w: the hole covers 0.08 of the box", HoleOneForkW, recogniseW, [] { g.Holes[0].area = 52; },
         [] { g.Holes[0].area = 51; }},
        // 42 x 24 = 1008 pixels; 0.08 of them is 80.64. Only the second
        // (smaller) hole is measured.
        {"w: the second of two holes covers 0.08 of the box", TwoHolesW, recogniseW,
         [] { g.Holes[0].area = 10; }, [] { g.Holes[1].area = 80; }},
    };
    expectBounds(bounds);
}

// A d whose stem ends in the bowl takes a stem that is nearly as short as
// its chord, or else a steep one. The stem is drawn right of the box's left
// third, its lower end (the fork) right of the box's middle; the bowl's
// numbers are set to pass the gate.
TEST(LettersBDPQW, DStemShortOrSteep) {
    struct Stem {
        const char* name;
        Art stroke;
        bool mirror;
        int32_t unit;
        int32_t answer;
    };
    const std::vector<Stem> cases = {
        // 12 / 10 and 9 / 5 are stored as 1.20000005 and 1.79999995.
        {"ratio 6/5, slope 9/5", StemRatio6to5Slope9to5, false, 2, 0},
        {"ratio 14/11, slope 2", StemRatio14to11Slope2, false, 2, 2},
        {"ratio 1, slope 9/5", StemRatio1Slope9to5, false, 2, 2},
        // With a unit of 1 the stem is a bow (code 1): kept while its lower
        // end lies right of its upper one, refused when it lies left.
        {"bowed, lower end on the right", StemRatio14to11Slope2, false, 1, 2},
        {"bowed, lower end on the left", StemRatio14to11Slope2, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeEnds ends = drawStroke(c.mirror ? mirrored(c.stroke) : c.stroke, 1, 7, 30, 15);
        g.Unit = c.unit;
        g.HoleCount = 1;
        g.Holes[0] = HoleRecord{12, 29, 2, 14, 6, 200};
        g.ForkCount = 1;
        g.EndCount = 1;
        g.EndPoints[0] = ends.upper;
        g.ForkPoints[0] = ends.lower;
        EXPECT_EQ(recogniseD(), c.answer);
    }
}

// narrowBowlTest on hand-set profiles of a 40 x 20 image whose skeleton box
// spans raster columns 1 .. 17: the right-third columns are 1 + 34/3 = 12 ..
// 16, and the
// two-run rows are looked for from index 30 (H - H/4) up to index 1.
TEST(LettersBDPQW, PNarrowBowlTest) {
    struct Profile {
        const char* name;
        void (*edit)();
        int32_t answer;
    };
    const std::vector<Profile> cases = {
        {"nothing marked", [] {}, 0},
        {"columns 12 and 16 end four times", [] { g.SkeletonColumnEnds[12] = g.SkeletonColumnEnds[16] = 4; }, 1},
        {"columns 11 and 16", [] { g.SkeletonColumnEnds[11] = g.SkeletonColumnEnds[16] = 4; }, 0},
        {"columns 12 and 17", [] { g.SkeletonColumnEnds[12] = g.SkeletonColumnEnds[17] = 4; }, 0},
        {"columns 12 and 16, one ending five times", [] {
             g.SkeletonColumnEnds[12] = 4;
             g.SkeletonColumnEnds[16] = 5;
         }, 0},
        {"two-run pair at 29, 30; margin jumps by 4 below", [] {
             g.RowRuns[29] = g.RowRuns[30] = 2;
             g.RightMargin[31] = 4;
         }, 1},
        {"two-run pair at 29, 30; margin jumps by 3 below", [] {
             g.RowRuns[29] = g.RowRuns[30] = 2;
             g.RightMargin[31] = 3;
         }, 0},
        {"pair at 30, 31 is too low: rows 1 and 2 compared", [] {
             g.RowRuns[30] = g.RowRuns[31] = 2;
             g.RightMargin[32] = 4;
         }, 0},
        {"no pair: the margins of rows 1 and 2 jump by 4", [] { g.RightMargin[1] = 4; }, 1},
        {"two pairs: the lower decides", [] {
             g.RowRuns[10] = g.RowRuns[11] = 2;
             g.RowRuns[20] = g.RowRuns[21] = 2;
             g.RightMargin[12] = 4;
         }, 0},
        {"the margin may also jump inward", [] {
             g.RowRuns[20] = g.RowRuns[21] = 2;
             g.RightMargin[21] = 5;
             g.RightMargin[22] = 9;
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecognitionState();
        g.ImageHeight = 40;
        g.ImageWidth = 20;
        g.BoxLeft = 1;
        g.BoxRight = 17;
        g.BoxWidth = 17;
        c.edit();
        EXPECT_EQ(narrowBowlTest(), c.answer);
    }
}

// The q's plain stem, from its foot at the bottom right corner of the box up
// to the fork, must be at least 1.2 times as steep as it is wide: a slope of
// exactly 6/5 (stored as 1.20000005) passes, a slope of 1 does not.
TEST(LettersBDPQW, QPlainStemSlope) {
    struct Stem {
        const char* name;
        Art stroke;
        int top, left;
        int32_t answer;
    };
    const std::vector<Stem> cases = {
        {"slope 6/5", {"#.....", ".#....", "..#...", "...#..", "....#.", ".....#", ".....#"}, 14, 7, 2},
        {"slope 1", {"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"}, 15, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeEnds ends = drawStroke(c.stroke, c.top, c.left, 20, 12);
        g.HoleCount = 1;
        g.Holes[0] = HoleRecord{1, 12, 1, 10, 6, 100};
        g.ForkCount = 1;
        g.EndCount = 1;
        g.ForkPoints[0] = ends.upper;
        g.EndPoints[0] = ends.lower;
        EXPECT_EQ(recogniseQ(), c.answer);
    }
}

// A q with a top serif: the branch between its two forks must be at least
// 1.8 times as steep as it is wide. Traced from the arm below the upper fork
// to the pixel before the lower fork, the branch drawn here has a chord of
// 10 rows over 5 columns, or of 9 over 5 (stored as 1.79999995).
TEST(LettersBDPQW, QTopSerifBranchSlope) {
    struct Branch {
        const char* name;
        Art skeleton;
        PointXY lowerFork;
        int32_t answer;
    };
    const std::vector<Branch> cases = {
        {"slope 2",
         {".............#..", "............#...", "...........#....", "..........#.....", ".....#####......",
          "..........#.....", "..........#.....", "...........#....", "...........#....", "............#...",
          "............#...", ".............#..", ".............#..", "..............#.", "..........#####.",
          "..............#.", "..............#.", "..............#.", "..............#.", "..............#.",
          "..............#.", "..............#.", "..............#.", "..............#."},
         {15, 15},
         2},
        {"slope 9/5",
         {".............#..", "............#...", "...........#....", "..........#.....", ".....#####......",
          ".........#......", "..........#.....", "..........#.....", "...........#....", "...........#....",
          "............#...", "............#...", ".............#..", ".............#..", "..............#.",
          "..........#####.", "..............#.", "..............#.", "..............#.", "..............#.",
          "..............#.", "..............#.", "..............#.", "..............#."},
         {15, 16},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawSkeleton(c.skeleton);
        g.HoleCount = 1;
        g.Holes[0] = HoleRecord{2, 14, 1, 12, 6, 100};
        g.ForkCount = 2;
        g.ForkPoints[0] = PointXY{10, 5};
        g.ForkPoints[1] = c.lowerFork;
        g.EndCount = 2;
        g.EndPoints[0] = PointXY{14, 1};
        g.EndPoints[1] = PointXY{15, 24};
        EXPECT_EQ(recogniseQ(), c.answer);
    }
}

// A w needs more than two rows, among image rows 2 .. H - 1, that cross
// three strokes or more.
TEST(LettersBDPQW, WWantsThreeRowsCrossingThreeStrokes) {
    struct Rows {
        const char* name;
        std::vector<int> busy;  // profile indices left with three runs
        int32_t answer;
    };
    recogniseArt(SplitApexW);
    const int H = g.ImageHeight;
    const std::vector<Rows> cases = {
        {"three rows", {1, 2, 3}, 2},
        {"two rows", {1, 2}, 0},
        {"two rows and the first image row", {0, 1, 2}, 0},
        {"two rows and the last image row", {1, 2, H - 1}, 0},
        {"two rows and the row above the last", {1, 2, H - 2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(SplitApexW);
        for (int k = 0; k < H; ++k) g.RowRuns[k] = std::min<uint8_t>(g.RowRuns[k], 2);
        for (const int k : c.busy) g.RowRuns[k] = 3;
        EXPECT_EQ(recogniseW(), c.answer);
    }
}
