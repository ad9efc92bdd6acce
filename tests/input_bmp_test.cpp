// The bitmap reader, cropping, halving and framing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "recog/input/bmp.h"
#include "recog/state/state.h"
#include "support/fixtures.h"
#include "support/load_cases.h"

using fixtures::TempDir;

namespace {

// Writes `v` as four little-endian bytes, lowest first, so -513 becomes FF FD FF FF. `at()` throws
// on an offset past the end rather than writing outside the buffer.
void putInt32(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
    for (size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// A valid 1-bit file whose header fields a test then bends.
std::vector<uint8_t> bitmapBytes(int width, int height) {
    // Tests patch this file at the standard BMP offsets: 10 is the pixel data offset, 14 the info
    // header size, 18 the width, 22 the height, 28 the bits per pixel and 30 the compression.
    return encodeBmp(fixtures::solidImage(width, height));
}

// Little-endian 16-bit write, used for the OS/2 header's sizes and for the planes and bit-depth
// fields of both headers.
void putInt16(std::vector<uint8_t>& bytes, size_t at, int v) {
    bytes.at(at) = static_cast<uint8_t>(v);
    bytes.at(at + 1) = static_cast<uint8_t>(v >> 8);
}

// A bottom-up 1-bit file of `art` with an info header of `headerSize` bytes
// (40, or 12 for the OS/2 header with 16-bit sizes), `palette` as given (any
// length) and the pixel rows right after it. An ink pixel is a 1 bit when
// `inkBit` is 1, else a 0 bit; padding bits are 0.
std::vector<uint8_t> customBmp(const fixtures::Art& art, int headerSize, const std::vector<uint8_t>& palette,
                               int inkBit) {
    // The width comes from the first row, so `art` needs at least one row, and every row must be
    // as long as the first.
    const int width = static_cast<int>(art[0].size());
    const int height = static_cast<int>(art.size());
    // Each row is padded to a multiple of 4 bytes. For width 5, (5+7)/8 = 1 byte, and (1+3)/4*4 =
    // 4 bytes.
    const int stride = ((width + 7) / 8 + 3) / 4 * 4;
    // Pixel data starts right after the 14-byte file header, the info header and the palette, with
    // no gap.
    const size_t offset = 14 + static_cast<size_t>(headerSize) + palette.size();
    // The buffer is zero-filled, so padding bits and unset fields stay 0. That includes the
    // compression field of the 40-byte header, so the file reads as uncompressed.
    std::vector<uint8_t> b(offset + static_cast<size_t>(stride) * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    // File size goes at byte 2, the pixel data offset at 10 and the info header size at 14.
    putInt32(b, 2, static_cast<int32_t>(b.size()));
    putInt32(b, 10, static_cast<int32_t>(offset));
    putInt32(b, 14, headerSize);
    // The 12-byte header holds 16-bit width, height, planes and bit depth at 18, 20, 22 and 24.
    // The 40-byte header uses 32-bit sizes at 18 and 22, so planes and depth move to 26 and 28.
    if (headerSize == 12) {
        putInt16(b, 18, width);
        putInt16(b, 20, height);
        putInt16(b, 22, 1);  // planes
        putInt16(b, 24, 1);  // bits per pixel
    } else {
        putInt32(b, 18, width);
        putInt32(b, 22, height);
        putInt16(b, 26, 1);
        putInt16(b, 28, 1);
    }
    // The palette goes straight after the info header.
    std::copy(palette.begin(), palette.end(), b.begin() + 14 + headerSize);
    for (int r = 0; r < height; ++r) {
        // The height is positive, so the file is bottom-up: art row 0 is stored in the last file
        // row.
        uint8_t* row = b.data() + offset + static_cast<size_t>(height - 1 - r) * stride;
        // Column c is bit 7 - c % 8 of byte c / 8, most significant bit first. For column 9 that
        // is byte 1, mask 0x40. A bit is set when the pixel's ink-ness matches `inkBit`.
        for (int c = 0; c < width; ++c)
            if ((art[r][c] == '#') == (inkBit == 1)) row[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
    }
    return b;
}

// Rows 0..ImageHeight-1, columns 0..ImageWidth-1 of WorkRaster as ASCII art.
fixtures::Art loadedArt() {
    // Reads the global state `g` filled in by the last load, not any argument.
    fixtures::Art out;
    for (int r = 0; r < g.ImageHeight; ++r) {
        std::string row;
        for (int c = 0; c < g.ImageWidth; ++c) row += g.WorkRaster[r][c] ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

// Takes a copy and swaps '#' and '.'. Any other character also becomes '#'.
fixtures::Art inverted(fixtures::Art art) {
    for (auto& row : art)
        for (char& ch : row) ch = ch == '#' ? '.' : '#';
    return art;
}

struct LoadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    int status;
    const char* message;  // exact text, or the start of it for damaged files
};

}  // namespace

// Several cases break two checks at once; the expected message shows which check comes first. Bit
// depth precedes the size limit, height precedes width, the signature precedes bit depth, and the
// info header size precedes bit depth.
TEST(LoadBmp, StatusesAndMessagesFollowTheChecksInOrder) {
    // Both lambdas take the bytes by value and return the changed copy, so `ok` stays intact and
    // calls can nest.
    auto withField = [](std::vector<uint8_t> b, size_t at, int32_t v) {
        putInt32(b, at, v);
        return b;
    };
    auto withBpp = [](std::vector<uint8_t> b, uint8_t bpp) {
        // Byte 28 is the low byte of the 40-byte header's bits-per-pixel field.
        b[28] = bpp;
        return b;
    };
    const std::vector<uint8_t> ok = bitmapBytes(20, 20);
    std::vector<uint8_t> noSignature = ok;
    noSignature[0] = 'X';
    std::vector<uint8_t> truncated = ok;
    // Drops the last byte, which belongs to the pixel data.
    truncated.resize(truncated.size() - 1);
    // A PNG signature and the start of its IHDR chunk. The first two bytes are not 'B', 'M'.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0,    0,   0,   64,  0,    0,    0,    64,   1, 0, 0, 0,  0,   0,   0,   0};
    std::vector<uint8_t> noise(300);
    // A fixed-seed linear congruential generator, so the noise is the same on every run.
    uint32_t seed = 12345;
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    // Forces the first byte away from 'B', so the noise can never pass the signature check.
    noise[0] = 0xd7;
    std::vector<uint8_t> shortHeader = withBpp(ok, 8);
    // A bit depth of 8 and an info header size of 20. The expected "unsupported info header" shows
    // the header size is checked before the depth.
    putInt32(shortHeader, 14, 20);
    const fixtures::Art dot = {"#.", ".#"};
    // A 2x2 OS/2 file with 3-byte palette entries, black first, so ink is stored as 0 bits.
    const std::vector<uint8_t> os2 = customBmp(dot, 12, {0, 0, 0, 255, 255, 255}, 0);
    std::vector<uint8_t> os2Deep = os2;
    // Byte 24 is the OS/2 header's bit-depth field.
    os2Deep[24] = 8;
    auto os2Sized = [&](int width, int height) {
        std::vector<uint8_t> b = os2;
        putInt16(b, 18, width);
        putInt16(b, 20, height);
        return b;
    };
    std::vector<uint8_t> os2Truncated = os2;
    os2Truncated.resize(os2Truncated.size() - 1);

    // Statuses: 0 loaded, 2 not one bit per pixel, 3 larger than 512 in a direction, 4 damaged.
    // Status 1 is tested below. A top-down height of -513 fails on its magnitude. For damaged
    // files the message is matched on its start.
    const std::vector<LoadCase> cases = {
        {"largest", bitmapBytes(512, 512), 0, ""},
        {"two bits per pixel", withBpp(ok, 2), 2, "Bmp Must Be Black/White!"},
        {"bit depth before size", withField(withBpp(ok, 8), 22, 600), 2, "Bmp Must Be Black/White!"},
        {"513 rows", bitmapBytes(20, 513), 3, "ImgHeight Over!"},
        {"height before width", withField(withField(ok, 22, 513), 18, 600), 3, "ImgHeight Over!"},
        {"513 columns", bitmapBytes(513, 20), 3, "ImgWidth  Over!"},
        {"top-down too high", withField(ok, 22, -513), 3, "ImgHeight Over!"},
        {"too short for the headers", std::vector<uint8_t>(ok.begin(), ok.begin() + 40), 4,
         "Damaged or unsupported bitmap: the file is too short"},
        {"no signature", noSignature, 4, "Damaged or unsupported bitmap: not a BMP file"},
        {"signature before the bit depth", withBpp(noSignature, 8), 4, "Damaged or unsupported bitmap: not a BMP file"},
        {"a PNG", png, 4, "Damaged or unsupported bitmap: not a BMP file"},
        {"random bytes", noise, 4, "Damaged or unsupported bitmap: not a BMP file"},
        {"one byte", {'B'}, 4, "Damaged or unsupported bitmap: not a BMP file"},
        {"empty", {}, 4, "Damaged or unsupported bitmap: the file is empty"},
        {"signature only", {'B', 'M'}, 4, "Damaged or unsupported bitmap: the file is too short for its headers"},
        {"header size before the bit depth", shortHeader, 4, "Damaged or unsupported bitmap: unsupported info header"},
        {"shorter than its long header", withField(bitmapBytes(4, 4), 14, 108), 4,
         "Damaged or unsupported bitmap: the file is too short for its headers"},
        {"OS/2 header", os2, 0, ""},
        {"OS/2 header, eight bits per pixel", os2Deep, 2, "Bmp Must Be Black/White!"},
        {"OS/2 header, 513 rows", os2Sized(600, 513), 3, "ImgHeight Over!"},
        {"OS/2 header, 513 columns", os2Sized(513, 2), 3, "ImgWidth  Over!"},
        {"OS/2 header, zero width", os2Sized(0, 2), 4, "Damaged or unsupported bitmap: the width is zero"},
        {"OS/2 header, truncated", os2Truncated, 4, "Damaged or unsupported bitmap: the pixel data is truncated"},
        {"OS/2 header cut short", std::vector<uint8_t>(os2.begin(), os2.begin() + 25), 4,
         "Damaged or unsupported bitmap: the file is too short for its headers"},
        {"compressed", withField(ok, 30, 1), 4, "Damaged or unsupported bitmap: compressed"},
        {"zero width", withField(ok, 18, 0), 4, "Damaged or unsupported bitmap: the width is zero"},
        {"negative width", withField(ok, 18, -5), 4, "Damaged or unsupported bitmap: the width is negative"},
        {"zero height", withField(ok, 22, 0), 4, "Damaged or unsupported bitmap: the height is zero"},
        {"offset past the end", withField(ok, 10, 100000), 4, "Damaged or unsupported bitmap: the pixel data offset"},
        {"offset inside the info header", withField(ok, 10, 40), 4,
         "Damaged or unsupported bitmap: the pixel data offset lies inside the headers"},
        {"offset inside a longer info header", withField(ok, 14, 108), 4,
         "Damaged or unsupported bitmap: the pixel data offset lies inside the headers"},
        {"truncated pixels", truncated, 4, "Damaged or unsupported bitmap: the pixel data is truncated"},
    };
    // Every case overwrites the same file name in one directory.
    TempDir dir;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::expectLoad(dir.file("case.bmp"), c.bytes, c.status, c.message, [] {});
    }
}

TEST(LoadBmp, MissingFileDirectoryOrFifoCannotBeOpenedAndHasNoMessage) {
    TempDir dir;
    std::string message = "stale";
    // A failed open gives status 1 and clears any earlier text from the message.
    EXPECT_EQ(loadBmp(dir.file("absent.bmp").c_str(), &message), 1);
    EXPECT_EQ(message, "");
    // The path of the directory itself also cannot be opened as a bitmap.
    EXPECT_EQ(loadBmp(dir.file("").c_str(), &message), 1);
    // A FIFO with no writer is refused at once, not waited on.
    const std::string fifo = dir.file("fifo.bmp");
    // Opening a FIFO with no writer would block a plain open, so the loader must return 1
    // immediately instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(loadBmp(fifo.c_str(), &message), 1);
}

TEST(LoadBmp, ReadsStridePaddingAndPolarity) {
    // Width 20: a stride of 4 bytes, so 32 columns are expanded; padding bits
    // are 0 and so land as ink beyond the width.
    TempDir dir;
    BilevelImage image = fixtures::imageFromArt({
        "#...................",
        "...................#",
    });
    const std::vector<uint8_t> bytes = encodeBmp(image);
    const std::string path = dir.file("g.bmp");
    fixtures::writeBytes(path, bytes);
    resetRecognitionState();
    ASSERT_EQ(loadBmp(path.c_str()), 0);
    EXPECT_EQ(g.ImageHeight, 2);
    EXPECT_EQ(g.ImageWidth, 20);
    EXPECT_EQ(g.WorkRaster[0][0], 1);
    EXPECT_EQ(g.WorkRaster[0][1], 0);
    EXPECT_EQ(g.WorkRaster[1][19], 1);
    EXPECT_EQ(g.WorkRaster[1][18], 0);
    // encodeBmp stores ink as 0 bits, so the 12 zero padding bits of the 4-byte stride read as ink
    // in columns 20 to 31. Column 32 lies beyond the stride and stays clear.
    for (int c = 20; c < 32; ++c) EXPECT_EQ(g.WorkRaster[0][c], 1) << c;
    EXPECT_EQ(g.WorkRaster[0][32], 0);
}

// Each case is loaded from a file and from memory, with the state reset before each load. Width 5
// fills one 4-byte stride, so 32 columns are expanded and DirtyCols is 32.
TEST(LoadBmp, InkIsTheDarkerPaletteColour) {
    const fixtures::Art art = {"#..#.", ".##..", "#...#"};
    const std::vector<uint8_t> black = {0, 0, 0, 0};
    const std::vector<uint8_t> white = {255, 255, 255, 0};
    auto join = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool readInverted;  // the 1 bits come out as ink
    };
    // Palette entries are blue, green, red, reserved in 40-byte headers and three bytes in OS/2
    // ones. With two equal entries, fewer than two entries, or no palette, 0 bits are read as ink,
    // so art written with ink as 1 bits comes back inverted.
    const std::vector<Case> cases = {
        {"black first", customBmp(art, 40, join(black, white), 0), false},
        {"white first", customBmp(art, 40, join(white, black), 1), false},
        {"white first, dark grey second", customBmp(art, 40, {255, 255, 255, 0, 60, 60, 60, 0}, 1), false},
        {"light grey first, white second", customBmp(art, 40, {200, 200, 200, 0, 255, 255, 255, 0}, 0), false},
        // By luminance, not by the sum of the channels: pure blue (stored
        // blue, green, red) is darker than pure red.
        {"red first, blue second", customBmp(art, 40, {0, 0, 255, 0, 255, 0, 0, 0}, 1), false},
        {"blue first, red second", customBmp(art, 40, {255, 0, 0, 0, 0, 0, 255, 0}, 0), false},
        {"both white", customBmp(art, 40, join(white, white), 1), true},
        {"both the same grey", customBmp(art, 40, {90, 90, 90, 0, 90, 90, 90, 0}, 1), true},
        {"one entry", customBmp(art, 40, white, 1), true},
        {"seven bytes", customBmp(art, 40, {255, 255, 255, 0, 0, 0, 0}, 1), true},
        {"no palette", customBmp(art, 40, {}, 1), true},
        {"OS/2, black first", customBmp(art, 12, {0, 0, 0, 255, 255, 255}, 0), false},
        {"OS/2, white first", customBmp(art, 12, {255, 255, 255, 0, 0, 0}, 1), false},
        {"OS/2, no palette", customBmp(art, 12, {}, 1), true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("p.bmp");
        fixtures::writeBytes(path, c.bytes);
        for (const bool fromFile : {true, false}) {
            resetRecognitionState();
            ASSERT_EQ(fromFile ? loadBmp(path.c_str()) : loadBmpBytes(c.bytes.data(), c.bytes.size()), 0);
            EXPECT_EQ(loadedArt(), c.readInverted ? inverted(art) : art);
            EXPECT_EQ(g.DirtyCols, 32);
        }
    }
}

TEST(LoadBmp, ReadsTopDownBitmaps) {
    TempDir dir;
    std::vector<uint8_t> bytes = encodeBmp(fixtures::imageFromArt({"#...", "....", "...."}));
    // Flip to top-down: negative height, rows stored first row first.
    putInt32(bytes, 22, -3);
    // 62 = 14 + 40 + 8: past both headers and two 4-byte palette entries, where the 4-byte rows
    // begin.
    const size_t data = 62;
    // Swaps the first and third stored rows; the middle row stays put. The three rows now run top
    // to bottom, to match the negative height.
    std::swap_ranges(bytes.begin() + data, bytes.begin() + data + 4, bytes.begin() + data + 8);
    const std::string path = dir.file("top-down.bmp");
    fixtures::writeBytes(path, bytes);
    resetRecognitionState();
    ASSERT_EQ(loadBmp(path.c_str()), 0);
    EXPECT_EQ(g.ImageHeight, 3);
    EXPECT_EQ(g.WorkRaster[0][0], 1);
    EXPECT_EQ(g.WorkRaster[2][0], 0);
}

namespace {

void loadArt(const std::vector<std::string>& rows) {
    // Writes straight into `g` after a reset, skipping the file reader, so no padding ink lies
    // past the width.
    resetRecognitionState();
    const BilevelImage image = fixtures::imageFromArt(rows);
    g.ImageHeight = image.height;
    g.ImageWidth = image.width;
    for (int r = 0; r < image.height; ++r)
        for (int c = 0; c < image.width; ++c) g.WorkRaster[r][c] = image.ink[static_cast<size_t>(r) * image.width + c];
}

std::vector<std::string> originArt() {
    std::vector<std::string> out;
    for (int r = 0; r < g.ImageHeight; ++r) {
        std::string row;
        for (int c = 0; c < g.ImageWidth; ++c) row += g.WorkRaster[r][c] ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

}  // namespace

TEST(NormaliseImage, CropsOnPairsOfInkedRowsAndColumns) {
    // The lone row at the top and the lone column at the right are fringes,
    // cut off with everything beyond them.
    loadArt({
        "..........",
        "...#......",
        "..........",
        "..###...#.",
        "..###...#.",
        "..##......",
        "..........",
    });
    // Only rows and columns with at least two adjacent inked lines survive. The crop starts at the
    // first such pair and ends at the last.
    normaliseImage();
    EXPECT_EQ(originArt(), (std::vector<std::string>{"###", "###", "##."}));
    // The eight columns right of the crop are cleared.
    for (int c = 3; c < 11; ++c) EXPECT_EQ(g.WorkRaster[0][c], 0) << c;
}

TEST(NormaliseImage, LinesWithoutAPairVanish) {
    loadArt({"......", "######", "......"});
    normaliseImage();
    // A single inked row is no pair, so no rows survive.
    EXPECT_EQ(g.ImageHeight, 0);
    loadArt({"..#..", "..#..", "..#.."});
    normaliseImage();
    EXPECT_EQ(g.ImageWidth, 0);
    // A single column leaves width 0, yet the three rows survive because each touches the next.
    EXPECT_EQ(g.ImageHeight, 3);
}

TEST(NormaliseImage, HalvesLargeGlyphs) {
    // (100 + 7) / 8 x 100 = 1300 > 1016: halved once to 50 x 50.
    resetRecognitionState();
    g.ImageHeight = 100;
    g.ImageWidth = 100;
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c) g.WorkRaster[r][c] = 1;
    // Halving keeps even rows and columns: (2,4) maps to (1,2). Output (2,2) comes from (4,4),
    // which is ink.
    g.WorkRaster[2][4] = 0;  // kept: row and column are even
    g.WorkRaster[3][4] = 0;  // dropped: odd row
    normaliseImage();
    EXPECT_EQ(g.ImageHeight, 50);
    EXPECT_EQ(g.ImageWidth, 50);
    EXPECT_EQ(g.WorkRaster[1][2], 0);
    EXPECT_EQ(g.WorkRaster[2][2], 1);
}

TEST(FrameImage, MovesTheGlyphInsideABorderAndClearsEverythingOutside) {
    loadArt({"#.#", "###", "#.#"});
    // Leftovers of a wider file beyond the glyph must not survive framing.
    g.WorkRaster[1][9] = 1;
    g.WorkRaster[7][2] = 1;
    // The dirty extent of 12 covers both stray pixels, so framing must clear everything up to it.
    g.DirtyRows = g.DirtyCols = 12;
    frameImage();
    // Framing shifts the glyph by one row and one column, leaving a blank border around it.
    EXPECT_EQ(g.WorkRaster[1][1], 1);
    EXPECT_EQ(g.WorkRaster[1][2], 0);
    EXPECT_EQ(fixtures::framedArt(g.WorkRaster), (std::vector<std::string>{"#.#", "###", "#.#"}));
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(g.WorkRaster[0][i], 0);
        EXPECT_EQ(g.WorkRaster[4][i], 0);
        EXPECT_EQ(g.WorkRaster[i][0], 0);
        EXPECT_EQ(g.WorkRaster[i][4], 0);
    }
    EXPECT_EQ(g.WorkRaster[1][9], 0);
    EXPECT_EQ(g.WorkRaster[7][2], 0);
}

TEST(EncodeBmp, RoundTripsThroughTheReader) {
    TempDir dir;
    const std::vector<std::string> art = {"##..#", ".##..", "#...#"};
    // writeArt encodes the art to a file; loading it back must reproduce the same rows exactly.
    const std::string path = fixtures::writeArt(dir, "r.bmp", art);
    resetRecognitionState();
    ASSERT_EQ(loadBmp(path.c_str()), 0);
    EXPECT_EQ(originArt(), art);
}
