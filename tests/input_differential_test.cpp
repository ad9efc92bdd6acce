// The fast unpacking of bits and cropping against the straightforward ones
// they replaced: the same pixels from every byte value and row width, and the
// same state after cropping, padding past the width included.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "recog/input/bmp.h"
#include "recog/state/state.h"
#include "reference/input_reference.h"
#include "support/random_glyphs.h"
#include "support/state_snapshot.h"

namespace {

// The image as packed rows of bits, set where `setIsInk` says ink is.
std::vector<uint8_t> packRows(const BilevelImage& image, bool setIsInk, int rowBytes, bool bottomUp) {
    std::vector<uint8_t> out(static_cast<size_t>(rowBytes) * image.height, 0);
    for (int r = 0; r < image.height; ++r) {
        uint8_t* row = out.data() + static_cast<size_t>(bottomUp ? image.height - 1 - r : r) * rowBytes;
        for (int c = 0; c < image.width; ++c) {
            const bool ink = image.ink[static_cast<size_t>(r) * image.width + c] != 0;
            if (ink == setIsInk) row[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
        }
    }
    return out;
}

std::vector<uint8_t> rawPbm(const BilevelImage& image) {
    const std::string head = "P4\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n";
    std::vector<uint8_t> out(head.begin(), head.end());
    const auto rows = packRows(image, true, (image.width + 7) / 8, false);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// Every pixel of the loaded image as the reference unpacking reads the same
// rows of bits.
void expectPixelsOf(const BilevelImage& image, const std::vector<uint8_t>& rows, int rowBytes, bool setIsInk,
                    bool bottomUp, const std::string& name) {
    ASSERT_EQ(g.ImageHeight, image.height) << name;
    ASSERT_EQ(g.ImageWidth, image.width) << name;
    for (int r = 0; r < image.height; ++r) {
        const uint8_t* bits = rows.data() + static_cast<size_t>(bottomUp ? image.height - 1 - r : r) * rowBytes;
        const std::vector<uint8_t> expected = reference::unpackRow(bits, image.width, setIsInk);
        ASSERT_EQ(std::memcmp(g.WorkRaster[r], expected.data(), expected.size()), 0) << name << ", row " << r;
    }
}

// Every byte value in every position of a row, at every width from 1 to 64,
// and random images up to the widest, read from BMP and raw PBM.
TEST(InputDifferential, PackedBitsUnpackAsTheReferenceReadsThem) {
    std::vector<BilevelImage> images;
    for (int width = 1; width <= 64; ++width) {
        BilevelImage image;
        image.width = width;
        image.height = 256;
        for (int r = 0; r < image.height; ++r)
            for (int c = 0; c < width; ++c)  // byte k of row r holds the value r + 37 k
                image.ink.push_back(static_cast<uint8_t>((((r + 37 * (c / 8)) & 255) >> (7 - c % 8)) & 1));
        images.push_back(image);
    }
    std::mt19937 rng(11);
    for (int i = 0; i < 60; ++i) {
        const int width = std::uniform_int_distribution<int>(1, Raster::Size)(rng);
        const int height = std::uniform_int_distribution<int>(1, 80)(rng);
        images.push_back(glyphs::noise(rng, width, height, std::uniform_real_distribution<double>(0.1, 0.9)(rng)));
    }
    for (const BilevelImage& image : images) {
        const std::string name = std::to_string(image.width) + "x" + std::to_string(image.height);
        const auto pbm = rawPbm(image);
        resetRecognitionState();
        ASSERT_EQ(loadBmpBytes(pbm.data(), pbm.size()), LoadOk) << name;
        const int pbmRowBytes = (image.width + 7) / 8;
        expectPixelsOf(image, packRows(image, true, pbmRowBytes, false), pbmRowBytes, true, false, name + " PBM");

        // A BMP stores a 0 bit for ink (black first in its palette).
        const auto bmp = encodeBmp(image);
        resetRecognitionState();
        ASSERT_EQ(loadBmpBytes(bmp.data(), bmp.size()), LoadOk) << name;
        const int bmpRowBytes = ((image.width + 7) / 8 + 3) / 4 * 4;
        expectPixelsOf(image, packRows(image, false, bmpRowBytes, true), bmpRowBytes, false, true, name + " BMP");
        if (HasFailure()) return;
    }
}

// The whole state after cropping (and halving a large image), from images
// whose rows hold ink past their width, as a BMP's padding bits leave it.
TEST(InputDifferential, CroppingLeavesTheStateTheReferenceLeaves) {
    snapshot::State before, expected, actual;
    std::mt19937 rng(3);
    std::vector<BilevelImage> images;
    for (uint32_t seed : {2u, 29u})
        for (auto& glyph : glyphs::randomGlyphs(seed, 400)) images.push_back(glyph.image);
    for (auto& glyph : glyphs::hardCases()) images.push_back(glyph.image);
    for (int width = 1; width <= 40; ++width)
        images.push_back(glyphs::noise(rng, width, std::uniform_int_distribution<int>(1, 30)(rng), 0.3));
    int compared = 0;
    for (const BilevelImage& image : images) {
        glyphs::loadImage(image);
        const int padded = (image.width + 31) / 32 * 32;
        for (int r = 0; r < image.height; ++r)
            for (int c = image.width; c < padded; ++c) g.WorkRaster[r][c] = rng() % 3 == 0;
        before.take();
        reference::normaliseImage();
        expected.take();
        before.restore();
        normaliseImage();
        actual.take();
        ASSERT_EQ(snapshot::firstDifference(actual, expected), "")
            << image.width << "x" << image.height << " crops differently";
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(images.size()));
}

}  // namespace
