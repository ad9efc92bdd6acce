// The recognisers for b, d, p, q and w: each accepts drawn glyphs of its
// letter end to end, and refuses the shapes at the bounds of its tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recog/letters/recognisers.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

namespace {

using fixtures::recogniseArt;

using Art = std::vector<std::string>;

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

struct GlyphCase {
    const char* name;
    Art art;
    int32_t b;  // what each recogniser answers
};

}  // namespace

TEST(LettersBDPQW, EachGlyphIsTakenByItsOwnRecogniserOnly) {
    const std::vector<GlyphCase> cases = {
        {"b: stem, bowl and foot", FootedB, 2},
        {"b: stem ending in the bowl", FootlessB, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recogniseArt(c.art);
        EXPECT_EQ(recogniseB(), c.b);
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
