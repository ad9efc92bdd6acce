#include "recog/input/bmp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "recog/input/source.h"
#include "recog/state/scratch.h"
#include "recog/state/state.h"

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;  // and longer ones that begin like it
constexpr int CoreHeaderSize = 12;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr int MaxSide = Raster::Size;
constexpr int MaxStride = (MaxSide + 31) / 32 * 4;  // 64 bytes for 512 pixels

int32_t readInt32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
uint32_t readUint32(const uint8_t* p) { return static_cast<uint32_t>(readInt32(p)); }
uint16_t readUint16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void putUint32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putUint16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

namespace input_detail {

int32_t loadFailure(int32_t status, std::string* message, const char* text) {
    if (message) *message = text ? text : "";
    return status;
}

int32_t damaged(std::string* message, const char* why) {
    if (message) *message = std::string("Damaged or unsupported bitmap: ") + why;
    return LoadDamaged;
}

bool readAt(const ByteSource& source, long long offset, size_t length, uint8_t* out) {
    if (offset < 0 || offset + static_cast<long long>(length) > source.fileSize) return false;
    if (offset + static_cast<long long>(length) <= static_cast<long long>(source.available)) {
        std::memcpy(out, source.data + offset, length);
        return true;
    }
    if (source.fd < 0) return false;
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(source.fd, out + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace input_detail

namespace {

using input_detail::ByteSource;
using input_detail::damaged;
using input_detail::readAt;

int32_t fail(int32_t status, std::string* message, const char* text) {
    return input_detail::loadFailure(status, message, text);
}

// Luminance of a palette entry (blue, green, red), times 1000.
int luminance(const uint8_t* entry) { return 114 * entry[0] + 587 * entry[1] + 299 * entry[2]; }

int32_t decodeBmp(const ByteSource& source, std::string* message) {
    // Header problems come first: a file this reader cannot make sense of
    // gets no message about its contents.
    const long long fileSize = source.fileSize;
    if (fileSize < FileHeaderSize + 4) return damaged(message, "the file is too short for its headers");
    const uint32_t headerSize = readUint32(source.data + FileHeaderSize);
    const bool core = headerSize == CoreHeaderSize;
    if (!core && headerSize < InfoHeaderSize) return damaged(message, "unsupported info header");
    const size_t fieldsRead = core ? CoreHeaderSize : InfoHeaderSize;
    if (source.available < FileHeaderSize + fieldsRead || fileSize < FileHeaderSize + static_cast<long long>(headerSize))
        return damaged(message, "the file is too short for its headers");
    const uint8_t* fileHeader = source.data;
    const uint8_t* infoHeader = source.data + FileHeaderSize;

    const uint32_t pixelOffset = readUint32(fileHeader + 10);
    const int32_t width = core ? readUint16(infoHeader + 4) : readInt32(infoHeader + 4);
    const int32_t rawHeight = core ? readUint16(infoHeader + 6) : readInt32(infoHeader + 8);
    const uint16_t bitsPerPixel = readUint16(infoHeader + (core ? 10 : 14));
    const uint32_t compression = core ? 0 : readUint32(infoHeader + 16);

    // The user-facing checks, in their fixed order.
    if (bitsPerPixel != 1) return fail(LoadNotBlackWhite, message, "Bmp Must Be Black/White!");
    // A negative height marks a top-down bitmap; its magnitude is what counts.
    const bool topDown = rawHeight < 0;
    const long long height = topDown ? -static_cast<long long>(rawHeight) : rawHeight;
    if (height > MaxSide) return fail(LoadTooLarge, message, "ImgHeight Over!");
    if (width > MaxSide) return fail(LoadTooLarge, message, "ImgWidth  Over!");

    // Checks for files this reader cannot read safely.
    if (compression != 0) return damaged(message, "compressed pixel data");
    if (width <= 0) return damaged(message, width == 0 ? "the width is zero" : "the width is negative");
    if (height == 0) return damaged(message, "the height is zero");
    const int stride = ((width + 7) / 8 + 3) / 4 * 4;
    if (pixelOffset >= static_cast<unsigned long long>(fileSize))
        return damaged(message, "the pixel data offset lies outside the file");
    // Pixels that start inside the file or info header would be the header
    // bytes read again as ink.
    const long long paletteStart = FileHeaderSize + static_cast<long long>(headerSize);
    if (pixelOffset < paletteStart) return damaged(message, "the pixel data offset lies inside the headers");
    if (static_cast<long long>(pixelOffset) + static_cast<long long>(stride) * height > fileSize)
        return damaged(message, "the pixel data is truncated");

    // Polarity: ink is the darker of the two palette colours, so a file that
    // lists white first (as ImageMagick's -monochrome writes it) reads the
    // same as one that lists black first. When the palette is missing or
    // shorter than two entries (the pixel data starts before their end), or
    // both colours are equally dark, a 0 bit is ink.
    const int entrySize = core ? 3 : 4;
    uint8_t palette[8];
    uint8_t invert = 0;  // XORed into every byte: afterwards a 0 bit is ink
    if (pixelOffset >= paletteStart + 2 * entrySize &&
        readAt(source, paletteStart, static_cast<size_t>(2 * entrySize), palette) &&
        luminance(palette + entrySize) < luminance(palette))
        invert = 0xFF;

    // Read every row before touching the raster, so a failed read leaves it as it was.
    struct PixelBytes {
        uint8_t bytes[MaxSide * MaxStride];
    };
    uint8_t* const pixelBytes = threadScratch<PixelBytes>().bytes;
    if (!readAt(source, pixelOffset, static_cast<size_t>(stride) * static_cast<size_t>(height), pixelBytes))
        return damaged(message, "the pixel data is truncated");

    for (long long i = 0; i < height; ++i) {
        const int row = static_cast<int>(topDown ? i : height - 1 - i);
        uint8_t* target = g.WorkRaster[row];
        const uint8_t* bytes = pixelBytes + i * stride;
        // A 0 bit (after the palette's inversion) is ink.
        for (int j = 0; j < stride; ++j)
            std::memcpy(target + 8 * j, &input_detail::BitsToPixels[static_cast<uint8_t>(~(bytes[j] ^ invert))], 8);
    }
    g.DirtyRows = std::max<int32_t>(g.DirtyRows, static_cast<int32_t>(height));
    g.DirtyCols = std::max<int32_t>(g.DirtyCols, 8 * stride);
    g.ExtentRows = std::max(g.ExtentRows, g.DirtyRows);
    g.ExtentCols = std::max(g.ExtentCols, g.DirtyCols);
    g.ImageHeight = static_cast<int32_t>(height);
    g.ImageWidth = width;
    return LoadOk;
}

// The format is told by the first bytes, never by the file's name: "BM" a
// BMP, 'P' and a digit a netpbm file (PBM and PGM are read).
int32_t decodeImage(const ByteSource& source, std::string* message) {
    const uint8_t* data = source.data;
    if (source.available >= 2 && data[0] == 'B' && data[1] == 'M') return decodeBmp(source, message);
    if (source.available >= 1 && data[0] == 'P') return input_detail::decodeNetpbm(source, message);
    if (source.fileSize == 0) return damaged(message, "the file is empty");
    return damaged(message, "not a BMP file");
}

// What one read takes of a file: every 1-bit bitmap up to 512 x 512 with its
// headers fits, so a usual file costs an open, one read and a close. A larger
// file's pixel rows, when it gets that far, are read where they lie.
constexpr size_t FirstRead = 64 * 1024;

}  // namespace

int32_t loadBmpBytes(const uint8_t* data, size_t size, std::string* message) {
    if (message) message->clear();
    if (data == nullptr) size = 0;
    static const uint8_t none[1] = {0};
    const ByteSource source{data ? data : none, size, static_cast<long long>(size), -1};
    return decodeImage(source, message);
}

int32_t loadPixels(const uint8_t* pixels, int width, int height, ptrdiff_t stride, std::string* message) {
    if (message) message->clear();
    // The same size checks, in the same order, as for a file.
    if (height > MaxSide) return fail(LoadTooLarge, message, "ImgHeight Over!");
    if (width > MaxSide) return fail(LoadTooLarge, message, "ImgWidth  Over!");
    if (width <= 0) return damaged(message, width == 0 ? "the width is zero" : "the width is negative");
    if (height <= 0) return damaged(message, height == 0 ? "the height is zero" : "the height is negative");
    if (pixels == nullptr) return damaged(message, "no pixels");
    if (stride < width && stride > -width) return damaged(message, "the row stride is shorter than a row");
    const int paddedWidth = (width + 31) / 32 * 32;
    for (int r = 0; r < height; ++r) {
        const uint8_t* source = pixels + r * stride;
        uint8_t* target = g.WorkRaster[r];
        int c = 0;
        for (; c + 8 <= width; c += 8) {  // 1 for every non-zero byte, eight at a time
            uint64_t eight;
            std::memcpy(&eight, source + c, sizeof eight);
            constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7f;
            eight = ((((eight & low7) + low7) | eight) & ~low7) >> 7;
            std::memcpy(target + c, &eight, sizeof eight);
        }
        for (; c < width; ++c) target[c] = source[c] != 0;
        std::memset(target + width, 0, static_cast<size_t>(paddedWidth - width));
    }
    g.DirtyRows = std::max<int32_t>(g.DirtyRows, height);
    g.DirtyCols = std::max<int32_t>(g.DirtyCols, paddedWidth);
    g.ExtentRows = std::max(g.ExtentRows, g.DirtyRows);
    g.ExtentCols = std::max(g.ExtentCols, g.DirtyCols);
    g.ImageHeight = height;
    g.ImageWidth = width;
    return LoadOk;
}

int32_t loadBmp(const char* path, std::string* message) {
    if (message) message->clear();
    if (path == nullptr) return fail(LoadCannotOpen, message, nullptr);
    // Open first, then ask the open descriptor whether it is a regular file:
    // a check by name before the open could be about another file than the
    // one read. O_NONBLOCK keeps the open of a FIFO from waiting for a writer
    // (it changes nothing for a regular file).
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(LoadCannotOpen, message, nullptr);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int reason = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = reason;
        return fail(LoadCannotOpen, message, nullptr);
    }
    struct Head {
        uint8_t bytes[FirstRead];
    };
    uint8_t* const head = threadScratch<Head>().bytes;
    const size_t wanted = static_cast<size_t>(std::min<long long>(info.st_size, FirstRead));
    size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, head + got, wanted - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    const ByteSource source{head, got, got < wanted ? static_cast<long long>(got) : static_cast<long long>(info.st_size),
                            fd};
    const int32_t status = decodeImage(source, message);
    ::close(fd);
    return status;
}

namespace {

// The first r with sums[r] > 0 and sums[r + 1] > 0 (sums[n] counts as empty),
// else n.
int firstInkedPair(const int* sums, int n) {
    for (int r = 0; r < n; ++r)
        if (sums[r] > 0 && r + 1 < n && sums[r + 1] > 0) return r;
    return n;
}

// The last r above `first` with sums[r] > 0 and sums[r - 1] > 0, else first
// (n - 1 when first = n).
int lastInkedPair(const int* sums, int n, int first) {
    for (int r = n - 1; r > first; --r)
        if (sums[r] > 0 && sums[r - 1] > 0) return r;
    return first == n ? n - 1 : first;
}

using Lanes8 = uint8_t __attribute__((vector_size(8)));
using Counts8 = int16_t __attribute__((vector_size(16)));

// The set (non-zero) pixels of every row and every column of the image, the
// columns counted before cropping. Eight pixels at a time while all eight
// lie inside the image (past it a row may still hold the padding of the file).
void countSetPixels(int h, int w, int* rowSums, int* colSums) {
    alignas(16) int16_t columns[MaxSide] = {};
    const int blockEnd = w / 8 * 8;
    for (int r = 0; r < h; ++r) {
        const uint8_t* row = g.WorkRaster[r];
        int sum = 0;
        for (int c = 0; c < blockEnd; c += 8) {
            Lanes8 eight;
            std::memcpy(&eight, row + c, sizeof eight);
            const Counts8 set = __builtin_convertvector(eight != 0, Counts8);  // -1 where set
            Counts8 counts;
            std::memcpy(&counts, columns + c, sizeof counts);
            counts -= set;
            std::memcpy(columns + c, &counts, sizeof counts);
            uint64_t ones;  // 1 in every byte that is set
            std::memcpy(&ones, &eight, sizeof ones);
            constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7f;
            ones = ((((ones & low7) + low7) | ones) & ~low7) >> 7;
            sum += static_cast<int>((ones * 0x0101010101010101) >> 56);
        }
        for (int c = blockEnd; c < w; ++c) {
            sum += row[c] != 0;
            columns[c] = static_cast<int16_t>(columns[c] + (row[c] != 0));
        }
        rowSums[r] = sum;
    }
    std::copy_n(columns, w, colSums);
}

}  // namespace

void normaliseImage() {
    int rowSums[MaxSide];
    int colSums[MaxSide];
    for (;;) {
        const int h = g.ImageHeight;
        const int w = g.ImageWidth;
        countSetPixels(h, w, rowSums, colSums);
        const int top = firstInkedPair(rowSums, h);
        const int bottom = lastInkedPair(rowSums, h, top);
        const int left = firstInkedPair(colSums, w);
        const int right = lastInkedPair(colSums, w, left);

        const int newH = bottom - top + 1;
        const int newW = right - left + 1;
        g.ImageHeight = newH;
        g.ImageWidth = newW;
        // The source never lies before the target, so the copy is safe in place.
        for (int r = 0; r < newH; ++r) {
            const uint8_t* source = g.WorkRaster[top + r] + left;
            uint8_t* target = g.WorkRaster[r];
            std::memmove(target, source, static_cast<size_t>(newW));
        }

        if ((newW + 7) / 8 * newH > 1016) {
            const int halfH = newH / 2;
            const int halfW = newW / 2;
            g.ImageHeight = halfH;
            g.ImageWidth = halfW;
            for (int r = 0; r < halfH; ++r) {
                const uint8_t* source = g.WorkRaster[2 * r];
                uint8_t* target = g.WorkRaster[r];
                for (int c = 0; c < halfW; ++c) target[c] = source[2 * c];
            }
            continue;
        }
        for (int r = 0; r < newH; ++r) std::memset(g.WorkRaster[r] + newW, 0, 8);
        return;
    }
}

void frameImage() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    for (int r = h; r >= 1; --r) {
        uint8_t* target = g.WorkRaster[r];
        const uint8_t* source = g.WorkRaster[r - 1];
        for (int c = w; c >= 1; --c) target[c] = source[c - 1];
    }
    for (int r = 0; r <= h + 1; ++r) {
        g.WorkRaster[r][0] = 0;
        g.WorkRaster[r][w + 1] = 0;
    }
    std::memset(g.WorkRaster[0], 0, static_cast<size_t>(w + 2));
    std::memset(g.WorkRaster[h + 1], 0, static_cast<size_t>(w + 2));

    // Everything outside the frame must read as background: it may still hold
    // rows and columns of the file as loaded before cropping (or an earlier
    // glyph), and a few later reads reach past the frame (run ends look up to
    // three rows down, wide runs two columns right). Without this a glyph's
    // measures would depend on what lay outside its crop.
    const int lastRow = std::min(std::max(g.DirtyRows, h + 2) + 4, Raster::Size + Raster::Margin - 1);
    const int lastCol = std::min(std::max(g.DirtyCols, w + 2) + 4, Raster::Size + Raster::Margin - 1);
    for (int r = -Raster::Margin; r <= lastRow; ++r) {
        uint8_t* row = g.WorkRaster[r];
        const int from = (r >= 0 && r <= h + 1) ? w + 2 : -Raster::Margin;
        if (from <= lastCol) std::memset(row + from, 0, static_cast<size_t>(lastCol - from + 1));
    }
    // Later stages write at most a few pixels past the frame.
    g.DirtyRows = h + 4;
    g.DirtyCols = w + 4;
    g.ExtentRows = std::max(g.ExtentRows, g.DirtyRows);
    g.ExtentCols = std::max(g.ExtentCols, g.DirtyCols);
}

std::vector<uint8_t> encodeBmp(const BilevelImage& image) {
    const int width = image.width;
    const int height = image.height;
    const int stride = ((width + 7) / 8 + 3) / 4 * 4;
    const uint32_t offset = FileHeaderSize + InfoHeaderSize + 8;
    const uint32_t dataSize = static_cast<uint32_t>(stride) * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.reserve(offset + dataSize);
    out.push_back('B');
    out.push_back('M');
    putUint32(out, offset + dataSize);
    putUint32(out, 0);
    putUint32(out, offset);
    putUint32(out, InfoHeaderSize);
    putUint32(out, static_cast<uint32_t>(width));
    putUint32(out, static_cast<uint32_t>(height));
    putUint16(out, 1);  // planes
    putUint16(out, 1);  // bits per pixel
    putUint32(out, 0);  // no compression
    putUint32(out, dataSize);
    putUint32(out, 2835);  // 72 dpi
    putUint32(out, 2835);
    putUint32(out, 2);
    putUint32(out, 0);
    // Palette: black first (index 0 = ink), then white.
    for (uint8_t v : {0, 0, 0, 0, 255, 255, 255, 0}) out.push_back(v);
    for (int i = 0; i < height; ++i) {
        const int r = height - 1 - i;  // bottom-up
        for (int j = 0; j < stride; ++j) {
            uint8_t byte = 0;
            for (int k = 0; k < 8; ++k) {
                const int c = 8 * j + k;
                const bool ink = c < width && image.ink[static_cast<size_t>(r) * width + c] != 0;
                if (c < width && !ink) byte |= static_cast<uint8_t>(0x80 >> k);
            }
            out.push_back(byte);
        }
    }
    return out;
}

bool writeBmp(const char* path, const BilevelImage& image) {
    const std::vector<uint8_t> bytes = encodeBmp(image);
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
