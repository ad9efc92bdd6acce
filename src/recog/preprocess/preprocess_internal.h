// Internals of the preprocessing stages shared between their files.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "recog/state/state.h"

// Eight pixels of a row, the first in the lowest byte.
inline uint64_t loadEight(const uint8_t* pixels) {
    uint64_t x;
    std::memcpy(&x, pixels, sizeof x);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    return x;
}

// The high bit of every byte of x that is not zero.
inline uint64_t nonZeroBytes(uint64_t x) {
    constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7f;
    return (((x & low7) + low7) | x) & ~low7;
}

// The first set (non-zero) pixel of a raster row from `col` on, up to
// `last`, or last + 1 when there is none. Background is skipped eight
// pixels at a time, so it reads up to seven pixels past `last`, which the
// raster's margin allows.
inline int nextSetPixel(const uint8_t* line, int col, int last) {
    if constexpr (std::endian::native == std::endian::little) {
        while (col <= last) {
            uint64_t word;
            std::memcpy(&word, line + col, sizeof word);
            if (word == 0) {
                col += 8;
                continue;
            }
            col += std::countr_zero(word) / 8;
            return col <= last ? col : last + 1;
        }
        return last + 1;
    } else {
        while (col <= last && line[col] == 0) ++col;
        return col;
    }
}

// Lists the ink pixel (r, c) with n ink neighbours as an end point (n = 1)
// or an isolated point (n = 0). False, listing nothing, when that list is
// full: the scan for them stops there.
inline bool listEndOrIsolated(int r, int c, int n) {
    if (n == 1) {
        if (g.EndCount >= MaxEndPoints) return false;
        g.EndPoints[g.EndCount++] = PointXY{c, r};
    } else if (n == 0) {
        if (g.IsolatedCount >= MaxIsolatedPoints) return false;
        g.IsolatedPoints[g.IsolatedCount++] = PointXY{c, r};
    }
    return true;
}

// The holes of a plain skeleton (only 0 and 1 inside the frame) straight
// from the runs of its background, without writing to the raster: the same
// Holes, HoleRuns and HoleCount as labelHoles(keepSmall) followed by
// clearMarks(6), which on such a skeleton leave the raster as it was.
// Returns false, having changed nothing, for a raster that holds other
// values or more background runs than its scratch memory has room for.
bool labelSkeletonHoles(int32_t keepSmall);
