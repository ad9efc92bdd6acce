// The recognisers for b, d, p, q and w: each accepts drawn glyphs of its
// letter end to end, and refuses the shapes at the bounds of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

namespace {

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

// The two ends of a stroke drawn by drawStroke: the upper and the lower.
struct StrokeEnds {
    PointXY upper, lower;
};

// Draws one skeleton stroke (no other ink) at rows 1.., columns left..
// of a canvas of the given size, lets the skeleton box cover the canvas,
// sets every unit to 2, and finds the stroke's two ends (its pixels with
// one ink neighbour). The caller sets the holes, forks and ends it needs.
StrokeEnds drawStroke(const Art& stroke, int left, int height, int width) {
    Art canvas(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (size_t r = 0; r < stroke.size(); ++r)
        for (size_t c = 0; c < stroke[r].size(); ++c)
            if (stroke[r][c] == '#') canvas[r][static_cast<size_t>(left - 1) + c] = '#';
    fixtures::drawFramed(canvas);
    g.BoxTop = 1;
    g.BoxLeft = 1;
    g.BoxBottom = height;
    g.BoxRight = width;
    g.BoxHeight = height;
    g.BoxWidth = width;
    g.Unit = g.UnitHeight = g.UnitWidth = 2;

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

struct GlyphCase {
    const char* name;
    Art art;
    int32_t b, d;  // what each recogniser answers
};

}  // namespace

TEST(LettersBDPQW, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    const std::vector<GlyphCase> cases = {
        {"b: stem, bowl and foot", FootedB, 2, 0},
        {"b: stem ending in the bowl", FootlessB, 2, 0},
        {"d: stem, bowl and foot", FootedD, 0, 2},
        {"d: stem ending in the bowl", FootlessD, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(recogniseB(), c.b);
        EXPECT_EQ(recogniseD(), c.d);
    }
}

// Each case moves one measure of an accepted glyph across one bound; the
// first edit keeps the glyph accepted, the second refuses it.
TEST(LettersBDPQW, BoundsOfTheGates) {
    struct Bound {
        const char* name;
        Art art;
        int32_t (*recognise)();
        void (*keep)();
        void (*refuse)();
    };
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
        const StrokeEnds ends = drawStroke(c.mirror ? mirrored(c.stroke) : c.stroke, 7, 30, 15);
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
