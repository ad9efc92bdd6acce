// Checks the fuzz build's raster guard: reads one raster byte at the place
// named by the argument. "inside" reads the outermost margin bytes and must
// succeed; "right", "left", "above" and "below" read one byte past the margin
// and must stop with an AddressSanitizer report (use-after-poison).
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "recog/state/state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s inside|right|left|above|below\n", argv[0]);
        return 2;
    }
    resetRecognitionState();
    constexpr int first = -Raster::Margin;
    constexpr int last = Raster::Size + Raster::Margin - 1;
    // volatile: the reads must happen, at positions the compiler cannot check.
    volatile int row = 10, col = 10;
    const char* where = argv[1];
    if (std::strcmp(where, "inside") == 0) {
        int sum = 0;
        for (int r : {first, last})
            for (int c : {first, last}) sum += g.WorkRaster[r][c] + g.SavedRaster[r][c];
        return sum;
    }
    if (std::strcmp(where, "right") == 0) col = last + 1;
    else if (std::strcmp(where, "left") == 0) col = first - 1;
    else if (std::strcmp(where, "above") == 0) row = first - 1;
    else if (std::strcmp(where, "below") == 0) row = last + 1;
    else return 2;
    std::printf("read %d\n", g.SavedRaster[row][col]);
    return 0;
}
