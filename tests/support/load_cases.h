// One table row of a reader test, run through both entry points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recog/input/bmp.h"
#include "recog/state/state.h"
#include "support/fixtures.h"

namespace fixtures {

// Loads `bytes` as the file `path` (loadBmp) and from memory (loadBmpBytes),
// each time into a state that holds a stale image. Both must give `status`
// and a message that starts with `message`. A load that succeeds leaves the
// message empty, and `loaded()` checks what it read; one that fails leaves
// the image size and the raster as they were.
template <class Check>
void expectLoad(const std::string& path, const std::vector<uint8_t>& bytes, int status, const char* message,
                Check loaded) {
    writeBytes(path, bytes);
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "loadBmp" : "loadBmpBytes");
        resetRecognitionState();
        g.ImageHeight = 7;
        g.ImageWidth = 9;
        g.WorkRaster[0][0] = 9;
        std::string said = "stale";
        EXPECT_EQ(fromFile ? loadBmp(path.c_str(), &said) : loadBmpBytes(bytes.data(), bytes.size(), &said), status);
        EXPECT_EQ(said.rfind(message, 0), 0u) << said;
        if (status == 0) {
            EXPECT_EQ(said, "");
            loaded();
        } else {
            EXPECT_EQ(g.ImageHeight, 7);
            EXPECT_EQ(g.ImageWidth, 9);
            EXPECT_EQ(g.WorkRaster[0][0], 9);
            EXPECT_EQ(g.DirtyRows, 0);
        }
    }
}

}  // namespace fixtures
