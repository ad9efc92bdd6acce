// Reading pixels and cropping, pixel by pixel.
#include "reference/input_reference.h"

#include <algorithm>
#include <cstring>

#include "recog/state/state.h"

namespace reference {

namespace {

constexpr int MaxSide = Raster::Size;

// The first r with sums[r] > 0 and sums[r + 1] > 0 (sums[n] counts as empty),
// else n.
int firstInkedPair(const int* sums, int n) {
    for (int r = 0; r < n; ++r)
        if (sums[r] > 0 && r + 1 < n && sums[r + 1] > 0) return r;
    return n;
}

// The last r above `first` with sums[r] > 0 and sums[r - 1] > 0, else first
// (n - 1 when first = n).
int lastInkedPair(const int* sums, int n, int first) {
    for (int r = n - 1; r > first; --r)
        if (sums[r] > 0 && sums[r - 1] > 0) return r;
    return first == n ? n - 1 : first;
}

}  // namespace

void normaliseImage() {
    int rowSums[MaxSide];
    int colSums[MaxSide];
    for (;;) {
        const int h = g.ImageHeight;
        const int w = g.ImageWidth;
        for (int r = 0; r < h; ++r) {
            const uint8_t* row = g.WorkRaster[r];
            int s = 0;
            for (int c = 0; c < w; ++c) s += row[c] != 0;
            rowSums[r] = s;
        }
        const int top = firstInkedPair(rowSums, h);
        const int bottom = lastInkedPair(rowSums, h, top);

        // Column sums over the rows before cropping.
        std::fill(colSums, colSums + w, 0);
        for (int r = 0; r < h; ++r) {
            const uint8_t* row = g.WorkRaster[r];
            for (int c = 0; c < w; ++c) colSums[c] += row[c] != 0;
        }
        const int left = firstInkedPair(colSums, w);
        const int right = lastInkedPair(colSums, w, left);

        const int newH = bottom - top + 1;
        const int newW = right - left + 1;
        g.ImageHeight = newH;
        g.ImageWidth = newW;
        // The source never lies before the target, so the copy is safe in place.
        for (int r = 0; r < newH; ++r) {
            const uint8_t* source = g.WorkRaster[top + r] + left;
            uint8_t* target = g.WorkRaster[r];
            std::memmove(target, source, static_cast<size_t>(newW));
        }

        if ((newW + 7) / 8 * newH > 1016) {
            const int halfH = newH / 2;
            const int halfW = newW / 2;
            g.ImageHeight = halfH;
            g.ImageWidth = halfW;
            for (int r = 0; r < halfH; ++r) {
                const uint8_t* source = g.WorkRaster[2 * r];
                uint8_t* target = g.WorkRaster[r];
                for (int c = 0; c < halfW; ++c) target[c] = source[2 * c];
            }
            continue;
        }
        for (int r = 0; r < newH; ++r) std::memset(g.WorkRaster[r] + newW, 0, 8);
        return;
    }
}

std::vector<uint8_t> unpackRow(const uint8_t* bits, int width, bool setIsInk) {
    std::vector<uint8_t> row(static_cast<size_t>(width));
    for (int c = 0; c < width; ++c) {
        const bool set = (bits[c >> 3] >> (7 - (c & 7))) & 1;
        row[static_cast<size_t>(c)] = set == setIsInk;
    }
    return row;
}

}  // namespace reference
