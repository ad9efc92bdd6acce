// The straightforward measure stage, kept as the reference for the fast one
// (same interfaces as in recog/preprocess/preprocess.h).
#pragma once

#include <cstdint>

namespace reference {

int32_t measureGlyph();
int32_t cleanJunctions();
int32_t labelHoles(int32_t keepSmall);
void sortHoles();

}  // namespace reference
