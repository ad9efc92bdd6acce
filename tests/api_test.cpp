// The library interface: files, bytes in memory and pixel buffers.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "quillmark/quillmark.h"
#include "support/fixtures.h"

namespace {

// A lower-case o: a ring.
const fixtures::Art RingArt = {
    "....######....", "..##########..", ".####....####.", "###........###", "###........###", "###........###",
    "###........###", "###........###", "###........###", ".####....####.", "..##########..", "....######....",
};

// Recognises the same ring three ways (a file on disk, the encoded bytes in memory, the raw
// pixels) and expects each run to agree on status, letter, candidates and the end and hole counts;
// the ring must show exactly one hole.
TEST(Api, FileBytesAndPixelsGiveTheSameAnswer) {
    fixtures::TempDir dir;
    const std::string path = fixtures::writeArt(dir, "ring.bmp", RingArt);
    const quillmark::Result fromFile = quillmark::recogniseFile(path.c_str());
    ASSERT_EQ(fromFile.status, quillmark::Ok);
    // The counts are copied into locals so the later runs are compared with the file run's values,
    // not with whatever state() holds after them.
    const RecognitionState& first = quillmark::state();
    const int32_t endCount = first.EndCount, holeCount = first.HoleCount;

    const std::vector<uint8_t> bytes = encodeBmp(fixtures::imageFromArt(RingArt));
    const quillmark::Result fromBytes = quillmark::recogniseBitmap(bytes.data(), bytes.size());
    const BilevelImage image = fixtures::imageFromArt(RingArt);
    // The stride passed is the width, so the fixture's ink vector is read as rows packed back to
    // back.
    const quillmark::Result fromPixels = quillmark::recognisePixels(image.ink.data(), image.width, image.height, image.width);
    for (const quillmark::Result* r : {&fromBytes, &fromPixels}) {
        EXPECT_EQ(r->status, fromFile.status);
        EXPECT_EQ(r->letter, fromFile.letter);
        EXPECT_EQ(r->candidates, fromFile.candidates);
        EXPECT_EQ(quillmark::state().EndCount, endCount);
        EXPECT_EQ(quillmark::state().HoleCount, holeCount);
    }
    EXPECT_EQ(holeCount, 1);
}

// Every failing entry point reports a status; the size limits also carry the message text, while a
// file that cannot be opened gives CannotOpen with an empty message and leaves errno from the
// open.
TEST(Api, FailuresCarryStatusAndMessage) {
    const uint8_t garbage[3] = {1, 2, 3};
    const quillmark::Result shortBytes = quillmark::recogniseBitmap(garbage, sizeof garbage);
    EXPECT_EQ(shortBytes.status, quillmark::Damaged);
    EXPECT_EQ(shortBytes.letter, 0);
    EXPECT_EQ(quillmark::recogniseBitmap(nullptr, 0).status, quillmark::Damaged);

    // 600 x 4 ink bytes; the same buffer read as 4 x 600 trips the height limit instead of the
    // width one.
    std::vector<uint8_t> pixels(600 * 4, 1);
    const quillmark::Result wide = quillmark::recognisePixels(pixels.data(), 600, 4, 600);
    EXPECT_EQ(wide.status, quillmark::TooLarge);
    EXPECT_EQ(wide.message, "ImgWidth  Over!");
    EXPECT_EQ(quillmark::recognisePixels(pixels.data(), 4, 600, 4).message, "ImgHeight Over!");
    // A zero width, and a stride of 4 that is smaller than the width of 8, are both reported as
    // Damaged.
    EXPECT_EQ(quillmark::recognisePixels(pixels.data(), 0, 4, 4).status, quillmark::Damaged);
    EXPECT_EQ(quillmark::recognisePixels(pixels.data(), 8, 4, 4).status, quillmark::Damaged);

    // errno is cleared first so that ENOENT and EISDIR can only come from the calls that follow.
    errno = 0;
    const quillmark::Result missing = quillmark::recogniseFile("/nonexistent/quillmark.bmp");
    EXPECT_EQ(missing.status, quillmark::CannotOpen);
    EXPECT_TRUE(missing.message.empty());
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_EQ(quillmark::recogniseFile("/tmp").status, quillmark::CannotOpen);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_STRNE(quillmark::version(), "");
}

}  // namespace
