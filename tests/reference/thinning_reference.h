// The straightforward thinning: every pass scans the whole glyph. The tests
// compare the fast thinning with it.
#pragma once

#include <cstdint>

namespace reference {

// The same contract as ::thinAndExtract, ::traceContour,
// ::collectEndAndIsolatedPoints and ::stepAlongSkeleton, on the shared state.
void thinAndExtract();
int32_t traceContour(int32_t row, int32_t col, int32_t startCode);
int32_t collectEndAndIsolatedPoints();
int32_t stepAlongSkeleton();

}  // namespace reference
