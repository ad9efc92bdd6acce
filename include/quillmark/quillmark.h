// Quillmark: recognise the printed English letter (a-z, A-Z) in a
// black-and-white image by structural rules.
//
//   #include <quillmark/quillmark.h>
//   quillmark::Result r = quillmark::recogniseFile("a.bmp");
//   if (r.status == quillmark::Ok && r.letter) std::printf("%c\n", r.letter);
//
// Each call recognises one image on the calling thread's recognition state,
// zeroed first; threads never share a state. quillmark::state() gives
// read-only access to everything the recognition found (skeleton, feature
// points, holes, measures, the vote's slots) until the thread's next call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "recog/state/state.h"

namespace quillmark {

// Why an image did not load. The numbers are the command line's `loadStatus`.
enum Status : int {
    Ok = 0,
    CannotOpen = 1,     // missing, unreadable, or not a regular file (errno says why)
    NotBlackWhite = 2,  // not one bit per pixel
    TooLarge = 3,       // taller or wider than 512 pixels
    Damaged = 4,        // not an image file this reader can read
};

struct Result {
    int status = Ok;
    std::string message;     // the reader's message for the user; empty when it has none
    char letter = 0;         // the recognised letter; 0 when refused or not loaded
    std::string candidates;  // the letters whose recogniser fired, in vote order, before any tie-break
};

// A file's contents: a 1-bit BMP, PBM or PGM (told apart by content).
Result recogniseFile(const char* path);
// The same bytes held in memory.
Result recogniseBitmap(const void* data, std::size_t size);
// A pixel buffer: `height` rows of `width` bytes, row 0 on top, nonzero = ink;
// row r starts at pixels + r * stride.
Result recognisePixels(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride);

// The calling thread's recognition state after its last call.
const RecognitionState& state();

// The library's version, e.g. "1.0.0".
const char* version();

}  // namespace quillmark
