// The bytes of an image file as the readers see them (internal to the input
// stage): what was read at once, and the open descriptor for the rest.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace input_detail {

// Where the bytes of a file come from: the bytes already read, or, for a
// file larger than what was read at once, the open descriptor.
struct ByteSource {
    const uint8_t* data;  // the first `available` bytes of the file
    size_t available;
    long long fileSize;
    int fd;  // -1 when `data` is the whole file
};

// Copy `length` bytes at `offset` of the file into `out`; false when they
// cannot be had.
bool readAt(const ByteSource& source, long long offset, size_t length, uint8_t* out);

// `status`, with `text` (or nothing) as the message.
int32_t loadFailure(int32_t status, std::string* message, const char* text);

// Status LoadDamaged with "Damaged or unsupported bitmap: <why>".
int32_t damaged(std::string* message, const char* why);

// A PBM or PGM file (its first byte is 'P'): decoded into WorkRaster
// through loadPixels, or a LoadStatus with its message.
int32_t decodeNetpbm(const ByteSource& source, std::string* message);

// The eight pixels of a byte of packed bits, most significant bit first:
// 1 for a set bit, 0 for a clear one.
inline constexpr std::array<uint64_t, 256> BitsToPixels = [] {
    std::array<uint64_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        for (int k = 0; k < 8; ++k) {
            const uint64_t pixel = (byte >> (7 - k)) & 1;
            const int at = std::endian::native == std::endian::little ? k : 7 - k;  // pixel k in memory byte k
            table[static_cast<size_t>(byte)] |= pixel << (8 * at);
        }
    return table;
}();

// Writes the pixels of `bytes` packed bits to `out`, eight per byte.
inline void unpackBits(const uint8_t* bits, size_t bytes, uint8_t* out) {
    for (size_t j = 0; j < bytes; ++j) std::memcpy(out + 8 * j, &BitsToPixels[bits[j]], 8);
}

}  // namespace input_detail
