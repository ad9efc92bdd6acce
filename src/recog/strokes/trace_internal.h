// Internals of the stroke trace shared with its tests; not part of the
// interface the letter rules use.
#pragma once

#include <cstdint>

namespace strokes_detail {

// 1 when (row, col) is one of the ink pixels met while drawing the last chord.
bool isRecordedCrossing(int32_t row, int32_t col);

// When set, traceStroke runs this function in place of its own body (the
// journal line is still written). Tests use it to run whole recognitions
// with another implementation of the trace; it is null otherwise.
using TraceStrokeFunction = int32_t (*)(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
extern thread_local TraceStrokeFunction traceStrokeOverride;

}  // namespace strokes_detail
