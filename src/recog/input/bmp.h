// Reading images (a 1-bit BMP, PBM or PGM) into WorkRaster, cropping,
// halving and framing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum LoadStatus : int32_t {
    LoadOk = 0,
    LoadCannotOpen = 1,
    LoadNotBlackWhite = 2,
    LoadTooLarge = 3,
    LoadDamaged = 4,
};

// Read an image file into WorkRaster: a 1-bit BMP, PBM or PGM (P1, P4, P2,
// P5), told apart by its first bytes, never by its name. In a BMP ink is the
// darker palette colour (a 0 bit without a usable palette); a PGM is
// thresholded at half its maximum value. Returns a LoadStatus. When the
// status has a message for the user, it is copied into `message` (else it is
// cleared).
// A file that cannot be opened, or is not a regular file, gives
// LoadCannotOpen with no message and errno saying why.
int32_t loadBmp(const char* path, std::string* message = nullptr);
// The same from a whole file's bytes in memory (a 1-bit BMP, PBM or PGM).
int32_t loadBmpBytes(const uint8_t* data, size_t size, std::string* message = nullptr);
// The same from a pixel buffer: `height` rows of `width` bytes, row 0 on top,
// a nonzero byte is ink; row r starts at pixels + r * stride.
int32_t loadPixels(const uint8_t* pixels, int width, int height, ptrdiff_t stride, std::string* message = nullptr);

// Crop to the ink (pairs of inked rows and columns) and halve while large.
void normaliseImage();

// Move the glyph one row down and one column right inside a frame of 0.
void frameImage();

// A bilevel image for writing: ink[r * width + c] != 0 is ink, row 0 on top.
struct BilevelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;
};

// Encode as a 1-bit bottom-up bitmap: 0 bit = ink, black first in the palette.
std::vector<uint8_t> encodeBmp(const BilevelImage& image);
// Write encodeBmp's bytes to a file; false on failure.
bool writeBmp(const char* path, const BilevelImage& image);
