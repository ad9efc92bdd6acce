// The straightforward reading of pixels and cropping: one pixel at a time.
// The tests compare the fast ones with them.
#pragma once

#include <cstdint>
#include <vector>

namespace reference {

// The same contract as ::normaliseImage, on the shared state.
void normaliseImage();

// The pixels of rows of packed bits, most significant bit first, one byte
// per pixel: 1 for a set bit (`setIsInk`) or for a clear one.
std::vector<uint8_t> unpackRow(const uint8_t* bits, int width, bool setIsInk);

}  // namespace reference
