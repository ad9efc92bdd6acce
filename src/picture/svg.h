// The picture of a recognition as SVG: the filled glyph, the skeleton, the
// feature points, holes, spurs, the skeleton box with its 5 x 5 zone grid,
// a caption, and (from a journal) the traces the recognisers made.
#pragma once

#include <string>
#include <vector>

#include "recog/journal/journal.h"

struct PictureCaption {
    std::string title;   // e.g. the file name
    std::string result;  // "Recoged: x" or "Refause!"
};

// Draws the current recognition state of the calling thread (after a whole
// recognition). Pixel (x, y) of the raster is the unit square centred on
// (x, y) in the glyph's coordinates, so positions read off the picture match
// the JSON output. With `records`, each recorded trace is drawn in order:
// its path in its own colour over its dashed chord, numbered, with a legend
// line below the caption.
std::string recognitionSvg(const PictureCaption& caption,
                           const std::vector<journal::RecogniserRecord>* records = nullptr);

// A small picture of the current recognition state for an overview in a
// browser: only the skeleton over the filled glyph, the longer side `side`
// px, no prologue (it can be put inline in an HTML page as it is). Pixel runs
// are drawn as 1-unit lines, which halves the bytes but can leave faint seams
// between rows in renderers other than browsers (Qt's).
std::string recognitionThumbnail(int side);

// The legend line of one trace, as the picture writes it, e.g.
// "2: E0 → F1, shape 2, quadrant 3, slope 1.25, ok". Points are named by
// their index in EndPoints (E), ForkPoints (F) or IsolatedPoints (I) of the
// current state, others by their coordinates.
std::string traceLegend(const journal::Trace& trace, const journal::Step* forkTrace = nullptr);
