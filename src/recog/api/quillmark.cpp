#include "quillmark/quillmark.h"

#include "recog/input/bmp.h"
#include "recog/letters/vote.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

#ifndef QUILLMARK_VERSION
#define QUILLMARK_VERSION "unknown"
#endif

namespace quillmark {

namespace {

// After a load with the given status: every later stage, then the answer.
Result finish(int32_t status, std::string message) {
    Result result;
    result.status = status;
    result.message = std::move(message);
    if (status != LoadOk) return result;
    result.letter = static_cast<char>(recogniseLoadedGlyph(nullptr));
    for (int slot = 0; slot < LetterSlotCount; ++slot)
        if (g.LetterSlots[slot] != 0) result.candidates += slotLetter(slot);
    return result;
}

}  // namespace

// Only the recognition stages write the state (callers see it read-only), so
// clearing what they wrote zeroes it as completely as a memset of the whole
// block, without the cost of touching the untouched parts of the rasters.

Result recogniseFile(const char* path) {
    resetRecognitionStateFast();
    std::string message;
    const int32_t status = loadBmp(path, &message);
    return finish(status, std::move(message));
}

Result recogniseBitmap(const void* data, std::size_t size) {
    resetRecognitionStateFast();
    std::string message;
    const int32_t status = loadBmpBytes(static_cast<const uint8_t*>(data), size, &message);
    return finish(status, std::move(message));
}

Result recognisePixels(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride) {
    resetRecognitionStateFast();
    std::string message;
    const int32_t status = loadPixels(pixels, width, height, stride, &message);
    return finish(status, std::move(message));
}

const RecognitionState& state() { return g; }

const char* version() { return QUILLMARK_VERSION; }

}  // namespace quillmark
