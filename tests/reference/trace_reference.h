// The straightforward stroke trace, kept as the reference for the fast one.
#pragma once

#include <cstdint>

namespace reference {

// traceStroke as first written (without the journal line): 0 success, 1 failure.
int32_t traceStroke(int32_t row1, int32_t col1, int32_t row2, int32_t col2);

}  // namespace reference
