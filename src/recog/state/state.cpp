#include "recog/state/state.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#ifdef QUILLMARK_RASTER_GUARD
#include <sanitizer/asan_interface.h>
#endif

thread_local RecognitionState g;

namespace {

void clearRasterArea(Raster& raster, int rows, int cols) {
    const int lastRow = std::min(rows + Raster::Margin, Raster::Size + Raster::Margin - 1);
    const int lastCol = std::min(cols + Raster::Margin, Raster::Size + Raster::Margin - 1);
    const size_t length = static_cast<size_t>(lastCol + Raster::Margin + 1);
    if (length < 16) {  // only for a negative extent
        for (int r = -Raster::Margin; r <= lastRow; ++r) std::memset(raster[r] - Raster::Margin, 0, length);
        return;
    }
    // Sixteen bytes at a time, the last piece overlapping the one before:
    // rows are short, and a call to memset for each costs more than the clear.
    static constexpr uint8_t zeros[16] = {};
    for (int r = -Raster::Margin; r <= lastRow; ++r) {
        uint8_t* row = raster[r] - Raster::Margin;
        size_t k = 0;
        for (; k + 16 <= length; k += 16) std::memcpy(row + k, zeros, 16);
        if (k < length) std::memcpy(row + length - 16, zeros, 16);
    }
}

}  // namespace

#ifdef QUILLMARK_RASTER_GUARD
namespace {

// Poison the guard bytes of a raster (once per thread: nothing unpoisons them).
void poisonGuards(Raster& raster) {
    constexpr size_t rowBytes = Raster::Rows * Raster::Stride;
    const size_t guardRow = static_cast<size_t>(Raster::GuardRows) * Raster::Stride;
    ASAN_POISON_MEMORY_REGION(raster.cells, guardRow);
    ASAN_POISON_MEMORY_REGION(raster.cells + guardRow + rowBytes, guardRow);
    for (int r = -Raster::Margin; r < Raster::Size + Raster::Margin; ++r)
        ASAN_POISON_MEMORY_REGION(raster[r] + Raster::Size + Raster::Margin, Raster::Guard);
}

thread_local bool guardsPoisoned = false;

}  // namespace

// Row by row, so that no write touches a guard.
void resetRecognitionState() {
    if (!guardsPoisoned) {
        poisonGuards(g.WorkRaster);
        poisonGuards(g.SavedRaster);
        guardsPoisoned = true;
    }
    clearRasterArea(g.WorkRaster, Raster::Size, Raster::Size);
    clearRasterArea(g.SavedRaster, Raster::Size, Raster::Size);
    constexpr size_t rasters = offsetof(RecognitionState, ImageHeight);
    std::memset(reinterpret_cast<char*>(&g) + rasters, 0, sizeof g - rasters);
}
#else
void resetRecognitionState() { std::memset(&g, 0, sizeof g); }
#endif

void resetRecognitionStateFast() {
    // Both rasters are written only inside the recorded extent (plus a few
    // pixels), so clearing that area zeroes them as completely as a memset of
    // the whole block, at a fraction of the cost.
    const int rows = std::max(g.ExtentRows, g.DirtyRows);
    const int cols = std::max(g.ExtentCols, g.DirtyCols);
    clearRasterArea(g.WorkRaster, rows, cols);
    clearRasterArea(g.SavedRaster, rows, cols);
    constexpr size_t rasters = offsetof(RecognitionState, ImageHeight);
    std::memset(reinterpret_cast<char*>(&g) + rasters, 0, sizeof g - rasters);
}

void clearMarks(int32_t threshold) {
    if (threshold > 255) return;  // no cell reaches it
    const uint8_t limit = static_cast<uint8_t>(std::max(threshold, 0));
    const int rows = g.ImageHeight + 1;
    const int cols = g.ImageWidth + 1;
    // Sixteen cells at a time (this runs after every trace), the last sixteen
    // of a row overlapping the ones before (clearing a cell twice changes
    // nothing), so no cell past the last column is ever written; a row
    // narrower than sixteen cells one by one.
    using Block = uint8_t __attribute__((vector_size(16)));
    const Block limits = Block{} + limit;
    for (int r = 0; r <= rows; ++r) {
        uint8_t* row = g.WorkRaster[r];
        int c = 0;
        auto clearBlock = [&limits](uint8_t* at) {
            Block cells;
            std::memcpy(&cells, at, sizeof cells);
            cells &= ~reinterpret_cast<Block>(cells >= limits);
            std::memcpy(at, &cells, sizeof cells);
        };
        for (; c + 16 <= cols + 1; c += 16) clearBlock(row + c);
        if (c <= cols && cols + 1 >= 16) {
            clearBlock(row + cols + 1 - 16);
            continue;
        }
        for (; c <= cols; ++c)
            if (row[c] >= limit) row[c] = 0;
    }
}
