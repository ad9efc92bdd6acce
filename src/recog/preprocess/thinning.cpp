// Thinning the filled glyph to a one-pixel, 8-connected skeleton by contour
// peeling, tidying it, pruning short side branches and measuring its box.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "recog/preprocess/preprocess.h"
#include "recog/preprocess/preprocess_internal.h"
#include "recog/state/scratch.h"
#include "recog/state/state.h"

namespace {

// Contour directions 0..7: E, NE, N, NW, W, SW, S, SE.
constexpr int DirCol[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int DirRow[8] = {0, -1, -1, -1, 0, 1, 1, 1};
// Where the clockwise search for the next contour pixel begins after a move.
constexpr int ResumeDirection[8] = {1, 3, 3, 5, 5, 7, 7, 1};

// The contour points of one pass (row << 16 | column), in trace order; also
// scratch for the pre-clean. Its capacity is the glyph's pixel count.
constexpr int ContourCapacity = Raster::Size * Raster::Size;

uint32_t packPoint(int row, int col) { return static_cast<uint32_t>(row) << 16 | static_cast<uint32_t>(col); }
int rowOf(uint32_t point) { return static_cast<int>(point >> 16); }
int colOf(uint32_t point) { return static_cast<int>(point & 0xffff); }

// Bit sets over rows and columns 0..Size+1, 64 positions a word. SetPlane
// holds, by rows, which pixels of rows 0..H+1, columns 0..W+1 are set (one
// spare word a row, always 0, for the east neighbour of the last word).
// StartCheck holds, by columns, the pixels the next search for contour
// starts has to look at. FewPlane holds, by rows, the end and isolated points
// while the skeleton is pruned.
constexpr int BitLines = Raster::Size + 2;
constexpr int BitWords = (Raster::Size + 2 + 63) / 64;

struct ThinScratch {
    uint32_t contourList[ContourCapacity];
    uint64_t setPlane[BitLines][BitWords + 1];
    uint64_t startCheck[BitLines][BitWords];
    uint64_t fewPlane[BitLines][BitWords + 1];
};

// The calling thread's scratch, looked up once per thinning.
thread_local uint32_t* ContourList;
thread_local uint64_t (*SetPlane)[BitWords + 1];
thread_local uint64_t (*StartCheck)[BitWords];
thread_local uint64_t (*FewPlane)[BitWords + 1];

void markStart(int r, int c) { StartCheck[c][r >> 6] |= uint64_t{1} << (r & 63); }

// The bits of word i of a line that stand for positions 1..last.
uint64_t insideMask(int i, int last) {
    uint64_t mask = i == 0 ? ~uint64_t{1} : ~uint64_t{0};
    const int lastBit = last - 64 * i;  // the bit of position `last`
    if (lastBit < 63) mask &= (uint64_t{2} << lastBit) - 1;
    return mask;
}

// The set pixels of word i of row r with exactly one set edge neighbour.
[[gnu::always_inline]] inline uint64_t oneSetEdgeNeighbour(int r, int i) {
    const uint64_t* up = SetPlane[r - 1];
    const uint64_t* mid = SetPlane[r];
    const uint64_t* down = SetPlane[r + 1];
    const uint64_t west = mid[i] << 1 | (i > 0 ? mid[i - 1] >> 63 : 0);
    const uint64_t east = mid[i] >> 1 | mid[i + 1] << 63;
    return mid[i] & ((up[i] ^ down[i]) ^ (west ^ east)) & ~((up[i] & down[i]) | (west & east));
}

// The high bit of every byte of x that is exactly 1 (ink).
uint64_t oneBytes(uint64_t x) { return ~nonZeroBytes(x ^ 0x0101010101010101) & 0x8080808080808080; }

bool isSet(int row, int col) { return g.WorkRaster[row][col] != 0; }

// Rows 1..h, columns 1..w.
bool insideGlyph(int r, int c, int h, int w) {
    return static_cast<unsigned>(r - 1) < static_cast<unsigned>(h) &&
           static_cast<unsigned>(c - 1) < static_cast<unsigned>(w);
}

// The set pixels of the 3 x 3 block around (r, c), r in 1..h and c in 1..w,
// read from SetPlane: bits 0-2 the row above, 3-5 the pixel's own row, 6-8
// the row below, each from west to east.
constexpr size_t PlaneRowBytes = (BitWords + 1) * sizeof(uint64_t);

[[gnu::always_inline]] inline uint32_t blockAt(int r, int c) {
    const int first = c - 1;
    if constexpr (std::endian::native == std::endian::little) {
        // Three bits of a row from the two bytes that hold them.
        const uint8_t* at = reinterpret_cast<const uint8_t*>(SetPlane[r]) + (first >> 3);
        const int shift = first & 7;
        uint16_t up, mid, down;
        std::memcpy(&up, at - PlaneRowBytes, sizeof up);
        std::memcpy(&mid, at, sizeof mid);
        std::memcpy(&down, at + PlaneRowBytes, sizeof down);
        return (up >> shift & 7u) | (mid >> shift & 7u) << 3 | (down >> shift & 7u) << 6;
    } else {
        const int i = first >> 6;
        const int shift = first & 63;
        auto three = [i, shift](const uint64_t* row) {
            uint64_t bits = row[i] >> shift;
            if (shift > 61) bits |= row[i + 1] << (64 - shift);
            return static_cast<uint32_t>(bits & 7);
        };
        return three(SetPlane[r - 1]) | three(SetPlane[r]) << 3 | three(SetPlane[r + 1]) << 6;
    }
}

// The block bit of each bit of the neighbour code (NW, N, NE, E, SE, S, SW,
// W from the high bit down).
constexpr int CodeBit[8] = {3, 6, 7, 8, 5, 2, 1, 0};  // for code bits 1, 2, 4, ..., 128

// neighbourCode of a block.
constexpr std::array<uint8_t, 512> makeBlockCodes() {
    std::array<uint8_t, 512> codes{};
    for (int block = 0; block < 512; ++block)
        for (int k = 0; k < 8; ++k)
            if (block >> CodeBit[k] & 1) codes[block] = static_cast<uint8_t>(codes[block] | 1 << k);
    return codes;
}
constexpr std::array<uint8_t, 512> BlockCode = makeBlockCodes();
static_assert(BlockCode[0x1ff] == 255 && BlockCode[1 << 4] == 0 && BlockCode[1 << 1] == 64 && BlockCode[1 << 3] == 1);

// neighbourCode, from SetPlane inside the glyph area.
uint8_t setNeighbours(int r, int c, int h, int w) {
    return insideGlyph(r, c, h, w) ? BlockCode[blockAt(r, c)] : neighbourCode(r, c);
}

// The whole raster is copied. Outside the area that either raster may have
// written (the current glyph's and the last copy's) both hold only
// background, so copying that area alone gives the same SavedRaster.
void copyToSaved() {
    const int glyphRows = std::max(g.DirtyRows, g.ImageHeight + 2);
    const int glyphCols = std::max(g.DirtyCols, g.ImageWidth + 2);
    const int rows = std::max(glyphRows, g.SavedRows) + Raster::Margin;
    const int cols = std::max(glyphCols, g.SavedCols) + Raster::Margin;
    const int lastRow = std::min(rows, Raster::Size + Raster::Margin - 1);
    const int lastCol = std::min(cols, Raster::Size + Raster::Margin - 1);
    const size_t length = static_cast<size_t>(lastCol + Raster::Margin + 1);  // at least 2 * Margin + 3
    static_assert(2 * Raster::Margin + 3 >= 16);
    for (int r = -Raster::Margin; r <= lastRow; ++r) {
        // Sixteen bytes at a time, the last piece overlapping the one before:
        // rows are short, and a call to memcpy for each costs more than the copy.
        uint8_t* to = g.SavedRaster[r] - Raster::Margin;
        const uint8_t* from = g.WorkRaster[r] - Raster::Margin;
        size_t k = 0;
        for (; k + 16 <= length; k += 16) std::memcpy(to + k, from + k, 16);
        if (k < length) std::memcpy(to + length - 16, from + length - 16, 16);
    }
    g.SavedRows = glyphRows;
    g.SavedCols = glyphCols;
}

// Counts the ink, then lone pixels go, then every one-pixel protrusion, all
// found before any goes. One scan does all three: a lone pixel touches no
// set pixel, so taking it out early changes no other pixel's neighbours.
// Eight pixels at a time, only those with fewer than two ink edge
// neighbours can be either.
void countInkAndPreClean() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    Raster& raster = g.WorkRaster;
    int ink = 0;
    int count = 0;
    for (int r = 1; r <= h; ++r) {
        const uint8_t* up = raster[r - 1];
        uint8_t* mid = raster[r];
        const uint8_t* down = raster[r + 1];
        for (int c0 = 1; c0 <= w; c0 += 8) {
            uint64_t set = nonZeroBytes(loadEight(mid + c0));
            if (set == 0) continue;
            if (w - c0 < 7) set &= (uint64_t{1} << (8 * (w - c0 + 1))) - 1;  // columns past w
            ink += static_cast<int>(((set >> 7) * 0x0101010101010101) >> 56);  // the bytes set
            const uint64_t north = oneBytes(loadEight(up + c0));
            const uint64_t south = oneBytes(loadEight(down + c0));
            const uint64_t west = oneBytes(loadEight(mid + c0 - 1));
            const uint64_t east = oneBytes(loadEight(mid + c0 + 1));
            const uint64_t twoOrMore = ((north | south) & (west | east)) | (north & south) | (west & east);
            for (uint64_t few = set & ~twoOrMore; few != 0; few &= few - 1) {
                const int c = c0 + (std::countr_zero(few) >> 3);
                if (neighbourCode(r, c) == 0)
                    mid[c] = 0;
                else if (inkNeighbourCount(r, c) == 1)
                    ContourList[count++] = packPoint(r, c);
            }
        }
    }
    for (int i = 0; i < count; ++i) raster[rowOf(ContourList[i])][colOf(ContourList[i])] = 0;
    // An empty glyph gives 0/0, a NaN, on purpose: there is no density to speak of.
    g.InkDensity = static_cast<float>(static_cast<double>(ink) / (static_cast<double>(w) * static_cast<double>(h)));
}

// Two pixels joined only by a diagonal, both in thick surroundings: the one
// with fewer ink neighbours goes. Both tests need the pixel below P to be
// background, so only set pixels over background are looked at, found eight
// at a time. No deletion makes a later pixel of the row one of them: the
// pixel below the next one goes only when the next one is background.
void removeDiagonalPinches() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    Raster& raster = g.WorkRaster;
    for (int r = 2; r <= h - 1; ++r) {
        const uint8_t* mid = raster[r];
        const uint8_t* down = raster[r + 1];
        for (int c0 = 2; c0 <= w - 1; c0 += 8) {
            uint64_t within = ~uint64_t{0};
            if (w - 1 - c0 < 7) within = (uint64_t{1} << (8 * (w - c0))) - 1;  // columns past w - 1
            uint64_t candidates = nonZeroBytes(loadEight(mid + c0)) & ~nonZeroBytes(loadEight(down + c0)) & within;
            while (candidates != 0) {
                const int byte = std::countr_zero(candidates) >> 3;
                candidates &= candidates - 1;
                const int c = c0 + byte;
                if (raster[r][c] == 0) continue;
                if (raster[r + 1][c + 1] != 0 && raster[r][c + 1] == 0 && raster[r + 1][c] == 0) {
                    const int a = inkNeighbourCount(r, c);
                    const int b = inkNeighbourCount(r + 1, c + 1);
                    if (a <= 3 || b <= 3) continue;
                    if (a > b)
                        raster[r + 1][c + 1] = 0;
                    else
                        raster[r][c] = 0;
                }
                if (raster[r][c] != 0 && raster[r + 1][c - 1] != 0 && raster[r][c - 1] == 0 && raster[r + 1][c] == 0) {
                    const int a = inkNeighbourCount(r, c);
                    const int b = inkNeighbourCount(r + 1, c - 1);
                    if (a >= 4 && b >= 4) {
                        if (a > b)
                            raster[r + 1][c - 1] = 0;
                        else
                            raster[r][c] = 0;
                    }
                }
            }
        }
    }
}

// Takes a pixel out. Its untraced ink edge neighbours now lie on a contour:
// the next search for contour starts looks at them.
void erase(int r, int c, int h, int w) {
    Raster& raster = g.WorkRaster;
    raster[r][c] = 0;
    if (r >= 1 && r <= h && c >= 1 && c <= w) {
        SetPlane[r][c >> 6] &= ~(uint64_t{1} << (c & 63));
        if (raster[r - 1][c] == 1) markStart(r - 1, c);
        if (raster[r + 1][c] == 1) markStart(r + 1, c);
        if (raster[r][c - 1] == 1) markStart(r, c - 1);
        if (raster[r][c + 1] == 1) markStart(r, c + 1);
        return;
    }
    // A set pixel in the frame or beyond (only ever drawn there by hand):
    // the searches look only inside the glyph area.
    if (r >= 0 && r <= h + 1 && c >= 0 && c <= w + 1) SetPlane[r][c >> 6] &= ~(uint64_t{1} << (c & 63));
    for (int k = 0; k < 8; k += 2) {  // E, N, W, S
        const int nr = r + DirRow[k];
        const int nc = c + DirCol[k];
        if (nr >= 1 && nr <= h && nc >= 1 && nc <= w && raster[nr][nc] == 1) markStart(nr, nc);
    }
}

// Builds SetPlane from the raster, eight pixels at a time, and marks for the
// first search of contour starts every set pixel with a background edge
// neighbour (later ones get one only when that neighbour goes).
void prepareMarks(int h, int w) {
    const Raster& raster = g.WorkRaster;
    const int planeWords = ((w + 1) >> 6) + 2;
    for (int r = 0; r <= h + 1; ++r) {
        uint64_t* plane = SetPlane[r];
        const uint8_t* pixels = raster[r];
        for (int j = 0; j < planeWords; ++j) {
            uint64_t word = 0;  // built in a register, written once
            for (int c0 = 64 * j; c0 < 64 * j + 64 && c0 <= w + 1; c0 += 8) {
                uint64_t set = nonZeroBytes(loadEight(pixels + c0));
                if (set == 0) continue;
                if (w + 1 - c0 < 7) set &= (uint64_t{1} << (8 * (w + 2 - c0))) - 1;  // columns past w + 1
                // Gather the high bit of byte k into bit k.
                word |= (((set >> 7) * 0x0102040810204080) >> 56) << (c0 & 63);
            }
            plane[j] = word;
        }
    }
    // Whole columns: a clear of a fixed size needs no call.
    for (int c = 0; c <= w + 1; ++c) std::memset(StartCheck[c], 0, sizeof StartCheck[0]);
    const int lastWord = w >> 6;
    for (int r = 1; r <= h; ++r)
        for (int i = 0; i <= lastWord; ++i) {
            const uint64_t* up = SetPlane[r - 1];
            const uint64_t* mid = SetPlane[r];
            const uint64_t* down = SetPlane[r + 1];
            const uint64_t west = mid[i] << 1 | (i > 0 ? mid[i - 1] >> 63 : 0);
            const uint64_t east = mid[i] >> 1 | mid[i + 1] << 63;
            for (uint64_t edge = mid[i] & ~(up[i] & down[i] & west & east) & insideMask(i, w); edge != 0;
                 edge &= edge - 1)
                markStart(r, i * 64 + std::countr_zero(edge));
        }
}

// What makes a pixel a bump, by the neighbour code of its block.
enum BumpRuleKind : uint8_t { NoBump, Bump, BumpIfSetTwoUp, BumpIfSetTwoRight, BumpIfSetTwoDown, BumpIfSetTwoLeft };

constexpr uint8_t bumpRuleOfCode(int code) {
    switch (code) {
    case 14: case 56: case 131: case 224: return Bump;
    case 192: case 96: return BumpIfSetTwoUp;
    case 48: case 24: return BumpIfSetTwoRight;
    case 12: case 6: return BumpIfSetTwoDown;
    case 3: case 129: return BumpIfSetTwoLeft;
    default: return NoBump;
    }
}

constexpr std::array<uint8_t, 512> makeBumpRules() {
    std::array<uint8_t, 512> rules{};
    for (size_t block = 0; block < rules.size(); ++block) rules[block] = bumpRuleOfCode(BlockCode[block]);
    return rules;
}
constexpr std::array<uint8_t, 512> BumpRule = makeBumpRules();

// Single-pixel bumps on a straight edge, in row order. Every bump has
// exactly one set edge neighbour, so only such pixels are looked at, found
// 64 at a time; when one goes, the rest of its word is found again, as the
// pixels after it see it gone. Returns true when one went.
bool removeBumps(int h, int w) {
    const int lastWord = w >> 6;
    bool removed = false;
    for (int r = 1; r <= h; ++r)
        for (int i = 0; i <= lastWord; ++i) {
            const uint64_t inside = insideMask(i, w);
            for (uint64_t candidates = oneSetEdgeNeighbour(r, i) & inside; candidates != 0;) {
                const int b = std::countr_zero(candidates);
                candidates &= candidates - 1;
                const int c = i * 64 + b;
                const uint8_t rule = BumpRule[blockAt(r, c)];
                if (rule == NoBump) continue;  // most candidates: no jump through a table for them
                bool bump = false;
                switch (rule) {
                case Bump: bump = true; break;
                case BumpIfSetTwoUp: bump = r > 2 && isSet(r - 2, c); break;
                case BumpIfSetTwoRight: bump = c < w - 1 && isSet(r, c + 2); break;
                case BumpIfSetTwoDown: bump = r < h - 1 && isSet(r + 2, c); break;
                case BumpIfSetTwoLeft: bump = c > 2 && isSet(r, c - 2); break;
                default: break;
                }
                if (bump) {
                    erase(r, c, h, w);
                    removed = true;
                    candidates = oneSetEdgeNeighbour(r, i) & inside & ~uint64_t{1} << b;
                }
            }
        }
    return removed;
}

// The neighbour in each direction as a step through the raster's cells.
constexpr int Step[8] = {
    DirRow[0] * Raster::Stride + DirCol[0], DirRow[1] * Raster::Stride + DirCol[1],
    DirRow[2] * Raster::Stride + DirCol[2], DirRow[3] * Raster::Stride + DirCol[3],
    DirRow[4] * Raster::Stride + DirCol[4], DirRow[5] * Raster::Stride + DirCol[5],
    DirRow[6] * Raster::Stride + DirCol[6], DirRow[7] * Raster::Stride + DirCol[7]};

// DirRow, DirCol and ResumeDirection as arithmetic: the trace's next
// direction then waits on no load.
constexpr int stepRow(int d) { return static_cast<int>(0x22210001u >> (4 * d) & 15) - 1; }
constexpr int stepCol(int d) { return static_cast<int>(0x21000122u >> (4 * d) & 15) - 1; }
constexpr int resume(int d) { return ((d + 1) | 1) & 7; }
constexpr bool sameAsTables() {
    for (int d = 0; d < 8; ++d)
        if (stepRow(d) != DirRow[d] || stepCol(d) != DirCol[d] || resume(d) != ResumeDirection[d])
            return false;
    return true;
}
static_assert(sameAsTables());

// The contour walk of traceContour: marks every pixel it passes, fills
// PathRow, PathCol and WalkCount, and returns 1 when the path arrays ran
// full, else 0. With `Packed` the points are also written, packed, to `out`
// (room for MaxPathPoints): the passes take them from there.
template <bool Packed>
int32_t walkContour(int row, int col, int startCode, uint32_t* out) {
    uint8_t* const start = &g.WorkRaster[row][col];
    int32_t* const pathRow = g.PathRow;
    int32_t* const pathCol = g.PathCol;
    *start = 2;
    pathRow[0] = row;
    pathCol[0] = col;
    if constexpr (Packed) out[0] = packPoint(row, col);
    int count = 1;
    int d = ResumeDirection[startCode];
    int r = row;
    int c = col;
    uint8_t* pixel = start;
    bool backAtStart = false;
    for (;;) {
        int turns = 0;
        while (pixel[Step[d]] == 0) {
            d = (d + 7) & 7;
            if (++turns == 8) {  // an isolated pixel
                g.WalkCount = count;
                return 0;
            }
        }
        const int nr = r + stepRow(d);
        const int nc = c + stepCol(d);
        uint8_t* const next = pixel + Step[d];
        // Back on the start pixel: its mark stays, and the walk is closed
        // when its next step repeats the first one.
        bool arriving = false;
        if (backAtStart) {
            backAtStart = false;
            if (nr == pathRow[1] && nc == pathCol[1]) {
                g.WalkCount = count - 1;  // closed: drop the repeated start
                return 0;
            }
        } else {
            arriving = next == start;
        }
        r = nr;
        c = nc;
        pixel = next;
        // The count only tells "traced once" from "more than once"; it stops
        // at 255 rather than wrap round to 0, which would read as deleted.
        if (!arriving && *pixel < 255) ++*pixel;
        pathRow[count] = r;
        pathCol[count] = c;
        if constexpr (Packed) out[count] = packPoint(r, c);
        if (++count >= MaxPathPoints) {
            g.WalkCount = count;
            return 1;
        }
        d = resume(d);
        backAtStart = arriving;
    }
}

// traceContour for the passes, with the points also written, packed, to
// `out`. Returns the walk count.
int traceForPasses(int row, int col, int startCode, uint32_t* out) {
    walkContour<true>(row, col, startCode, out);
    return g.WalkCount;
}

// Traces every contour that still has an untraced pixel on it; returns the
// number of points in ContourList.
int collectContours(int h, int w) {
    const int capacity = h * w < ContourCapacity ? h * w : ContourCapacity;
    Raster& raster = g.WorkRaster;
    const int lastWord = h >> 6;
    int count = 0;
    // A start pixel is the first, by columns, that is untraced ink with a
    // background edge neighbour. Untraced ink gets such a neighbour only when
    // the neighbour goes, so the candidates are the marked pixels, taken in
    // the same column order. Tracing deletes nothing, so the marks stay
    // complete while the search runs.
    for (int c = 1; c <= w; ++c) {
        uint64_t* bits = StartCheck[c];
        for (int i = 0; i <= lastWord; ++i) {
            uint64_t word = bits[i] & insideMask(i, h);
            bits[i] = 0;
            for (; word != 0; word &= word - 1) {
                const int r = i * 64 + std::countr_zero(word);
                if (raster[r][c] != 1) continue;
                int startCode;
                if (raster[r - 1][c] == 0)
                    startCode = 0;
                else if (raster[r][c + 1] == 0)
                    startCode = 5;
                else if (raster[r + 1][c] == 0)
                    startCode = 3;
                else if (raster[r][c - 1] == 0)
                    startCode = 1;
                else
                    continue;
                if (count + MaxPathPoints <= ContourCapacity) {
                    // Straight into the list; what lies past its capacity is dropped.
                    count = std::min(count + traceForPasses(r, c, startCode, ContourList + count), capacity);
                    continue;
                }
                traceContour(r, c, startCode);
                const int points = std::min(g.WalkCount, capacity - count);
                for (int k = 0; k < points; ++k) ContourList[count + k] = packPoint(g.PathRow[k], g.PathCol[k]);
                count += points;
            }
        }
    }
    return count;
}

// Deletes the peelable contour pixels in trace order. Returns true when one went.
bool peelContours(int count, int h, int w) {
    // PeelTable by blocks, one load fewer on the way to the test.
    static const std::array<uint8_t, 512> peelable = [] {
        std::array<uint8_t, 512> table{};
        for (size_t block = 0; block < table.size(); ++block) table[block] = PeelTable[BlockCode[block]];
        return table;
    }();
    Raster& raster = g.WorkRaster;
    bool deleted = false;
    for (int i = 0; i < count; ++i) {
        const int r = rowOf(ContourList[i]);
        const int c = colOf(ContourList[i]);
        uint8_t* const pixel = &raster[r][c];
        if (*pixel != 2) continue;
        const bool inside = insideGlyph(r, c, h, w);
        uint8_t code;
        if (inside) {
            const uint32_t block = blockAt(r, c);
            if (peelable[block] == 0) continue;
            code = BlockCode[block];
        } else {
            code = neighbourCode(r, c);
            if (PeelTable[code] == 0) continue;
        }
        if ((code & (code - 1)) == 0) {
            // The tip of a line: kept while the contour runs on into a pixel
            // that itself has to stay.
            bool keep = false;
            if (i < count - 1) {
                const int nr = rowOf(ContourList[i + 1]);
                const int nc = colOf(ContourList[i + 1]);
                keep = raster[nr][nc] == 2 && PeelTable[setNeighbours(nr, nc, h, w)] == 0;
            } else if (i > 0) {
                keep = raster[rowOf(ContourList[i - 1])][colOf(ContourList[i - 1])] == 2;
            }
            if (keep) continue;
        }
        deleted = true;
        if (!inside) {
            erase(r, c, h, w);
            continue;
        }
        // erase, for a pixel of the glyph area. A mark is written only where
        // one is due: writing every word, even unchanged, makes each erase
        // wait on the last one's writes to the same words.
        *pixel = 0;
        SetPlane[r][c >> 6] &= ~(uint64_t{1} << (c & 63));
        uint64_t* const column = StartCheck[c];
        if (pixel[-Raster::Stride] == 1) column[(r - 1) >> 6] |= uint64_t{1} << ((r - 1) & 63);
        if (pixel[Raster::Stride] == 1) column[(r + 1) >> 6] |= uint64_t{1} << ((r + 1) & 63);
        if (pixel[-1] == 1) StartCheck[c - 1][r >> 6] |= uint64_t{1} << (r & 63);
        if (pixel[1] == 1) StartCheck[c + 1][r >> 6] |= uint64_t{1} << (r & 63);
    }
    return deleted;
}

void thinningPasses() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    prepareMarks(h, w);
    for (;;) {
        const bool bumps = removeBumps(h, w);
        const int count = collectContours(h, w);
        const bool peeled = peelContours(count, h, w);
        if (!bumps && !peeled) break;
    }
}

// After the passes the skeleton is sparse: the steps below visit only its
// pixels, listed in row order in ContourList (the passes no longer need it).
// Tidying and pruning only ever take pixels out, so the list stays complete;
// each step checks a pixel is still set.

// Every pixel of rows 0..H+1, columns 0..W+1 greater than 1 becomes 1; the
// set pixels of the glyph area are listed. Returns their number.
int settleValues(int h, int w) {
    Raster& raster = g.WorkRaster;
    int count = 0;
    for (int r = 0; r <= h + 1; ++r) {
        uint8_t* row = raster[r];
        const bool inside = r >= 1 && r <= h;
        for (int c0 = 0; c0 <= w + 1; c0 += 8) {
            const uint64_t pixels = loadEight(row + c0);
            if (pixels == 0) continue;
            uint64_t set = nonZeroBytes(pixels);
            if (w + 1 - c0 < 7) set &= (uint64_t{1} << (8 * (w + 2 - c0))) - 1;  // columns past w + 1
            for (uint64_t left = set; left != 0; left &= left - 1) {
                const int c = c0 + (std::countr_zero(left) >> 3);
                row[c] = 1;
                if (inside && c >= 1 && c <= w) ContourList[count++] = packPoint(r, c);
            }
        }
    }
    return count;
}

// Word i of a column of StartCheck shifted by a row: bit r of `north` tells
// whether row r - 1 is set, of `south` whether row r + 1 is.
uint64_t north(const uint64_t* column, int i) { return column[i] << 1 | (i > 0 ? column[i - 1] >> 63 : 0); }
uint64_t south(const uint64_t* column, int i) { return column[i] >> 1 | (i + 1 < BitWords ? column[i + 1] << 63 : 0); }

// Corners by columns, then rows. After the passes SetPlane still holds
// exactly the set pixels of rows 0..H+1, columns 0..W+1: they go by columns
// into StartCheck (free after the passes), where the corners are found 64 at
// a time. A corner has two edge neighbours at a right angle and nothing
// else; taking one out changes only its neighbours, so the rest of its word
// is found again and later words are found as they are reached.
void removeCorners(int h, int w) {
    Raster& raster = g.WorkRaster;
    for (int c = 0; c <= w + 1; ++c) std::memset(StartCheck[c], 0, sizeof StartCheck[0]);
    const int lastColumnWord = (w + 1) >> 6;
    for (int r = 0; r <= h + 1; ++r)
        for (int i = 0; i <= lastColumnWord; ++i)
            for (uint64_t word = SetPlane[r][i]; word != 0; word &= word - 1)
                markStart(r, i * 64 + std::countr_zero(word));
    auto corners = [](int c, int i) {
        const uint64_t* west = StartCheck[c - 1];
        const uint64_t* self = StartCheck[c];
        const uint64_t* east = StartCheck[c + 1];
        const uint64_t diagonal = north(west, i) | south(west, i) | north(east, i) | south(east, i);
        return self[i] & ~diagonal & (north(self, i) ^ south(self, i)) & (west[i] ^ east[i]);
    };
    const int lastWord = h >> 6;
    for (int c = 1; c <= w; ++c)
        for (int i = 0; i <= lastWord; ++i) {
            if (StartCheck[c][i] == 0) continue;
            const uint64_t inside = insideMask(i, h);
            for (uint64_t found = corners(c, i) & inside; found != 0;) {
                const int b = std::countr_zero(found);
                const int r = i * 64 + b;
                raster[r][c] = 0;
                StartCheck[c][i] &= ~(uint64_t{1} << b);
                SetPlane[r][c >> 6] &= ~(uint64_t{1} << (c & 63));
                found = corners(c, i) & inside & ~((uint64_t{2} << b) - 1);
            }
        }
    // Empty again for the pruning.
    for (int c = 0; c <= w + 1; ++c) std::memset(StartCheck[c], 0, sizeof StartCheck[0]);
}

// By block: a tail has two neighbours, an edge one and the corner next to
// it; a pixel with few neighbours has at most one.
constexpr std::array<uint8_t, 512> makeTailBlocks() {
    std::array<uint8_t, 512> tails{};
    for (size_t block = 0; block < tails.size(); ++block)
        for (const int code : {3, 6, 12, 24, 48, 96, 129, 192})
            if (BlockCode[block] == code) tails[block] = 1;
    return tails;
}
constexpr std::array<uint8_t, 512> TailBlock = makeTailBlocks();

constexpr std::array<uint8_t, 512> makeFewBlocks() {
    std::array<uint8_t, 512> few{};
    for (size_t block = 0; block < few.size(); ++block) few[block] = std::popcount(BlockCode[block]) <= 1;
    return few;
}
constexpr std::array<uint8_t, 512> FewBlock = makeFewBlocks();

// SetPlane is still exact here: the corners' removal keeps it so, as does
// this step's.
void removeTails(int count) {
    Raster& raster = g.WorkRaster;
    for (int i = 0; i < count; ++i) {
        const int r = rowOf(ContourList[i]);
        const int c = colOf(ContourList[i]);
        if (raster[r][c] != 0 && TailBlock[blockAt(r, c)]) {
            raster[r][c] = 0;
            SetPlane[r][c >> 6] &= ~(uint64_t{1} << (c & 63));
        }
    }
}

// End and isolated points are ink pixels with at most one ink neighbour. Such
// pixels are kept by rows in FewPlane; pruning only
// takes pixels out, which only lowers their neighbours' counts, so a pixel
// joins when a neighbour goes and leaves when it goes itself.
void setFewNeighbours(int r, int c) { FewPlane[r][c >> 6] |= uint64_t{1} << (c & 63); }

// Every set pixel is ink now, so its ink neighbours are its set ones, which
// SetPlane still holds.
void markFewNeighbours(int count, int h) {
    const Raster& raster = g.WorkRaster;
    for (int r = 1; r <= h; ++r) std::memset(FewPlane[r], 0, sizeof FewPlane[0]);
    for (int i = 0; i < count; ++i) {
        const int r = rowOf(ContourList[i]);
        const int c = colOf(ContourList[i]);
        if (raster[r][c] == 1 && FewBlock[blockAt(r, c)]) setFewNeighbours(r, c);
    }
}

// collectEndAndIsolatedPoints over the marked pixels: the same lists, in the
// same order, and the same stop when one is full.
int32_t collectEnds(int h, int w) {
    g.EndCount = 0;
    g.IsolatedCount = 0;
    const int lastWord = w >> 6;
    for (int r = 1; r <= h; ++r)
        for (int i = 0; i <= lastWord; ++i)
            for (uint64_t word = FewPlane[r][i]; word != 0; word &= word - 1) {
                const int c = i * 64 + std::countr_zero(word);
                if (!listEndOrIsolated(r, c, inkNeighbourCount(r, c))) return 1;
            }
    return 0;
}

// The simple-step test: with the previous position counted as background,
// would the cursor pixel leave its neighbours in one group?
int32_t simpleStep() {
    uint8_t* previous = nullptr;
    if (g.PrevRow >= 0 && g.PrevCol >= 0) previous = &g.WorkRaster[g.PrevRow][g.PrevCol];
    const uint8_t saved = previous ? *previous : 0;
    if (previous) *previous = 0;
    const int32_t result = ThinTable[neighbourCode(g.CursorRow, g.CursorCol)];
    if (previous) *previous = saved;
    return result;
}

constexpr int MaxSpurPixels = 32;

struct SpurPath {
    int count = 0;
    int rows[MaxSpurPixels + 2];
    int cols[MaxSpurPixels + 2];
};

// A walk from one end point, with the positions its cursor took: the walk
// reads nothing but their neighbourhoods, so while no pixel next to one of
// them goes, a walk from the same end point finds the same again.
struct Walk {
    int32_t row, col;  // the end point
    bool found;
    bool reusable;
    SpurPath path;
    int32_t cursorRow, cursorCol, prevRow, prevCol;  // where the walk left the cursor
    int centers;
    int16_t centerRows[MaxSpurPixels + 8];
    int16_t centerCols[MaxSpurPixels + 8];
};

// Walks from an end point towards the rest of the skeleton. Returns true with
// the branch in `path` when it reaches a junction within `limit` pixels.
bool walkSpur(const PointXY& end, int limit, SpurPath& path, Walk& walk) {
    walk.centers = 0;
    auto visit = [&walk]() {
        if (walk.centers == MaxSpurPixels + 8) {
            walk.reusable = false;
            return;
        }
        walk.centerRows[walk.centers] = static_cast<int16_t>(g.CursorRow);
        walk.centerCols[walk.centers] = static_cast<int16_t>(g.CursorCol);
        ++walk.centers;
    };
    path.count = 0;
    auto add = [&path, limit]() {
        path.rows[path.count] = g.CursorRow;
        path.cols[path.count] = g.CursorCol;
        ++path.count;
        return path.count <= limit;
    };
    g.CursorRow = end.y;
    g.CursorCol = end.x;
    g.PrevRow = -1;
    g.PrevCol = -1;
    visit();
    if (!add()) return false;
    for (;;) {
        const int fromRow = g.CursorRow;
        const int fromCol = g.CursorCol;
        stepAlongSkeleton();
        visit();
        g.PrevRow = fromRow;
        g.PrevCol = fromCol;
        const int v = inkNeighbourCount(g.CursorRow, g.CursorCol);
        if (v == 1) return false;  // a short separate stroke stays
        if (v == 2) {
            if (!add()) return false;
            continue;
        }
        if (v >= 3 && v <= 4 && simpleStep()) {
            // The junction pixel belongs to the branch; so may the next one
            // (the previous position stays where it was for this step).
            if (!add()) return false;
            stepAlongSkeleton();
            visit();
            const int next = inkNeighbourCount(g.CursorRow, g.CursorCol);
            if (next >= 3 && next <= 4 && simpleStep()) {
                if (!add()) return false;
                stepAlongSkeleton();
            }
        }
        return true;
    }
}

// Takes the branch's pixels out and updates the pixels with few neighbours.
void removeSpur(const SpurPath& spur) {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    Raster& raster = g.WorkRaster;
    auto inside = [h, w](int r, int c) { return r >= 1 && r <= h && c >= 1 && c <= w; };
    for (int i = 0; i < spur.count; ++i) {
        const int r = spur.rows[i];
        const int c = spur.cols[i];
        raster[r][c] = 0;
        if (inside(r, c)) FewPlane[r][c >> 6] &= ~(uint64_t{1} << (c & 63));
    }
    for (int i = 0; i < spur.count; ++i)
        for (int k = 0; k < 8; ++k) {
            const int r = spur.rows[i] + DirRow[k];
            const int c = spur.cols[i] + DirCol[k];
            if (inside(r, c) && raster[r][c] == 1 && inkNeighbourCount(r, c) <= 1) setFewNeighbours(r, c);
        }
}

// Marks (in StartCheck, free while pruning) or unmarks the pixels next to
// the branch's pixels. Returns false when a pixel lies outside the glyph area.
bool markNearSpur(const SpurPath& spur, bool mark) {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    bool inside = true;
    for (int i = 0; i < spur.count; ++i) {
        const int r = spur.rows[i];
        const int c = spur.cols[i];
        if (r < 1 || r > h || c < 1 || c > w) {
            inside = false;
            continue;
        }
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                uint64_t& word = StartCheck[c + dc][(r + dr) >> 6];
                const uint64_t bit = uint64_t{1} << ((r + dr) & 63);
                word = mark ? word | bit : word & ~bit;
            }
    }
    return inside;
}

// Can the walk be taken again as it is: did nothing next to its positions go?
bool stillHolds(const Walk& walk) {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    if (!walk.reusable) return false;
    for (int i = 0; i < walk.centers; ++i) {
        const int r = walk.centerRows[i];
        const int c = walk.centerCols[i];
        if (r < 1 || r > h || c < 1 || c > w) return false;
        if (StartCheck[c][r >> 6] >> (r & 63) & 1) return false;
    }
    return true;
}

void pruneSpurs() {
    int limit = (g.ImageMaxSide + 10) / 20;
    if (limit < 3) limit = 3;
    g.SpurCount = 0;
    // The walks, and which of them belong to the last round and to this one,
    // in end point order (rows, then columns, as the end points are listed).
    // A round keeps at most MaxEndPoints of them, so a new walk always finds
    // a slot that neither round uses.
    constexpr int Slots = 2 * MaxEndPoints;
    Walk walks[Slots];
    int order[2][MaxEndPoints];
    int* last = order[0];
    int* current = order[1];
    int lastCount = 0;
    bool spurInside = true;
    SpurPath removed;
    for (;;) {
        const Walk* best = nullptr;
        bool used[Slots] = {};
        for (int i = 0; i < lastCount; ++i) used[last[i]] = true;
        int free = 0;
        int from = 0;  // the first of the last round's walks not yet passed
        for (int i = 0; i < g.EndCount; ++i) {
            const PointXY& end = g.EndPoints[i];
            while (from < lastCount && (walks[last[from]].row < end.y ||
                                        (walks[last[from]].row == end.y && walks[last[from]].col < end.x)))
                ++from;
            if (spurInside && from < lastCount && walks[last[from]].row == end.y && walks[last[from]].col == end.x &&
                stillHolds(walks[last[from]])) {
                current[i] = last[from];
            } else {
                while (used[free]) ++free;
                used[free] = true;
                current[i] = free;
                Walk& walk = walks[free];
                walk.row = end.y;
                walk.col = end.x;
                walk.reusable = true;
                walk.found = walkSpur(end, limit, walk.path, walk);
                walk.cursorRow = g.CursorRow;
                walk.cursorCol = g.CursorCol;
                walk.prevRow = g.PrevRow;
                walk.prevCol = g.PrevCol;
            }
            const Walk& walk = walks[current[i]];
            if (!walk.found) continue;
            if (best == nullptr || walk.path.count < best->path.count) best = &walk;
        }
        if (g.EndCount > 0) {
            // The cursor as the last walk left it.
            const Walk& final = walks[current[g.EndCount - 1]];
            g.CursorRow = final.cursorRow;
            g.CursorCol = final.cursorCol;
            g.PrevRow = final.prevRow;
            g.PrevCol = final.prevCol;
        }
        if (g.SpurCount > 0) markNearSpur(removed, false);  // the last round's marks
        if (best == nullptr) return;
        if (g.SpurCount >= MaxSpurs) return;  // the list is full: stop pruning
        removed = best->path;
        removeSpur(removed);
        spurInside = markNearSpur(removed, true);
        SpurRecord& spur = g.Spurs[g.SpurCount++];
        spur.endRow = static_cast<int16_t>(removed.rows[0]);
        spur.endCol = static_cast<int16_t>(removed.cols[0]);
        spur.baseRow = static_cast<int16_t>(removed.rows[removed.count - 1]);
        spur.baseCol = static_cast<int16_t>(removed.cols[removed.count - 1]);
        lastCount = g.EndCount;  // the walks of this round, for the next
        std::swap(last, current);
        collectEnds(g.ImageHeight, g.ImageWidth);
    }
}

// The box of the set pixels, from the list.
void measureBox(int count) {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    const Raster& raster = g.WorkRaster;
    int top = h + 1, bottom = 1, left = w + 1, right = 1;
    for (int i = 0; i < count; ++i) {
        const int r = rowOf(ContourList[i]);
        const int c = colOf(ContourList[i]);
        if (raster[r][c] == 0) continue;
        top = std::min(top, r);
        bottom = std::max(bottom, r);
        left = std::min(left, c);
        right = std::max(right, c);
    }
    g.BoxTop = top;
    g.BoxBottom = bottom;
    g.BoxLeft = left;
    g.BoxRight = right;
    g.BoxHeight = g.BoxBottom - g.BoxTop + 1;
    g.BoxWidth = g.BoxRight - g.BoxLeft + 1;
}

}  // namespace

int32_t traceContour(int32_t row, int32_t col, int32_t startCode) {
    return walkContour<false>(row, col, startCode, nullptr);
}

void thinAndExtract() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    ThinScratch& scratch = threadScratch<ThinScratch>();
    ContourList = scratch.contourList;
    SetPlane = scratch.setPlane;
    FewPlane = scratch.fewPlane;
    StartCheck = scratch.startCheck;
    copyToSaved();
    g.ImageMaxSide = h > w ? h : w;
    countInkAndPreClean();
    removeDiagonalPinches();
    thinningPasses();
    const int skeleton = settleValues(h, w);
    removeCorners(h, w);
    removeTails(skeleton);
    markFewNeighbours(skeleton, h);
    collectEnds(h, w);
    pruneSpurs();
    measureBox(skeleton);
}
