// Glyphs brought to the stage under test, for the differential tests: random
// and extreme glyphs and the sample files, each loaded, normalised, framed,
// smoothed and thinned in the shared state.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recog/input/bmp.h"
#include "recog/preprocess/preprocess.h"
#include "recog/state/state.h"
#include "support/random_glyphs.h"

namespace prepared {

inline void thinLoadedGlyph() {
    normaliseImage();
    frameImage();
    smoothGlyph();
    thinAndExtract();
}

// The sample letters shipped with the sources.
inline std::vector<std::string> samplePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMARK_SAMPLES_DIR))
        if (entry.path().extension() == ".bmp") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Calls `check(name)` with each glyph thinned in the shared state.
template <typename Check>
void forEachThinned(const std::vector<glyphs::NamedImage>& images, Check check) {
    for (const auto& image : images) {
        glyphs::loadImage(image.image);
        thinLoadedGlyph();
        check(image.name);
    }
}

template <typename Check>
void forEachThinnedSample(Check check) {
    const std::vector<std::string> paths = samplePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        resetRecognitionState();
        ASSERT_EQ(loadBmp(path.c_str()), LoadOk) << path;
        thinLoadedGlyph();
        check(path);
    }
}

}  // namespace prepared
