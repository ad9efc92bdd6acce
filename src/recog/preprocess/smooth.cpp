// Closing pinholes and two-pixel gaps in the framed glyph before thinning.
#include <bit>

#include "recog/preprocess/preprocess.h"
#include "recog/preprocess/preprocess_internal.h"
#include "recog/state/state.h"

namespace {

// Fills the background pixel (r, c) when it is a pinhole or the first pixel
// of a two-pixel gap closed on every side.
void closeGap(Raster& raster, int r, int c) {
    const bool north = raster[r - 1][c] != 0;
    const bool east = raster[r][c + 1] != 0;
    const bool south = raster[r + 1][c] != 0;
    const bool west = raster[r][c - 1] != 0;
    if (north && east && south && west) {
        raster[r][c] = 1;  // a pinhole
    } else if (!east && south && north && raster[r - 1][c + 1] != 0 && raster[r + 1][c + 1] != 0 && west &&
               raster[r][c + 2] != 0) {
        // A horizontal gap of two pixels, closed on every side.
        raster[r][c] = 1;
        raster[r][c + 1] = 1;
    } else if (!south && east && north && west && raster[r + 1][c - 1] != 0 && raster[r + 1][c + 1] != 0 &&
               raster[r + 2][c] != 0) {
        // A vertical gap of two pixels, closed on every side.
        raster[r][c] = 1;
        raster[r + 1][c] = 1;
    }
}

}  // namespace

int32_t smoothGlyph() {
    Raster& raster = g.WorkRaster;
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    // Row 1, column 1, the last row and the last column are left alone. A pixel
    // filled here is seen by the pixels visited after it, in row order.
    //
    // Every closing needs a background pixel whose north and west neighbours
    // are set, so only those are looked at, found eight at a time. A fill
    // never makes or unmakes such a pixel further along the row: a pinhole
    // and a vertical gap have their east neighbour set already, and a
    // horizontal gap fills its east neighbour (background with a background
    // west, so not one of them) and has the pixel after it set.
    for (int r = 2; r <= h - 1; ++r) {
        const uint8_t* up = raster[r - 1];
        const uint8_t* mid = raster[r];
        for (int c0 = 2; c0 <= w - 1; c0 += 8) {
            uint64_t candidates = ~nonZeroBytes(loadEight(mid + c0)) & nonZeroBytes(loadEight(up + c0)) &
                                  nonZeroBytes(loadEight(mid + c0 - 1));
            if (w - c0 < 8) candidates &= (uint64_t{1} << (8 * (w - c0))) - 1;  // columns past w - 1
            for (; candidates != 0; candidates &= candidates - 1)
                closeGap(raster, r, c0 + (std::countr_zero(candidates) >> 3));
        }
    }
    return 0;
}
