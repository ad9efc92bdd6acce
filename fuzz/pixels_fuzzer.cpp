// Whole recognition from a pixel buffer, so that the fuzzer spends its time
// on shapes rather than on file headers. The input is
//   bytes 0-1  width - 1 (big-endian, modulo 512): 1..512
//   bytes 2-3  height - 1 (the same)
//   byte 4     bit 0: repeat the pixel bits to fill the image (else the
//              pixels past the input are background); bit 1: rows carry
//              three bytes of nonzero padding past the width; bit 2: the
//              rows lie bottom-up in memory (a negative stride)
//   bytes 5-   pixel bits, eight to a byte, most significant first, each
//              row starting on a new byte; a set bit is ink.
// A few bytes make a full 512 x 512 pattern; 965 bytes make any 512 x 15.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "checks.h"

namespace {

constexpr int MaxSide = 512;
constexpr int Padding = 3;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzcheck::quietDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const int width = 1 + ((data[0] << 8 | data[1]) % MaxSide);
    const int height = 1 + ((data[2] << 8 | data[3]) % MaxSide);
    const bool repeat = data[4] & 1;
    const bool padded = data[4] & 2;
    const bool bottomUp = data[4] & 4;
    const uint8_t* bits = data + 5;
    const size_t count = size - 5;

    const int rowBytes = (width + 7) / 8;
    const std::ptrdiff_t stride = width + (padded ? Padding : 0);
    static std::vector<uint8_t> pixels(static_cast<size_t>(MaxSide + Padding) * MaxSide);
    for (int r = 0; r < height; ++r) {
        uint8_t* row = pixels.data() + (bottomUp ? height - 1 - r : r) * stride;
        for (int c = 0; c < width; ++c) {
            const size_t k = static_cast<size_t>(r) * rowBytes + c / 8;
            uint8_t byte = 0;
            if (k < count)
                byte = bits[k];
            else if (repeat && count > 0)
                byte = bits[k % count];
            row[c] = (byte >> (7 - c % 8)) & 1;
        }
        for (int c = width; c < stride; ++c) row[c] = 0xff;
    }

    const uint8_t* top = bottomUp ? pixels.data() + (height - 1) * stride : pixels.data();
    const quillmark::Result result = quillmark::recognisePixels(top, width, height, bottomUp ? -stride : stride);
    FUZZ_EXPECT(result.status == quillmark::Ok, result.status);
    fuzzcheck::expectConsistent(result);
    const std::string json = fuzzcheck::stateJson(result);
    FUZZ_EXPECT(json.size() > 2, json.size());
    return 0;
}
