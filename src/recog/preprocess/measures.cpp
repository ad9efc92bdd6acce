// Units, junction clean-up, profiles of the filled glyph, and the final
// feature lists and holes of the skeleton.
#include <algorithm>
#include <bit>
#include <cstring>

#include "recog/preprocess/preprocess.h"
#include "recog/preprocess/preprocess_internal.h"
#include "recog/state/driver.h"
#include "recog/state/state.h"

namespace {

constexpr int MaxJunctionPasses = 8;

bool isSet(int row, int col) { return g.WorkRaster[row][col] != 0; }
void put(int row, int col, uint8_t value) { g.WorkRaster[row][col] = value; }

// Remove a pixel when it is set and can go without splitting its neighbours.
void drop(int row, int col) {
    if (isSet(row, col) && isSimplePoint(row, col) == 1) put(row, col, 0);
}

// Rewrites the neighbourhood of a pixel with four ink neighbours so that it
// no longer has four.
void rewriteJunction(int r, int c, uint8_t k) {
    switch (k) {
    // The pixel goes; one edge neighbour takes over the connection.
    case 27: put(r, c, 0); put(r - 1, c, 1); break;
    case 45: put(r, c, 0); put(r - 1, c, 1); drop(r - 1, c + 1); break;
    case 51: put(r, c, 0); put(r + 1, c, 1); drop(r + 1, c - 1); break;
    case 210: put(r, c, 0); put(r + 1, c, 1); drop(r + 1, c - 1); break;
    case 90: put(r, c, 0); put(r, c - 1, 1); drop(r + 1, c - 1); break;
    case 102: put(r, c, 0); put(r, c + 1, 1); drop(r - 1, c + 1); break;
    case 165: put(r, c, 0); put(r, c + 1, 1); drop(r - 1, c + 1); break;
    case 75: put(r, c, 0); put(r, c + 1, 1); drop(r + 1, c + 1); break;
    case 204: put(r, c, 0); put(r, c + 1, 1); drop(r + 1, c + 1); break;
    case 105: put(r, c, 0); put(r + 1, c, 1); drop(r + 1, c + 1); break;
    case 153: put(r, c, 0); put(r + 1, c, 1); drop(r + 1, c + 1); break;
    case 108: put(r, c, 0); put(r, c - 1, 1); break;
    case 150: put(r, c, 0); put(r - 1, c, 1); drop(r - 1, c - 1); break;
    case 180: put(r, c, 0); put(r, c - 1, 1); drop(r - 1, c - 1); break;
    case 177: put(r, c, 0); put(r + 1, c, 1); break;
    case 198: put(r, c, 0); put(r, c + 1, 1); break;
    // One arm pixel moves one pixel outward.
    case 106: put(r - 1, c + 1, 0); put(r - 2, c + 1, 1); drop(r - 2, c + 2); break;
    case 178: put(r - 1, c + 1, 0); put(r - 1, c + 2, 1); drop(r - 2, c + 2); break;
    case 154: put(r + 1, c + 1, 0); put(r + 1, c + 2, 1); drop(r + 2, c + 2); break;
    case 172: put(r + 1, c + 1, 0); put(r + 2, c + 1, 1); drop(r + 2, c + 2); break;
    case 43: put(r + 1, c - 1, 0); put(r + 1, c - 2, 1); drop(r + 2, c - 2); break;
    case 166: put(r + 1, c - 1, 0); put(r + 2, c - 1, 1); drop(r + 2, c - 2); break;
    case 169: put(r - 1, c - 1, 0); put(r - 1, c - 2, 1); drop(r - 2, c - 2); break;
    case 202: put(r - 1, c - 1, 0); put(r - 2, c - 1, 1); drop(r - 2, c - 2); break;
    case 170:
        // A diagonal cross: the right-hand arms move one column right, so the
        // pixel and its east neighbour become two forks side by side.
        put(r, c + 1, 1);
        put(r - 1, c + 1, 0);
        put(r + 1, c + 1, 0);
        put(r - 1, c + 2, 1);
        put(r + 1, c + 2, 1);
        drop(r - 1, c + 3);
        drop(r - 2, c + 2);
        drop(r + 1, c + 3);
        drop(r + 2, c + 2);
        break;
    case 156:
        if (neighbourCode(r, c + 1) == 39 && neighbourCode(r + 1, c + 1) == 201 && neighbourCode(r + 1, c) == 114) {
            put(r + 1, c + 1, 0);
            put(r + 1, c, 0);
            put(r + 1, c + 2, 1);
            put(r + 1, c - 1, 1);
            drop(r + 2, c - 1);
            drop(r + 2, c + 2);
        }
        break;
    case 85:
        // A plus: the pixel goes and the arm that bends away is joined diagonally.
        put(r, c, 0);
        if (isSet(r + 2, c - 1) && !isSet(r + 2, c + 1)) {
            put(r + 1, c, 0); put(r + 1, c - 1, 1);
        } else if (isSet(r + 2, c + 1) && !isSet(r + 2, c - 1)) {
            put(r + 1, c, 0); put(r + 1, c + 1, 1);
        } else if (isSet(r - 1, c + 2) && !isSet(r + 1, c + 2)) {
            put(r, c + 1, 0); put(r - 1, c + 1, 1);
        } else if (isSet(r + 1, c + 2) && !isSet(r - 1, c + 2)) {
            put(r, c + 1, 0); put(r + 1, c + 1, 1);
        } else if (isSet(r - 2, c - 1) && !isSet(r - 2, c + 1)) {
            put(r - 1, c, 0); put(r - 1, c - 1, 1);
        } else if (isSet(r - 2, c + 1) && !isSet(r - 2, c - 1)) {
            put(r - 1, c, 0); put(r - 1, c + 1, 1);
        } else if (isSet(r - 1, c - 2) && !isSet(r + 1, c - 2)) {
            put(r, c - 1, 0); put(r - 1, c - 1, 1);
        } else if (isSet(r + 1, c - 2) && !isSet(r - 1, c - 2)) {
            put(r, c - 1, 0); put(r + 1, c - 1, 1);
        } else {
            put(r - 1, c, 0); put(r - 1, c + 1, 1);
        }
        break;
    default: break;  // another shape: left as it is
    }
}

// A few profile tests look one or two columns past a very narrow glyph.
// Entries past the glyph would still hold the previous glyph's values, so a
// glyph's answer could depend on the one recognised before it: they read as
// background instead.
void clearProfilesPastTheGlyph(int h, int w) {
    const int rowsLeft = Raster::Size - h, colsLeft = Raster::Size - w;
    std::fill_n(g.RowInk + h, rowsLeft, 0);
    std::fill_n(g.RowRuns + h, rowsLeft, 0);
    std::fill_n(g.RowWideRuns + h, rowsLeft, 0);
    std::fill_n(g.LeftMargin + h, rowsLeft, 0);
    std::fill_n(g.RightMargin + h, rowsLeft, 0);
    std::fill_n(g.ColumnInk + w, colsLeft, 0);
    std::fill_n(g.ColumnRuns + w, colsLeft, 0);
    std::fill_n(g.ColumnWideRuns + w, colsLeft, 0);
    std::fill_n(g.TopMargin + w, colsLeft, 0);
    std::fill_n(g.BottomMargin + w, colsLeft, 0);
}

// Eight pixels as lanes: a lane mask is -1 (all bits) where a test holds,
// 0 where it does not.
using Lanes8 = uint8_t __attribute__((vector_size(8)));
using Mask8 = int8_t __attribute__((vector_size(8)));
using Counts8 = int16_t __attribute__((vector_size(16)));

Mask8 setLanes(const uint8_t* pixels) {
    Lanes8 v;
    std::memcpy(&v, pixels, sizeof v);
    return v != 0;
}

// The sum of eight byte lanes of at most 255 each.
int sumLanes(Lanes8 lanes) {
    uint64_t x;
    std::memcpy(&x, &lanes, sizeof x);
    x = (x & 0x00ff00ff00ff00ff) + (x >> 8 & 0x00ff00ff00ff00ff);
    return static_cast<int>((x * 0x0001000100010001) >> 48);
}

// Profiles of the filled glyph, row by row: every measure of a row at once,
// and every column measure as a running count over the rows. Eight columns
// are measured at a time while all eight lie inside the glyph, the rest one
// by one.
void measureFilledProfiles(int h, int w) {
    Raster& filled = g.SavedRaster;
    // Background two past the glyph, for the wide runs (no other measure
    // reads these pixels).
    for (int r = 0; r <= h + 1; ++r) filled[r][w + 2] = 0;
    for (int c = 0; c <= w + 1; ++c) filled[h + 2][c] = 0;

    // Per column: set pixels, runs, wide runs, and the first and last rows
    // holding a set pixel (0 when none). Column c is entry c - 1; there is
    // room for a last block of eight past the glyph.
    alignas(16) int16_t columnInk[Raster::Size + 8] = {};
    alignas(16) int16_t columnRuns[Raster::Size + 8] = {};
    alignas(16) int16_t columnWideRuns[Raster::Size + 8] = {};
    alignas(16) int16_t firstRow[Raster::Size + 8] = {};
    alignas(16) int16_t lastRow[Raster::Size + 8] = {};
    const int blockEnd = 1 + (w / 8) * 8;  // the columns before it come in whole blocks

    for (int r = 1; r <= h; ++r) {
        const uint8_t* up = filled[r - 1];
        const uint8_t* row = filled[r];
        const uint8_t* down = filled[r + 1];
        const uint8_t* down2 = filled[r + 2];
        int runs = 0, wideRuns = 0, ink = 0, first = 0, last = 0;
        Lanes8 inkLanes{}, runLanes{}, wideLanes{};
        const Counts8 rowNumber = Counts8{} + static_cast<int16_t>(r);
        int c = 1;
        for (; c < blockEnd; c += 8) {
            const Mask8 set = setLanes(row + c);
            uint64_t any;  // lane k in byte k
            std::memcpy(&any, &set, sizeof any);
            if (any == 0) continue;  // a block of background adds nothing
            if constexpr (std::endian::native == std::endian::big) any = __builtin_bswap64(any);
            if (first == 0) first = c + std::countr_zero(any) / 8;
            last = c + 7 - std::countl_zero(any) / 8;
            const Mask8 endsRun = set & ~setLanes(row + c + 1);
            const Mask8 endsColumnRun = set & ~setLanes(down + c);
            inkLanes -= reinterpret_cast<Lanes8>(set);
            runLanes -= reinterpret_cast<Lanes8>(endsRun);
            wideLanes -= reinterpret_cast<Lanes8>(endsRun & setLanes(row + c - 1) & ~setLanes(row + c + 2));
            const int i = c - 1;
            Counts8 counts, setWide = __builtin_convertvector(set, Counts8);
            std::memcpy(&counts, columnInk + i, sizeof counts);
            counts -= setWide;
            std::memcpy(columnInk + i, &counts, sizeof counts);
            std::memcpy(&counts, columnRuns + i, sizeof counts);
            counts -= __builtin_convertvector(endsColumnRun, Counts8);
            std::memcpy(columnRuns + i, &counts, sizeof counts);
            std::memcpy(&counts, columnWideRuns + i, sizeof counts);
            counts -= __builtin_convertvector(endsColumnRun & setLanes(up + c) & ~setLanes(down2 + c), Counts8);
            std::memcpy(columnWideRuns + i, &counts, sizeof counts);
            std::memcpy(&counts, firstRow + i, sizeof counts);
            counts |= setWide & (counts == 0) & rowNumber;
            std::memcpy(firstRow + i, &counts, sizeof counts);
            std::memcpy(&counts, lastRow + i, sizeof counts);
            counts = (setWide & rowNumber) | (~setWide & counts);
            std::memcpy(lastRow + i, &counts, sizeof counts);
        }
        ink = sumLanes(inkLanes);
        runs = sumLanes(runLanes);
        wideRuns = sumLanes(wideLanes);
        for (; c <= w; ++c) {
            const bool set = row[c] != 0;
            ink += set;
            runs += set && row[c + 1] == 0;
            wideRuns += row[c - 1] != 0 && set && row[c + 1] == 0 && row[c + 2] == 0;
            if (set) {
                if (first == 0) first = c;
                last = c;
            }
            const int i = c - 1;
            columnInk[i] = static_cast<int16_t>(columnInk[i] + set);
            columnRuns[i] = static_cast<int16_t>(columnRuns[i] + (set && down[c] == 0));
            columnWideRuns[i] = static_cast<int16_t>(columnWideRuns[i] +
                                                     (up[c] != 0 && set && down[c] == 0 && down2[c] == 0));
            if (set) {
                if (firstRow[i] == 0) firstRow[i] = static_cast<int16_t>(r);
                lastRow[i] = static_cast<int16_t>(r);
            }
        }
        g.RowInk[r - 1] = static_cast<int16_t>(ink);
        g.RowRuns[r - 1] = static_cast<int16_t>(runs);
        g.RowWideRuns[r - 1] = static_cast<int16_t>(wideRuns);
        // Background before the first set pixel from either side; the whole
        // width for an empty row.
        g.LeftMargin[r - 1] = static_cast<int8_t>(first == 0 ? w : first - 1);
        g.RightMargin[r - 1] = static_cast<int8_t>(w - last);
    }
    std::copy_n(columnInk, w, g.ColumnInk);
    std::copy_n(columnRuns, w, g.ColumnRuns);
    std::copy_n(columnWideRuns, w, g.ColumnWideRuns);
    for (int i = 0; i < w; ++i) {
        g.TopMargin[i] = static_cast<int8_t>(firstRow[i] == 0 ? h : firstRow[i] - 1);
        g.BottomMargin[i] = static_cast<int8_t>(h - lastRow[i]);
    }
}

// Run ends of the skeleton inside its box: a set pixel followed by two
// background pixels to the right ends a row run, by three below a column run.
// Only set pixels count, so the rows are walked from set pixel to set pixel.
void measureSkeletonEnds() {
    const Raster& skeleton = g.WorkRaster;
    const int top = g.BoxTop, bottom = g.BoxBottom, left = g.BoxLeft, right = g.BoxRight;
    constexpr int Entries = Raster::Size + 2;
    // Outside the box both lists read 0.
    std::fill_n(g.SkeletonRowEnds, Entries, 0);
    std::fill_n(g.SkeletonColumnEnds, Entries, 0);
    for (int r = top; r <= bottom; ++r) {
        const uint8_t* row = skeleton[r];
        const uint8_t* down = skeleton[r + 1];
        const uint8_t* down2 = skeleton[r + 2];
        const uint8_t* down3 = skeleton[r + 3];
        int ends = 0;
        for (int c = nextSetPixel(row, left, right); c <= right; c = nextSetPixel(row, c + 1, right)) {
            ends += row[c + 1] == 0 && row[c + 2] == 0;
            g.SkeletonColumnEnds[c] =
                static_cast<int16_t>(g.SkeletonColumnEnds[c] + (down[c] == 0 && down2[c] == 0 && down3[c] == 0));
        }
        g.SkeletonRowEnds[r] = static_cast<int16_t>(ends);
    }
}

// The feature lists of the skeleton, gathered during a junction pass and
// kept only when that pass changed nothing.
struct FeatureLists {
    PointXY ends[MaxEndPoints];
    PointXY isolated[MaxIsolatedPoints];
    PointXY forks[MaxForkPoints];
    uint8_t forkArms[MaxForkPoints];
    int endCount = 0, isolatedCount = 0, forkCount = 0;
    // A full list stops its scan, as collectEndAndIsolatedPoints and
    // collectForkPoints do: end and isolated points share one scan.
    bool endScanStopped = false, forkScanStopped = false;

    void clear() {
        endCount = isolatedCount = forkCount = 0;
        endScanStopped = forkScanStopped = false;
    }
};

bool isInk(int row, int col) { return g.WorkRaster[row][col] == 1; }

// The ink pixel (r, c) with n ink neighbours, as the two collecting scans
// would see it.
void collectFeature(FeatureLists& lists, int r, int c, int n) {
    if (!lists.endScanStopped) {
        if (n == 1) {
            if (lists.endCount >= MaxEndPoints)
                lists.endScanStopped = true;
            else
                lists.ends[lists.endCount++] = PointXY{c, r};
        } else if (n == 0) {
            if (lists.isolatedCount >= MaxIsolatedPoints)
                lists.endScanStopped = true;
            else
                lists.isolated[lists.isolatedCount++] = PointXY{c, r};
        }
    }
    if (lists.forkScanStopped || n < 3) return;
    if (n == 3) {
        const bool north = isInk(r - 1, c), east = isInk(r, c + 1);
        const bool south = isInk(r + 1, c), west = isInk(r, c - 1);
        // A thick corner: a diagonal neighbour touching an edge neighbour.
        const bool corner = (isInk(r - 1, c - 1) && (north || west)) || (isInk(r - 1, c + 1) && (north || east)) ||
                            (isInk(r + 1, c + 1) && (east || south)) || (isInk(r + 1, c - 1) && (west || south));
        // A tee: the three arms are all edge neighbours.
        const bool tee = north + east + south + west == 3;
        if (corner || tee) return;
    }
    if (lists.forkCount >= MaxForkPoints) {
        lists.forkScanStopped = true;
        return;
    }
    lists.forkArms[lists.forkCount] = static_cast<uint8_t>(n - 3);
    lists.forks[lists.forkCount++] = PointXY{c, r};
}

// One junction pass: every ink pixel of rows 2..H-1, columns 2..W-1 with
// four ink neighbours is rewritten, in scan order, each change seen by the
// pixels after it. Returns true when the pass met such a pixel. With
// `lists`, the pass scans rows 1..H, columns 1..W and gathers the feature
// lists too; they are complete when the pass met nothing (the raster then
// did not change) and are abandoned as soon as it meets something.
bool junctionPass(FeatureLists* lists) {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    const int firstRow = lists ? 1 : 2, lastRow = lists ? h : h - 1;
    const int firstCol = lists ? 1 : 2, lastCol = lists ? w : w - 1;
    bool met = false;
    for (int r = firstRow; r <= lastRow; ++r) {
        const bool innerRow = r >= 2 && r <= h - 1;
        const uint8_t* row = g.WorkRaster[r];
        // Background pixels do nothing: they are skipped eight at a time,
        // each read just before it would be visited, so a change made at an
        // earlier pixel is seen.
        for (int c = nextSetPixel(row, firstCol, lastCol); c <= lastCol; c = nextSetPixel(row, c + 1, lastCol)) {
            if (row[c] != 1) continue;
            const bool inner = innerRow && c >= 2 && c <= w - 1;
            if (!inner && !lists) continue;
            const int n = inkNeighbourCount(r, c);
            if (n == 4 && inner) {
                met = true;
                lists = nullptr;
                rewriteJunction(r, c, neighbourCode(r, c));
                continue;
            }
            if (lists) collectFeature(*lists, r, c, n);
        }
    }
    return met;
}

// The junction clean-up; with `lists`, the feature lists of the settled
// skeleton come from its last pass. 0 settled, 1 not settled after 8 passes.
int32_t settleJunctions(FeatureLists* lists) {
    for (int pass = 1;; ++pass) {
        if (lists) lists->clear();
        if (!junctionPass(lists)) return 0;
        if (pass == MaxJunctionPasses) {
            writeDiagnostic("numfo can't del\r\n");
            return 1;
        }
    }
}

}  // namespace

int32_t cleanJunctions() { return settleJunctions(nullptr); }

int32_t measureGlyph() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    g.UnitWidth = (g.BoxWidth + 4) / 7;
    g.AspectRatio = static_cast<float>(static_cast<double>(h) / static_cast<double>(w));
    g.UnitHeight = (g.BoxHeight + 4) / 7;
    g.Unit = (g.UnitHeight + g.UnitWidth) / 2;

    // The last junction pass, which changes nothing, also collects the end,
    // isolated and fork points of the final skeleton.
    FeatureLists lists;
    if (settleJunctions(&lists) != 0) {
        g.JunctionsSettled = 0;
        return 1;
    }
    g.JunctionsSettled = 1;

    measureFilledProfiles(h, w);
    measureSkeletonEnds();
    clearProfilesPastTheGlyph(h, w);

    g.EndCount = lists.endCount;
    std::copy_n(lists.ends, lists.endCount, g.EndPoints);
    g.IsolatedCount = lists.isolatedCount;
    std::copy_n(lists.isolated, lists.isolatedCount, g.IsolatedPoints);
    g.ForkCount = lists.forkCount;
    std::copy_n(lists.forks, lists.forkCount, g.ForkPoints);
    std::copy_n(lists.forkArms, lists.forkCount, g.ForkArms);

    // The holes straight from the skeleton's background runs; a raster that
    // holds more than background and ink goes through the labelling.
    if (!labelSkeletonHoles(0)) {
        labelHoles(0);
        sortHoles();
        clearMarks(6);
        return 0;
    }
    sortHoles();
    return 0;
}
