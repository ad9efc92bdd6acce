// The measure stage against its straightforward reference: the same state,
// byte for byte, after either runs on the same thinned glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recog/preprocess/preprocess.h"
#include "recog/preprocess/preprocess_internal.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "reference/measures_reference.h"
#include "support/prepared_glyphs.h"
#include "support/random_glyphs.h"
#include "support/state_snapshot.h"

namespace {

std::string diagnostics;
void captureDiagnostic(const char* text) { diagnostics += text; }

// How often each path of the fast stage was taken, so that a test can tell
// that its glyphs reached all of them.
struct Paths {
    int settled = 0, unsettled = 0, withHoles = 0;
};

// Runs the reference and then the fast implementation of a step on the
// state as it is now; expects the same state and the same diagnostics.
template <typename Reference, typename Fast>
void expectSameAsReference(const std::string& name, const char* step, Reference reference, Fast fast) {
    // Kept from call to call: a fresh 600 kB buffer costs page faults each time.
    static snapshot::State before, expected, actual;
    before.take();
    diagnostics.clear();
    setDiagnosticWriter(captureDiagnostic);
    const auto expectedResult = reference();
    const std::string expectedDiagnostics = diagnostics;
    expected.take();
    before.restore();
    diagnostics.clear();
    const auto actualResult = fast();
    actual.take();
    setDiagnosticWriter(nullptr);
    EXPECT_EQ(actualResult, expectedResult) << name << ": " << step;
    EXPECT_EQ(diagnostics, expectedDiagnostics) << name << ": " << step;
    const std::string difference = snapshot::firstDifference(actual, expected);
    EXPECT_TRUE(difference.empty()) << name << ": " << step << " differs in " << difference;
}

void expectMeasuredAsReference(const std::string& name, Paths& paths) {
    expectSameAsReference(name, "measureGlyph", [] { return reference::measureGlyph(); },
                          [] { return measureGlyph(); });
    if (g.JunctionsSettled) {
        ++paths.settled;
        if (g.HoleCount > 0) ++paths.withHoles;
    } else {
        ++paths.unsettled;
    }
}

TEST(MeasuresDifferential, RandomGlyphsMeasureAsTheReference) {
    Paths paths;
    prepared::forEachThinned(glyphs::randomGlyphs(16016, 2500),
                             [&](const std::string& name) { expectMeasuredAsReference(name, paths); });
    // The glyphs reach every way through the stage.
    EXPECT_GT(paths.settled, 0);
    EXPECT_GT(paths.unsettled, 0);
    EXPECT_GT(paths.withHoles, 0);
}

TEST(MeasuresDifferential, HardCasesAndSamplesMeasureAsTheReference) {
    Paths paths;
    prepared::forEachThinned(glyphs::hardCases(),
                             [&](const std::string& name) { expectMeasuredAsReference(name, paths); });
    prepared::forEachThinnedSample([&](const std::string& name) { expectMeasuredAsReference(name, paths); });
    EXPECT_GT(paths.withHoles, 0);
}

// The pieces that stay public on their own: the junction clean-up, and the
// hole labelling (which leaves its labels in the raster) on the skeleton
// before and after the clean-up, keeping small holes or not.
TEST(MeasuresDifferential, JunctionCleanUpAndHoleLabellingMatchTheReference) {
    auto check = [](const std::string& name) {
        expectSameAsReference(name, "cleanJunctions", [] { return reference::cleanJunctions(); },
                              [] { return cleanJunctions(); });
        for (int keepSmall = 0; keepSmall <= 1; ++keepSmall)
            expectSameAsReference(name, keepSmall ? "labelHoles(1)" : "labelHoles(0)",
                                  [keepSmall] { return reference::labelHoles(keepSmall); },
                                  [keepSmall] { return labelHoles(keepSmall); });
    };
    prepared::forEachThinned(glyphs::randomGlyphs(1616, 300), check);
    prepared::forEachThinned(glyphs::hardCases(), check);
}

// The measure stage's own hole search gives what the labelling and the
// clearing of its labels give, or declines and leaves everything alone.
TEST(MeasuresDifferential, SkeletonHolesMatchTheLabelling) {
    int searched = 0, declined = 0;
    auto check = [&](const std::string& name) {
        setDiagnosticWriter([](const char*) {});
        cleanJunctions();
        setDiagnosticWriter(nullptr);
        for (int keepSmall = 0; keepSmall <= 1; ++keepSmall) {
            static snapshot::State before, expected, actual;
            before.take();
            reference::labelHoles(keepSmall);
            clearMarks(6);
            expected.take();
            before.restore();
            const bool done = labelSkeletonHoles(keepSmall);
            actual.take();
            const std::string difference =
                snapshot::firstDifference(actual, done ? expected : before);
            EXPECT_TRUE(difference.empty()) << name << " keepSmall " << keepSmall << (done ? "" : " (declined)")
                                            << " differs in " << difference;
            ++(done ? searched : declined);
            before.restore();
        }
    };
    prepared::forEachThinned(glyphs::randomGlyphs(4242, 400), check);
    prepared::forEachThinned(glyphs::hardCases(), check);
    EXPECT_GT(searched, 0);
    EXPECT_EQ(declined, 0);

    // Normalisation keeps glyphs far below the scratch's room for runs; a
    // raster set up directly can exceed it: vertical lines on every other
    // column of a 512 x 512 glyph, joined by a line along the top and the
    // bottom, give 256 background runs in every row.
    resetRecognitionState();
    g.ImageHeight = g.ImageWidth = Raster::Size;
    for (int r = 1; r <= Raster::Size; ++r)
        for (int c = 1; c <= Raster::Size; ++c)
            g.WorkRaster[r][c] = r == 1 || r == Raster::Size || c % 2 == 0 ? 1 : 0;
    g.BoxTop = g.BoxLeft = 1;
    g.BoxBottom = g.BoxRight = g.BoxHeight = g.BoxWidth = Raster::Size;
    snapshot::State before, after;
    before.take();
    EXPECT_FALSE(labelSkeletonHoles(0));
    after.take();
    EXPECT_EQ(snapshot::firstDifference(after, before), "");
    Paths paths;
    expectMeasuredAsReference("lines 512 x 512", paths);
}

// Values other than background and ink are never left in the skeleton by
// the stages before, but the stage treats them as the reference does: a
// value inside the glyph, or one in the frame that could pass for a hole
// label, sends the holes through the general labelling.
TEST(MeasuresDifferential, OtherValuesInTheRasterMeasureAsTheReference) {
    struct Case {
        const char* name;
        int row, col;  // relative: negative counts from the far side (-1 = the frame after the last)
        uint8_t value;
    };
    const std::vector<Case> cases = {
        {"2 inside", 3, 3, 2},     {"5 inside", 4, 5, 5},     {"6 inside", 2, 6, 6},
        {"200 inside", 5, 2, 200}, {"9 in the top frame", 0, 4, 9}, {"7 in the right frame", 3, -1, 7},
        {"5 in the left frame", 4, 0, 5}, {"3 in the bottom frame", -1, 3, 3},
    };
    for (const auto& image : glyphs::randomGlyphs(777, 40)) {
        for (const Case& test : cases) {
            glyphs::loadImage(image.image);
            prepared::thinLoadedGlyph();
            const int h = g.ImageHeight, w = g.ImageWidth;
            const int row = test.row < 0 ? h + 1 : std::min(test.row, h);
            const int col = test.col < 0 ? w + 1 : std::min(test.col, w);
            g.WorkRaster[row][col] = test.value;
            Paths paths;
            expectMeasuredAsReference(image.name + ", " + test.name, paths);
        }
    }
}

}  // namespace
