// The state's own primitives.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <thread>

#include "quillmark/quillmark.h"
#include "recog/state/scratch.h"
#include "recog/state/state.h"
#include "support/random_glyphs.h"

namespace {

// clearMarks cell by cell, as it reads.
void clearMarksOneByOne(Raster& raster, int height, int width, int32_t threshold) {
    for (int r = 0; r <= height + 1; ++r)
        for (int c = 0; c <= width + 1; ++c)
            if (raster[r][c] >= threshold) raster[r][c] = 0;
}

TEST(ClearMarks, ClearsWhatTheCellByCellLoopClearsAndNothingElse) {
    std::mt19937 rng(7);
    auto expected = std::make_unique<Raster>();
    // Every width from 1 to 40 (each tail length of a block of sixteen), a
    // few wide ones, and thresholds below, inside and above the byte range.
    for (int trial = 0; trial < 400; ++trial) {
        const int width = trial < 200 ? 1 + trial % 40 : std::uniform_int_distribution<int>(1, Raster::Size)(rng);
        const int height = std::uniform_int_distribution<int>(1, 60)(rng);
        const int32_t threshold = std::uniform_int_distribution<int32_t>(-3, 260)(rng);
        resetRecognitionState();
        g.ImageHeight = height;
        g.ImageWidth = width;
        // Marks everywhere, the margins included: those outside rows and
        // columns 0..size+1 must survive.
        for (uint8_t& cell : g.WorkRaster.cells) {
            const uint32_t pick = rng();
            cell = static_cast<uint8_t>(pick % 4 == 0 ? pick >> 8 : pick % 8);
        }
        std::memcpy(expected->cells, g.WorkRaster.cells, sizeof expected->cells);
        clearMarksOneByOne(*expected, height, width, threshold);
        clearMarks(threshold);
        ASSERT_EQ(std::memcmp(expected->cells, g.WorkRaster.cells, sizeof expected->cells), 0)
            << "width " << width << ", height " << height << ", threshold " << threshold;
    }
    resetRecognitionState();
}

struct ScratchBlock {
    int values[300000];  // larger than malloc serves from its heap
};

TEST(ThreadScratch, EachThreadHasItsOwnZeroedBlockThatLastsAsLongAsTheThread) {
    ScratchBlock& mine = threadScratch<ScratchBlock>();
    EXPECT_EQ(&mine, &threadScratch<ScratchBlock>());
    for (int v : mine.values) ASSERT_EQ(v, 0);
    mine.values[12345] = 7;
    ScratchBlock* other = nullptr;
    int otherValue = -1;
    std::thread worker([&] {
        other = &threadScratch<ScratchBlock>();
        otherValue = other->values[12345];
    });
    worker.join();
    EXPECT_NE(other, &mine);
    EXPECT_EQ(otherValue, 0);
    EXPECT_EQ(threadScratch<ScratchBlock>().values[12345], 7);
}

// The fast reset clears only where a recognition can have written; after
// any glyph, wide or narrow, loaded or refused, the state must be as zero
// as after the full reset.
TEST(ResetRecognitionStateFast, LeavesTheStateAsZeroAsTheFullReset) {
    const auto zero = std::make_unique<RecognitionState>();
    std::memset(static_cast<void*>(zero.get()), 0, sizeof(RecognitionState));
    std::vector<BilevelImage> images;
    for (const auto& glyph : glyphs::hardCases()) images.push_back(glyph.image);
    for (const auto& glyph : glyphs::randomGlyphs(41, 60)) images.push_back(glyph.image);
    int i = 0;
    for (const BilevelImage& image : images) {
        quillmark::recognisePixels(image.ink.data(), image.width, image.height, image.width);
        resetRecognitionStateFast();
        ASSERT_EQ(std::memcmp(&g, zero.get(), sizeof(RecognitionState)), 0)
            << "after image " << i << " (" << image.width << "x" << image.height << ")";
        ++i;
    }
}

}  // namespace
