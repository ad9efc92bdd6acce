// Reading PBM and PGM files, and the same glyph read alike from every format.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "recog/input/bmp.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"
#include "support/fixtures.h"
#include "support/load_cases.h"

using fixtures::Art;
using fixtures::TempDir;

namespace {

// Copies each character of `text` as one byte, so a text header can be joined to a binary raster
// with the operator+ below.
std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Takes `a` by value, appends all of `b` and returns it; "P4\n4 3\n" followed by {0x90, 0x60,
// 0x80} gives the header bytes and then the three raster bytes.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rebuilds the image left in the global state as art. Each WorkRaster cell in ImageHeight rows by
// ImageWidth columns becomes '#' when nonzero and '.' otherwise, so a load compares directly with
// an Art literal.
Art loadedArt() {
    Art out;
    for (int r = 0; r < g.ImageHeight; ++r) {
        std::string row;
        for (int c = 0; c < g.ImageWidth; ++c) row += g.WorkRaster[r][c] ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

// Reads the first row's length, so the art must be non-empty and every row as long as the first.
int widthOf(const Art& art) { return static_cast<int>(art[0].size()); }
int heightOf(const Art& art) { return static_cast<int>(art.size()); }

// Width first, then height; for {"#..#", ".##.", "#..."} this gives "4 3\n".
std::string sizeLine(const Art& art) { return std::to_string(widthOf(art)) + " " + std::to_string(heightOf(art)) + "\n"; }

// Writes each pixel as "1 " for ink and "0 " for paper, with a newline after each row; "#..#"
// becomes "1 0 0 1 \n".
std::vector<uint8_t> plainPbm(const Art& art) {
    std::string out = "P1\n" + sizeLine(art);
    for (const auto& row : art) {
        for (char ch : row) out += ch == '#' ? "1 " : "0 ";
        out += "\n";
    }
    return bytesOf(out);
}

// Packs eight pixels a byte, leftmost pixel in the top bit, and pads each row to whole bytes.
std::vector<uint8_t> rawPbm(const Art& art) {
    std::vector<uint8_t> out = bytesOf("P4\n" + sizeLine(art));
    // Rounds up: 4 columns take 1 byte a row, 9 columns take 2.
    const size_t rowBytes = (art[0].size() + 7) / 8;
    for (const auto& row : art) {
        std::vector<uint8_t> bytes(rowBytes, 0);
        for (size_t c = 0; c < row.size(); ++c)
            if (row[c] == '#') bytes[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
        out = out + bytes;
    }
    return out;
}

// Grey values just either side of half the maximum: ink just below, paper
// just above (or at) it.
uint32_t inkValue(uint32_t maxval) { return (maxval - 1) / 2; }
// At maxval 255 ink is 127 and paper 128; at maxval 2 ink is 0 and paper 2; at 65535 ink is 32767
// and paper 32768.
uint32_t paperValue(uint32_t maxval) { return maxval / 2 + 1; }

// Writes a P2 header with a maxval line, then each sample in decimal followed by a space, and a
// newline after each row.
std::vector<uint8_t> plainPgm(const Art& art, uint32_t maxval) {
    std::string out = "P2\n" + sizeLine(art) + std::to_string(maxval) + "\n";
    for (const auto& row : art) {
        for (char ch : row) out += std::to_string(ch == '#' ? inkValue(maxval) : paperValue(maxval)) + " ";
        out += "\n";
    }
    return bytesOf(out);
}

// Writes one byte a sample up to maxval 255, and two bytes from 256 up.
std::vector<uint8_t> rawPgm(const Art& art, uint32_t maxval) {
    std::vector<uint8_t> out = bytesOf("P5\n" + sizeLine(art) + std::to_string(maxval) + "\n");
    for (const auto& row : art)
        for (char ch : row) {
            const uint32_t v = ch == '#' ? inkValue(maxval) : paperValue(maxval);
            // The high byte goes first, so ink at maxval 65535 (32767) is written as 0x7f 0xff.
            if (maxval > 255) out.push_back(static_cast<uint8_t>(v >> 8));
            out.push_back(static_cast<uint8_t>(v));
        }
    return out;
}

// One load to check: the bytes written to the file, the status and message the loader must give,
// and the art a successful load must leave.
struct PnmCase {
    const char* name;
    std::vector<uint8_t> bytes;
    int status;
    const char* message;  // exact text, or the start of it for damaged files
    Art art;              // what a successful load reads
};

}  // namespace

// Writes each case to the same file, loads it, and checks the status, the message and, on success,
// the raster.
TEST(LoadNetpbm, ReadsEveryKindAndRefusesBrokenFiles) {
    const Art art = {"#..#", ".##.", "#..."};
    // Nine columns make each P4 row two bytes. In the second row the byte 0x7f sets only padding
    // bits past column 8, and the expected row is still ".#.......", so padding bits must not
    // become pixels.
    const Art wide = {"#.......#", ".#.......", "........#"};
    // Size checks come before the other header checks. 600 rows are refused as too high before the
    // maxval of 70000 is read, and 513 by 513 reports the height. P5 at maxval 65535 needs 24
    // bytes for 4 by 3, so 23 is truncated.
    const std::vector<PnmCase> cases = {
        {"P1", bytesOf("P1\n4 3\n1001\n0110\n1000\n"), 0, "", art},
        {"P1 with comments and any whitespace",
         bytesOf("P1# made by hand\r\n# size:\n4\t#width\n\v3\f1 0 0 1 0\n1 1\r\n0 1 0 #last row\n0 0"), 0, "", art},
        {"P4", bytesOf("P4\n4 3\n") + std::vector<uint8_t>{0x90, 0x60, 0x80}, 0, "", art},
        {"P4, two bytes a row", bytesOf("P4 9 3 ") + std::vector<uint8_t>{0x80, 0x80, 0x40, 0x7f, 0x00, 0x80}, 0, "",
         wide},
        {"P4 with a comment", bytesOf("P4\n# c\n4 3# the raster follows this comment\n") +
                                  std::vector<uint8_t>{0x90, 0x60, 0x80},
         0, "", art},
        // Below half the maximum is ink: 127 of 255 is, 128 is not.
        {"P2, maxval 255", bytesOf("P2\n# grey\n4 3\n255\n0 128 255 127\n200 0 1 255\n127 128 128 255\n"), 0, "", art},
        // With an even maxval the exact half is paper.
        {"P2, maxval 2", bytesOf("P2 4 3 2 0 1 2 0  1 0 0 1  0 1 2 2"), 0, "", art},
        {"P2, a value over maxval is paper", bytesOf("P2 4 3 15 0 8 99 0 8 0 0 8 0 8 8 8"), 0, "", art},
        {"P5, maxval 255",
         bytesOf("P5\n4 3\n255\n") + std::vector<uint8_t>{0, 128, 255, 127, 200, 0, 1, 255, 127, 128, 128, 255}, 0,
         "", art},
        {"P5, comment after maxval",
         bytesOf("P5 4 3 255#c\n") + std::vector<uint8_t>{0, 128, 255, 127, 200, 0, 1, 255, 127, 128, 128, 255}, 0,
         "", art},
        // Two bytes a sample, most significant first: 0x00ff is 255, ink.
        {"P5, maxval 65535",
         bytesOf("P5\n4 3\n65535\n") + std::vector<uint8_t>{0x7f, 0xff, 0x80, 0x00, 0xff, 0xff, 0x00, 0xff,  //
                                                             0x80, 0x00, 0x00, 0x00, 0x00, 0x01, 0xff, 0x00,  //
                                                             0x00, 0x00, 0x80, 0x00, 0x90, 0x00, 0xff, 0xff},
         0, "", art},
        // Two bytes a sample from 256 up; 128 is the exact half of 256.
        {"P5, maxval 256",
         bytesOf("P5 4 3 256\n") + std::vector<uint8_t>{0, 127, 0, 128, 1, 0, 0, 0, 0, 200, 0, 0,
                                                        0, 0,   0, 255, 0, 0, 0, 128, 0, 128, 1, 0},
         0, "", art},
        {"P1 truncated", bytesOf("P1\n4 3\n1001\n01"), 4, "Damaged or unsupported bitmap: the pixel data is truncated",
         {}},
        {"P4 truncated", bytesOf("P4\n4 3\n") + std::vector<uint8_t>{0x90, 0x60}, 4,
         "Damaged or unsupported bitmap: the pixel data is truncated", {}},
        {"P4 without its pixels", bytesOf("P4\n4 3"), 4, "Damaged or unsupported bitmap: the pixel data is truncated",
         {}},
        {"P2 truncated", bytesOf("P2\n4 3\n255\n0 1 2 3 4 5 6"), 4,
         "Damaged or unsupported bitmap: the pixel data is truncated", {}},
        {"P5 truncated", bytesOf("P5\n4 3\n65535\n") + std::vector<uint8_t>(23, 0), 4,
         "Damaged or unsupported bitmap: the pixel data is truncated", {}},
        {"P1 with another digit", bytesOf("P1\n2 1\n12"), 4,
         "Damaged or unsupported bitmap: the pixel data holds a character other than 0 and 1", {}},
        {"P2 with a letter", bytesOf("P2\n2 1\n255\n0 7x"), 4,
         "Damaged or unsupported bitmap: the pixel data holds something other than numbers", {}},
        {"magic only", bytesOf("P1"), 4, "Damaged or unsupported bitmap: the file ends inside its header", {}},
        {"no maxval", bytesOf("P2\n4 3\n"), 4, "Damaged or unsupported bitmap: the file ends inside its header", {}},
        {"letter in the size", bytesOf("P2\n4 x 3\n255\n"), 4, "Damaged or unsupported bitmap: the PBM or PGM header",
         {}},
        {"negative maxval", bytesOf("P2\n4 3\n-1\n"), 4, "Damaged or unsupported bitmap: the PBM or PGM header", {}},
        {"no blank after the magic", bytesOf("P1x 1 1 1"), 4, "Damaged or unsupported bitmap: the PBM or PGM header",
         {}},
        {"zero width", bytesOf("P1\n0 3\n"), 4, "Damaged or unsupported bitmap: the width is zero", {}},
        {"zero height", bytesOf("P4\n4 0\n"), 4, "Damaged or unsupported bitmap: the height is zero", {}},
        {"zero maxval", bytesOf("P5\n4 3\n0\n") + std::vector<uint8_t>(12, 0), 4,
         "Damaged or unsupported bitmap: the maximum grey value is zero", {}},
        {"maxval 65536", bytesOf("P5\n4 3\n65536\n") + std::vector<uint8_t>(24, 0), 4,
         "Damaged or unsupported bitmap: the maximum grey value is over 65535", {}},
        {"512 x 512 raw", bytesOf("P4\n512 512\n") + std::vector<uint8_t>(64 * 512, 0), 0, "",
         Art(512, std::string(512, '.'))},
        {"513 rows", bytesOf("P4\n20 513\n"), 3, "ImgHeight Over!", {}},
        {"height before width", bytesOf("P1\n513 513\n"), 3, "ImgHeight Over!", {}},
        {"513 columns", bytesOf("P4\n513 20\n"), 3, "ImgWidth  Over!", {}},
        {"a huge width", bytesOf("P1 99999999999999999999 2"), 3, "ImgWidth  Over!", {}},
        {"size before maxval", bytesOf("P2 4 600 70000"), 3, "ImgHeight Over!", {}},
        {"a PPM", bytesOf("P6\n4 3\n255\n") + std::vector<uint8_t>(36, 0), 4,
         "Damaged or unsupported bitmap: a colour PPM file", {}},
        {"a plain PPM", bytesOf("P3\n1 1\n255\n0 0 0\n"), 4, "Damaged or unsupported bitmap: a colour PPM file", {}},
        {"a PAM", bytesOf("P7\nWIDTH 1\n"), 4, "Damaged or unsupported bitmap: a PAM file", {}},
        {"a zip archive", std::vector<uint8_t>{'P', 'K', 3, 4, 20, 0, 0, 0}, 4,
         "Damaged or unsupported bitmap: not a BMP file", {}},
    };
    // One directory for all cases; each case overwrites the previous file.
    TempDir dir;
    for (const PnmCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen by content: the name says BMP.
        fixtures::expectLoad(dir.file("case.bmp"), c.bytes, c.status, c.message,
                             [&c] { EXPECT_EQ(loadedArt(), c.art); });
    }
}

TEST(LoadNetpbm, ReadsFilesLargerThanOneRead) {
    // A plain 512 x 512 PGM of 16-bit values takes megabytes: the file is
    // read past its first block, and a raw 16-bit one across block ends.
    Art art(512, std::string(512, '.'));
    // Marks a pixel as ink when (r * 7 + c * 3) % 11 is below 4. At (0, 0) the value is 0, so that
    // pixel is ink, and both values recur along every row and column.
    for (int r = 0; r < 512; ++r)
        for (int c = 0; c < 512; ++c)
            if ((r * 7 + c * 3) % 11 < 4) art[r][c] = '#';
    TempDir dir;
    // At 512 by 512, the raw 16-bit PGM is 524288 bytes. The plain PBM is two characters a pixel
    // plus a newline a row. The plain 16-bit PGM takes up to six characters a sample.
    for (const auto& bytes : {plainPgm(art, 65535), rawPgm(art, 65535), plainPbm(art)}) {
        // Keeps each encoding above 64 KiB, the size this test relies on to span more than one
        // read.
        ASSERT_GT(bytes.size(), 64u * 1024u);
        const std::string path = dir.file("large.pgm");
        fixtures::writeBytes(path, bytes);
        // Clears the state before the good load. The cut-short load below only checks its status
        // and message, not the raster.
        resetRecognitionState();
        ASSERT_EQ(loadBmp(path.c_str()), 0);
        EXPECT_EQ(loadedArt(), art);
        // Cut short past the first block (by the last sample or two).
        fixtures::writeBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end() - 8));
        std::string message;
        // The overload with a message pointer fills in the text of the failure.
        EXPECT_EQ(loadBmp(path.c_str(), &message), 4);
        EXPECT_EQ(message, "Damaged or unsupported bitmap: the pixel data is truncated");
    }
}

namespace {

// A 20 by 24 thick c with a blank first and last row. Every format below encodes this same glyph.
const Art ThickC = {
    "....................", "......########......", ".....##########.....", "....############....",
    "...#####....#####...", "..#####......#####..", "..####........####..", ".####...............",
    ".####...............", ".###................", ".###................", ".###................",
    ".###................", ".###................", ".###................", ".####...............",
    ".####...............", "..####........####..", "..#####......#####..", "...#####....#####...",
    "....############....", ".....##########.....", "......########......", "....................",
};

// A 1-bit BMP as ImageMagick's -monochrome writes it: white first in the
// palette, ink as 1 bits; with an OS/2 header when `core`.
std::vector<uint8_t> whiteFirstBmp(const Art& art, bool core) {
    // At width 20, a row takes 3 bytes, rounded up to 4 for the 4-byte row alignment: ((20 + 7) /
    // 8 + 3) / 4 * 4 = 4.
    const int width = widthOf(art);
    const int height = heightOf(art);
    const int stride = ((width + 7) / 8 + 3) / 4 * 4;
    const int header = core ? 12 : 40;
    // Two palette entries, 3 bytes each in the OS/2 form and 4 bytes each otherwise. The pixels
    // therefore start at 14 + 12 + 6 = 32 or 14 + 40 + 8 = 62.
    const int paletteSize = core ? 6 : 8;
    const size_t offset = static_cast<size_t>(14 + header + paletteSize);
    std::vector<uint8_t> b(offset + static_cast<size_t>(stride) * height, 0);
    // Writes `v` little-endian in `n` bytes at offset `at`.
    auto put = [&b](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size()), 4);
    put(10, static_cast<uint32_t>(offset), 4);
    put(14, static_cast<uint32_t>(header), 4);
    // The OS/2 header holds width and height in 2 bytes each, the other in 4. The planes and bit
    // count then land at 22 and 24, or at 26 and 28.
    const int n = core ? 2 : 4;
    put(18, static_cast<uint32_t>(width), n);
    put(18 + n, static_cast<uint32_t>(height), n);
    put(18 + 2 * n, 1, 2);
    put(20 + 2 * n, 1, 2);
    // The first palette entry is white; the second stays zero, black. A set bit therefore selects
    // black, which is ink.
    for (int i = 0; i < 3; ++i) b[14 + header + i] = 255;
    // Rows are stored bottom up: art row 0 goes into the last stored row, height - 1.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (art[r][c] == '#')
                b[offset + static_cast<size_t>(height - 1 - r) * stride + c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
    return b;
}

}  // namespace

// Loads each encoding both from a file and from memory. Each load must recognise 'c' and leave the
// same image, bookkeeping and whole state as the first BMP read from its file.
TEST(LoadNetpbm, TheSameGlyphReadsAlikeInEveryFormat) {
    struct Format {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Format> formats = {
        {"BMP", encodeBmp(fixtures::imageFromArt(ThickC))},
        {"BMP, white first", whiteFirstBmp(ThickC, false)},
        {"BMP, OS/2 header", whiteFirstBmp(ThickC, true)},
        {"PBM P1", plainPbm(ThickC)},
        {"PBM P4", rawPbm(ThickC)},
        {"PGM P2", plainPgm(ThickC, 255)},
        {"PGM P2, maxval 65535", plainPgm(ThickC, 65535)},
        {"PGM P5", rawPgm(ThickC, 255)},
        {"PGM P5, maxval 65535", rawPgm(ThickC, 65535)},
    };
    // The state after loading (the image and its bookkeeping), and the whole
    // state after the recognition.
    struct Loaded {
        int32_t height, width, dirtyRows, dirtyCols, extentRows, extentCols;
        Art art;
        bool operator==(const Loaded&) const = default;
    };
    // Takes the image size, the dirty and extent fields, and the raster right after loading,
    // before recognition changes anything.
    auto loaded = [] {
        return Loaded{g.ImageHeight, g.ImageWidth, g.DirtyRows, g.DirtyCols, g.ExtentRows, g.ExtentCols, loadedArt()};
    };
    // The reference copy of the whole state lives on the heap and is filled by a raw byte copy of
    // `g`.
    auto reference = std::make_unique<RecognitionState>();
    Loaded referenceLoad{};
    TempDir dir;
    for (size_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(formats[i].name);
        const std::string path = dir.file("glyph");
        fixtures::writeBytes(path, formats[i].bytes);
        // The file load runs first, so the first pass of the first format sets the reference
        // before any comparison is made.
        for (const bool fromFile : {true, false}) {
            resetRecognitionState();
            ASSERT_EQ(fromFile ? loadBmp(path.c_str())
                               : loadBmpBytes(formats[i].bytes.data(), formats[i].bytes.size()),
                      0);
            const Loaded now = loaded();
            // Runs after the snapshot `now` and before the byte comparison. The load is compared
            // in its loaded form, and the whole state after recognition.
            EXPECT_EQ(recogniseLoadedGlyph(nullptr), 'c');
            if (i == 0 && fromFile) {
                referenceLoad = now;
                // Copies every byte of `g`, so the memcmp below demands byte-for-byte equality of
                // the entire state.
                std::memcpy(static_cast<void*>(reference.get()), &g, sizeof g);
                EXPECT_EQ(now.art, ThickC);
                continue;
            }
            // Holds for every later load, including the first format read from memory.
            EXPECT_EQ(now, referenceLoad);
            EXPECT_EQ(std::memcmp(static_cast<const void*>(reference.get()), &g, sizeof g), 0);
        }
    }
}
