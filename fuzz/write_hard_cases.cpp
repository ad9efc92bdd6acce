// Writes the fixed hard glyphs of the stage comparisons (tests/support/
// random_glyphs.h: dense squares, a checkerboard, a 512 x 15 ragged bar, a
// 512 x 512 lattice, ...) as inputs of the pixels harness, so that the fuzzers
// start from them and CTest replays them:
//   quillmark-fuzz-hard-cases fuzz/regressions/pixels
#include <cstdio>
#include <fstream>
#include <string>

#include "support/random_glyphs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    for (const glyphs::NamedImage& glyph : glyphs::hardCases()) {
        const BilevelImage& image = glyph.image;
        std::string bytes;
        for (int v : {image.width - 1, image.height - 1}) {
            bytes += static_cast<char>(v >> 8);
            bytes += static_cast<char>(v & 0xff);
        }
        bytes += '\0';  // no repeat, no padding, top-down
        for (int r = 0; r < image.height; ++r)
            for (int c0 = 0; c0 < image.width; c0 += 8) {
                unsigned byte = 0;
                for (int k = 0; k < 8 && c0 + k < image.width; ++k)
                    if (image.ink[static_cast<size_t>(r) * image.width + c0 + k]) byte |= 0x80u >> k;
                bytes += static_cast<char>(byte);
            }
        std::string name = "hard-" + glyph.name;
        for (char& ch : name)
            if (ch == ' ') ch = '-';
        std::ofstream(std::string(argv[1]) + "/" + name + ".px", std::ios::binary) << bytes;
    }
    return 0;
}
