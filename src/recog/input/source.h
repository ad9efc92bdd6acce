// The bytes of an image file as the readers see them (internal to the input
// stage): what was read at once, and the open descriptor for the rest.
#pragma once

#include <cstddef>
#include <cstdint>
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

}  // namespace input_detail
