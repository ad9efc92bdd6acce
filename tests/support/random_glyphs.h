// Glyphs for comparing a stage with its straightforward reference: random
// blobs, noise, lattices, thin strokes, dense squares and very wide glyphs,
// each reproducible from its seed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "recog/input/bmp.h"
#include "recog/state/state.h"

namespace glyphs {

// A glyph with a label; the label is what forEachThinned passes to its check. randomGlyphs builds
// it from kind, index and size, while hardCases gives fixed text.
struct NamedImage {
    std::string name;
    BilevelImage image;
};

// All background, with ink stored row-major as width times height bytes; every generator starts
// here, so any pixel it never sets reads 0.
inline BilevelImage blank(int width, int height) {
    BilevelImage image;
    image.width = width;
    image.height = height;
    image.ink.assign(static_cast<size_t>(width) * height, 0);
    return image;
}

// Positions outside the image are dropped, so shapes may run past the edges: an ellipse centred on
// column 0 keeps only its right half.
inline void put(BilevelImage& image, int row, int col) {
    if (row >= 0 && row < image.height && col >= 0 && col < image.width)
        image.ink[static_cast<size_t>(row) * image.width + col] = 1;
}

// A few filled ellipses and rectangles.
inline BilevelImage blobs(std::mt19937& rng, int width, int height) {
    BilevelImage image = blank(width, height);
    const int count = std::uniform_int_distribution<int>(1, 5)(rng);
    for (int k = 0; k < count; ++k) {
        const int cr = std::uniform_int_distribution<int>(0, height - 1)(rng);
        const int cc = std::uniform_int_distribution<int>(0, width - 1)(rng);
        // Each radius lies between 1 and a third of its side, and is never below 1. Height 2 gives
        // max(1, 0) = 1, so the divisions below never divide by zero.
        const int rr = std::uniform_int_distribution<int>(1, std::max(1, height / 3))(rng);
        const int rc = std::uniform_int_distribution<int>(1, std::max(1, width / 3))(rng);
        // About half the shapes are filled ellipses and the rest are their full bounding
        // rectangles.
        const bool ellipse = rng() % 2 == 0;
        for (int r = cr - rr; r <= cr + rr; ++r)
            for (int c = cc - rc; c <= cc + rc; ++c) {
                // Offsets are normalised by the radii, so a pixel lies inside the ellipse when the
                // sum of their squares is at most 1.
                const double dr = double(r - cr) / rr, dc = double(c - cc) / rc;
                if (!ellipse || dr * dr + dc * dc <= 1.0) put(image, r, c);
            }
    }
    return image;
}

// Independent pixels, each ink with probability `density`.
inline BilevelImage noise(std::mt19937& rng, int width, int height, double density) {
    BilevelImage image = blank(width, height);
    std::bernoulli_distribution ink(density);
    // Each pixel draws once, in row-major order, so the same generator state always gives the same
    // image.
    for (uint8_t& pixel : image.ink) pixel = ink(rng) ? 1 : 0;
    return image;
}

// Horizontal and vertical lines of the given thickness every `step` pixels.
inline BilevelImage lattice(int width, int height, int step, int thickness) {
    BilevelImage image = blank(width, height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (r % step < thickness || c % step < thickness) put(image, r, c);
    return image;
}

// Random polylines one to three pixels thick.
inline BilevelImage strokes(std::mt19937& rng, int width, int height) {
    BilevelImage image = blank(width, height);
    const int lines = std::uniform_int_distribution<int>(1, 4)(rng);
    const int thickness = std::uniform_int_distribution<int>(1, 3)(rng);
    for (int k = 0; k < lines; ++k) {
        int r0 = std::uniform_int_distribution<int>(0, height - 1)(rng);
        int c0 = std::uniform_int_distribution<int>(0, width - 1)(rng);
        const int segments = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int s = 0; s < segments; ++s) {
            const int r1 = std::uniform_int_distribution<int>(0, height - 1)(rng);
            const int c1 = std::uniform_int_distribution<int>(0, width - 1)(rng);
            // The longer axis sets the number of steps, with at least 1 so that a zero-length
            // segment still plots its point. From (0,0) to (3,9): steps is 9, and integer division
            // gives rows 0,0,0,1,1,1,2,2,2,3.
            const int steps = std::max({std::abs(r1 - r0), std::abs(c1 - c0), 1});
            for (int i = 0; i <= steps; ++i) {
                const int r = r0 + (r1 - r0) * i / steps, c = c0 + (c1 - c0) * i / steps;
                // Thickness grows a square down and to the right of each plotted point; put clips
                // it at the edges.
                for (int dr = 0; dr < thickness; ++dr)
                    for (int dc = 0; dc < thickness; ++dc) put(image, r + dr, c + dc);
            }
            // The next segment starts at this one's end, so each polyline stays connected.
            r0 = r1;
            c0 = c1;
        }
    }
    return image;
}

// A glyph 512 pixels wide and a few rows tall with ragged row ends.
inline BilevelImage ragged(std::mt19937& rng, int width, int height) {
    BilevelImage image = blank(width, height);
    for (int r = 0; r < height; ++r) {
        // Each row runs from a start in the first eighth to an end in the last eighth, and about
        // one pixel in sixteen is skipped. At width 512, starts fall in 0..64 and ends in
        // 447..511.
        const int from = std::uniform_int_distribution<int>(0, width / 8)(rng);
        const int to = width - 1 - std::uniform_int_distribution<int>(0, width / 8)(rng);
        for (int c = from; c <= to; ++c)
            if (rng() % 16 != 0) put(image, r, c);
    }
    return image;
}

// The fixed hard cases: dense squares, a checkerboard, the widest glyphs.
inline std::vector<NamedImage> hardCases() {
    std::vector<NamedImage> out;
    BilevelImage solid = blank(88, 88);
    std::fill(solid.ink.begin(), solid.ink.end(), 1);
    out.push_back({"solid 88x88", solid});
    BilevelImage checker = blank(88, 88);
    for (int r = 0; r < 88; ++r)
        for (int c = 0; c < 88; ++c)
            if ((r + c) % 2 == 0) put(checker, r, c);
    out.push_back({"checkerboard 88x88", checker});
    // Every glyph after the checkerboard draws from this one generator in turn, so reordering
    // these calls changes their pixels.
    std::mt19937 rng(88);
    out.push_back({"noise 88x88", noise(rng, 88, 88, 0.5)});
    out.push_back({"ragged 512x15", ragged(rng, 512, 15)});
    out.push_back({"lattice 512x512", lattice(512, 512, 9, 2)});
    out.push_back({"noise 512x64", noise(rng, 512, 64, 0.3)});
    out.push_back({"stroke 512x40", strokes(rng, 512, 40)});
    return out;
}

// `count` random glyphs of every kind, reproducible from `seed`.
inline std::vector<NamedImage> randomGlyphs(uint32_t seed, int count) {
    std::vector<NamedImage> out;
    std::mt19937 rng(seed);
    // Sides range from 3 to 130, and the width is drawn before the height.
    std::uniform_int_distribution<int> side(3, 130);
    for (int i = 0; i < count; ++i) {
        const int w = side(rng), h = side(rng);
        const std::string tag = std::to_string(i) + " " + std::to_string(w) + "x" + std::to_string(h);
        // The kind rotates with the index: blobs, noise, lattice, strokes, then blobs overlaid
        // with strokes.
        switch (i % 5) {
            case 0: out.push_back({"blobs " + tag, blobs(rng, w, h)}); break;
            case 1: out.push_back({"noise " + tag, noise(rng, w, h, std::uniform_real_distribution<double>(0.05, 0.9)(rng))}); break;
            case 2: out.push_back({"lattice " + tag, lattice(w, h, std::uniform_int_distribution<int>(3, 12)(rng), std::uniform_int_distribution<int>(1, 3)(rng))}); break;
            case 3: out.push_back({"strokes " + tag, strokes(rng, w, h)}); break;
            // The blobs are pushed first, then a strokes image of the same w and h is ORed into
            // them pixel by pixel; equal sizes keep both ink vectors the same length.
            default: out.push_back({"blobs+strokes " + tag, blobs(rng, w, h)}); {
                    BilevelImage extra = strokes(rng, w, h);
                    for (size_t k = 0; k < extra.ink.size(); ++k) out.back().image.ink[k] |= extra.ink[k];
                }
        }
    }
    return out;
}

// Put an image into WorkRaster as the reader does (row 0 on top), on a state
// zeroed first, ready for normaliseImage.
inline void loadImage(const BilevelImage& image) {
    // Resetting first leaves every pixel outside the image at zero, so a smaller glyph keeps no
    // ink from the one before.
    resetRecognitionState();
    for (int r = 0; r < image.height; ++r)
        for (int c = 0; c < image.width; ++c)
            g.WorkRaster[r][c] = image.ink[static_cast<size_t>(r) * image.width + c];
    // The width is rounded up to a multiple of 32, so 33 gives 64 and 32 stays 32. The column
    // counts take this padded width, while ImageWidth keeps the true one.
    const int paddedWidth = (image.width + 31) / 32 * 32;
    g.DirtyRows = g.ExtentRows = image.height;
    g.DirtyCols = g.ExtentCols = paddedWidth;
    g.ImageHeight = image.height;
    g.ImageWidth = image.width;
}

}  // namespace glyphs
