// Internals of the preprocessing stages shared between their files.
#pragma once

#include <cstdint>

// The holes of a plain skeleton (only 0 and 1 inside the frame) straight
// from the runs of its background, without writing to the raster: the same
// Holes, HoleRuns and HoleCount as labelHoles(keepSmall) followed by
// clearMarks(6), which on such a skeleton leave the raster as it was.
// Returns false, having changed nothing, for a raster that holds other
// values or more background runs than its scratch memory has room for.
bool labelSkeletonHoles(int32_t keepSmall);
