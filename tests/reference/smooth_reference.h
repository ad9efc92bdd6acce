// The straightforward smoothing: every pixel of the glyph looked at in turn.
// The tests compare the fast smoothing with it.
#pragma once

#include <cstdint>

namespace reference {

// The same contract as ::smoothGlyph, on the shared state.
int32_t smoothGlyph();

}  // namespace reference
