// Whole recognitions of random and extreme glyphs: every one runs to the
// vote, stays inside the raster and leaves a consistent state.
#include <gtest/gtest.h>

#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/random_glyphs.h"

namespace {

void expectRunsClean(const glyphs::NamedImage& glyph) {
    SCOPED_TRACE(glyph.name);
    // The junction clean-up may give up on such glyphs; its line is expected.
    setDiagnosticWriter([](const char*) {});
    glyphs::loadImage(glyph.image);
    recogniseLoadedGlyph(nullptr);
    EXPECT_LE(g.EndCount, MaxEndPoints);
    EXPECT_LE(g.ForkCount, MaxForkPoints);
    EXPECT_LE(g.HoleCount, MaxHoles);
    EXPECT_GE(g.ImageHeight, 0);
    EXPECT_LE(g.ImageHeight, Raster::Size);
    EXPECT_LE(g.ImageWidth, Raster::Size);
    setDiagnosticWriter(nullptr);
}

TEST(RandomGlyphs, EveryKindRunsToTheVote) {
    for (const auto& glyph : glyphs::randomGlyphs(20261213, 200)) expectRunsClean(glyph);
}

TEST(RandomGlyphs, HardCasesRunToTheVote) {
    for (const auto& glyph : glyphs::hardCases()) expectRunsClean(glyph);
}

}  // namespace
