// Reading netpbm bitmaps and greymaps: PBM (P1 plain, P4 raw) and PGM (P2
// plain, P5 raw).
//
// In a PBM a 1 is ink. A PGM is thresholded at half its maximum value: a
// sample is ink when it is darker than half, value < maxval / 2 (compared as
// 2 * value < maxval), so with maxval 255 the values 0..127 are ink and 128
// is background, and with an even maxval the exact half is background. A
// sample above maxval is read as background.
//
// The header follows the netpbm rules: the magic number, then width, height
// and (PGM only) maxval as decimal numbers separated by any whitespace; a
// comment runs from '#' to the end of its line and counts as that line end,
// even inside a number. In a raw file exactly one whitespace character
// follows the last number, then the pixel data: P4 rows of (width + 7) / 8
// bytes, most significant bit first; P5 samples of one byte, or two bytes
// big-endian when maxval is over 255. Anything after the first image is
// ignored.
//
// Checks, in the order a BMP has them: the header, then height and width
// over 512 (status 3), then zero sizes, the maxval and the pixel data
// (status 4). The pixels are decoded into a scratch image first and copied
// into WorkRaster by loadPixels only when the whole image has been read, so a
// failed load leaves the raster as it was.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "recog/input/bmp.h"
#include "recog/input/source.h"
#include "recog/state/scratch.h"
#include "recog/state/state.h"

namespace input_detail {

namespace {

constexpr int MaxSide = Raster::Size;
constexpr int EndOfFile = -1;

struct PnmScratch {
    uint8_t block[64 * 1024];  // a block of a file larger than its first read
    uint8_t pixels[MaxSide * MaxSide + 8];
};

// The bytes of the file in order: first those already read, then, for a
// file larger than that, further blocks read from its descriptor.
class ByteStream {
public:
    explicit ByteStream(const ByteSource& source)
        : source_(source),
          next_(source.data),
          end_(source.data + source.available),
          endOffset_(static_cast<long long>(source.available)) {}

    int get() {
        if (next_ == end_ && !refill()) return EndOfFile;
        return *next_++;
    }

    // Copy the next `length` bytes; false when the file ends first.
    bool read(uint8_t* out, size_t length) {
        while (length > 0) {
            if (next_ == end_ && !refill()) return false;
            const size_t n = std::min(length, static_cast<size_t>(end_ - next_));
            std::memcpy(out, next_, n);
            next_ += n;
            out += n;
            length -= n;
        }
        return true;
    }

private:
    bool refill() {
        if (source_.fd < 0) return false;
        const long long left = source_.fileSize - endOffset_;
        if (left <= 0) return false;
        uint8_t* const block = threadScratch<PnmScratch>().block;
        const size_t wanted = static_cast<size_t>(std::min<long long>(left, sizeof(PnmScratch::block)));
        ssize_t n;
        do n = ::pread(source_.fd, block, wanted, static_cast<off_t>(endOffset_));
        while (n < 0 && errno == EINTR);
        if (n <= 0) return false;
        next_ = block;
        end_ = block + n;
        endOffset_ += n;
        return true;
    }

    const ByteSource& source_;
    const uint8_t* next_;
    const uint8_t* end_;
    long long endOffset_;  // the file offset of end_
};

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The next character outside comments: a comment, from '#' to the end of its
// line, reads as the line end (or the end of the file) that closes it.
int nextChar(ByteStream& in) {
    int c = in.get();
    if (c == '#')
        do c = in.get();
        while (c != '\n' && c != '\r' && c != EndOfFile);
    return c;
}

// Numbers larger than any size or sample this reader takes are held at this.
constexpr uint32_t NumberCap = 1000000000;

enum class Token { Number, End, Other };

// A decimal number after any whitespace. The character after its digits is
// consumed and left in `after`.
Token readNumber(ByteStream& in, uint32_t& value, int& after) {
    int c;
    do c = nextChar(in);
    while (isSpace(c));
    if (!isDigit(c)) {
        after = c;
        return c == EndOfFile ? Token::End : Token::Other;
    }
    uint32_t v = 0;
    do {
        v = std::min<uint32_t>(v * 10 + static_cast<uint32_t>(c - '0'), NumberCap);
        c = nextChar(in);
    } while (isDigit(c));
    value = v;
    after = c;
    return Token::Number;
}

// The pixels as they are decoded: a nonzero byte is ink, row r at r * MaxSide.
uint8_t* pixelScratch() { return threadScratch<PnmScratch>().pixels; }

int32_t readPlainBits(ByteStream& in, int width, int height, std::string* message) {
    uint8_t* const scratch = pixelScratch();
    for (int r = 0; r < height; ++r) {
        uint8_t* row = scratch + r * MaxSide;
        for (int c = 0; c < width; ++c) {
            int ch;
            do ch = nextChar(in);
            while (isSpace(ch));
            if (ch == EndOfFile) return damaged(message, "the pixel data is truncated");
            if (ch != '0' && ch != '1') return damaged(message, "the pixel data holds a character other than 0 and 1");
            row[c] = ch == '1';
        }
    }
    return LoadOk;
}

int32_t readRawBits(ByteStream& in, int width, int height, std::string* message) {
    uint8_t* const scratch = pixelScratch();
    uint8_t bytes[(MaxSide + 7) / 8];
    const size_t rowBytes = static_cast<size_t>(width + 7) / 8;
    for (int r = 0; r < height; ++r) {
        if (!in.read(bytes, rowBytes)) return damaged(message, "the pixel data is truncated");
        // Up to seven pixels of padding past the row (the scratch has room
        // for them after its last row), never read.
        unpackBits(bytes, rowBytes, scratch + r * MaxSide);
    }
    return LoadOk;
}

int32_t readPlainGrey(ByteStream& in, int width, int height, uint32_t maxval, std::string* message) {
    uint8_t* const scratch = pixelScratch();
    for (int r = 0; r < height; ++r) {
        uint8_t* row = scratch + r * MaxSide;
        for (int c = 0; c < width; ++c) {
            uint32_t value = 0;
            int after = 0;
            const Token token = readNumber(in, value, after);
            if (token == Token::End) return damaged(message, "the pixel data is truncated");
            if (token == Token::Other || !(isSpace(after) || after == EndOfFile))
                return damaged(message, "the pixel data holds something other than numbers");
            row[c] = 2ull * value < maxval;
        }
    }
    return LoadOk;
}

int32_t readRawGrey(ByteStream& in, int width, int height, uint32_t maxval, std::string* message) {
    uint8_t* const scratch = pixelScratch();
    uint8_t bytes[2 * MaxSide];
    const bool wide = maxval > 255;
    const size_t rowBytes = static_cast<size_t>(width) * (wide ? 2 : 1);
    for (int r = 0; r < height; ++r) {
        if (!in.read(bytes, rowBytes)) return damaged(message, "the pixel data is truncated");
        uint8_t* row = scratch + r * MaxSide;
        if (wide) {
            for (int c = 0; c < width; ++c)
                row[c] = 2u * (static_cast<uint32_t>(bytes[2 * c]) << 8 | bytes[2 * c + 1]) < maxval;
        } else {
            for (int c = 0; c < width; ++c) row[c] = 2u * bytes[c] < maxval;
        }
    }
    return LoadOk;
}

}  // namespace

int32_t decodeNetpbm(const ByteSource& source, std::string* message) {
    ByteStream in(source);
    in.get();  // 'P'
    const int kind = in.get();
    if (kind == '3' || kind == '6') return damaged(message, "a colour PPM file (only PBM and PGM are read)");
    if (kind == '7') return damaged(message, "a PAM file (only PBM and PGM are read)");
    if (kind != '1' && kind != '2' && kind != '4' && kind != '5') return damaged(message, "not a BMP file");
    const bool grey = kind == '2' || kind == '5';

    // The header: after the magic number comes whitespace (or a comment).
    uint32_t fields[3] = {0, 0, 1};  // width, height, maxval
    int after = nextChar(in);
    if (after != EndOfFile && !isSpace(after)) return damaged(message, "the PBM or PGM header is malformed");
    for (int i = 0; i < (grey ? 3 : 2); ++i) {
        const Token token = readNumber(in, fields[i], after);
        if (token == Token::End) return damaged(message, "the file ends inside its header");
        if (token == Token::Other || !(isSpace(after) || after == EndOfFile))
            return damaged(message, "the PBM or PGM header is malformed");
    }
    const uint32_t width = fields[0];
    const uint32_t height = fields[1];
    const uint32_t maxval = fields[2];

    if (height > MaxSide) return loadFailure(LoadTooLarge, message, "ImgHeight Over!");
    if (width > MaxSide) return loadFailure(LoadTooLarge, message, "ImgWidth  Over!");
    if (width == 0) return damaged(message, "the width is zero");
    if (height == 0) return damaged(message, "the height is zero");
    if (maxval == 0) return damaged(message, "the maximum grey value is zero");
    if (maxval > 65535) return damaged(message, "the maximum grey value is over 65535");

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    int32_t status;
    switch (kind) {
        case '1': status = readPlainBits(in, w, h, message); break;
        case '4': status = readRawBits(in, w, h, message); break;
        case '2': status = readPlainGrey(in, w, h, maxval, message); break;
        default: status = readRawGrey(in, w, h, maxval, message); break;
    }
    if (status != LoadOk) return status;
    return loadPixels(pixelScratch(), w, h, MaxSide, message);
}

}  // namespace input_detail
