// Labelling the enclosed background regions (holes) of the skeleton and
// ordering them by area.
#include "recog/preprocess/preprocess.h"
#include "recog/preprocess/preprocess_internal.h"
#include "recog/state/scratch.h"
#include "recog/state/state.h"

namespace {

constexpr uint8_t Outside = 5;
constexpr uint8_t FirstLabel = 6;

// A run of background pixels in one row of the skeleton, and the summary of
// the region that the run heads (kept for the first run of every region).
struct BackgroundRun {
    int32_t parent;  // an earlier run of the same region, or the run itself
    int16_t row, first, last;
};
struct RegionSummary {
    int32_t area;
    int16_t bottom, bottomFirst, bottomLast;  // the lowest row and its leftmost run
    int16_t left, leftRow;                    // the leftmost column and its top row
    int16_t right, rightRow;                  // the rightmost column and its top row
    bool touchesEdge;                         // reaches row 1, row H, column 1 or column W
};

constexpr int MaxRuns = static_cast<int>(Raster::Size * Raster::Size * sizeof(int32_t) /
                                         (sizeof(BackgroundRun) + sizeof(RegionSummary)));

// Scratch memory of the hole search: the fill queue of labelHoles (every
// glyph pixel enters it at most once per fill) or the runs of the skeleton's
// background for the measure stage, never both at once.
union HoleScratch {
    int32_t fillQueue[Raster::Size * Raster::Size];
    struct {
        BackgroundRun run[MaxRuns];
        RegionSummary region[MaxRuns];
    } runs;
};
HoleScratch& scratch() { return threadScratch<HoleScratch>(); }

int32_t packPoint(int row, int col) { return row << 10 | col; }
int packedRow(int32_t point) { return point >> 10; }
int packedCol(int32_t point) { return point & 1023; }

// Spread `value` 4-connectedly from the queued pixels through background (0)
// inside rows 1..H, columns 1..W. The queue holds `count` seeds that already
// carry the value; returns the number of pixels in the queue at the end.
int floodFill(int count, uint8_t value) {
    static constexpr int RowStep[4] = {-1, 0, 1, 0};
    static constexpr int ColStep[4] = {0, 1, 0, -1};
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    int32_t* const queue = scratch().fillQueue;
    for (int head = 0; head < count; ++head) {
        const int row = packedRow(queue[head]);
        const int col = packedCol(queue[head]);
        for (int i = 0; i < 4; ++i) {
            const int r = row + RowStep[i];
            const int c = col + ColStep[i];
            if (r < 1 || r > h || c < 1 || c > w) continue;
            uint8_t& pixel = g.WorkRaster[r][c];
            if (pixel != 0) continue;
            pixel = value;
            queue[count++] = packPoint(r, c);
        }
    }
    return count;
}

void markOutside() {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    Raster& raster = g.WorkRaster;
    // Straight in from the four sides, up to the first ink pixel.
    for (int r = 1; r <= h; ++r) {
        for (int c = 1; c <= w && raster[r][c] != 1; ++c) raster[r][c] = Outside;
        for (int c = w; c >= 1 && raster[r][c] != 1; --c) raster[r][c] = Outside;
    }
    for (int c = 1; c <= w; ++c) {
        for (int r = 1; r <= h && raster[r][c] != 1; ++r) raster[r][c] = Outside;
        for (int r = h; r >= 1 && raster[r][c] != 1; --r) raster[r][c] = Outside;
    }
    // Then everything 4-connected to those marks through background.
    int32_t* const queue = scratch().fillQueue;
    int count = 0;
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c)
            if (raster[r][c] == Outside) queue[count++] = packPoint(r, c);
    floodFill(count, Outside);
}

// Bounds and edge runs of the region labelled `label`, bounded by the box
// found while filling it.
void recordHole(int index, uint8_t label, int area, int top, int bottom, int left, int right) {
    Raster& raster = g.WorkRaster;
    HoleRecord& hole = g.Holes[index];
    int32_t* runs = g.HoleRuns[index];

    hole.top = static_cast<int16_t>(top);
    hole.bottom = static_cast<int16_t>(bottom);
    hole.left = static_cast<int16_t>(left);
    hole.right = static_cast<int16_t>(right);
    hole.label = label;
    hole.area = static_cast<int16_t>(area);

    const int rows[2] = {top, bottom};
    for (int i = 0; i < 2; ++i) {
        int c = left;
        while (raster[rows[i]][c] != label) ++c;
        runs[2 * i] = c;
        while (raster[rows[i]][c + 1] == label) ++c;
        runs[2 * i + 1] = c;
    }
    const int cols[2] = {left, right};
    for (int i = 0; i < 2; ++i) {
        int r = top;
        while (raster[r][cols[i]] != label) ++r;
        runs[4 + 2 * i] = r;
        while (raster[r + 1][cols[i]] == label) ++r;
        runs[4 + 2 * i + 1] = r;
    }
}

int findRegion(BackgroundRun* runs, int i) {
    while (runs[i].parent != i) {
        runs[i].parent = runs[runs[i].parent].parent;
        i = runs[i].parent;
    }
    return i;
}

// One region from two: the earlier run stays the head, so the head of a
// region is always its first run in scan order.
void joinRegions(BackgroundRun* runs, int a, int b) {
    a = findRegion(runs, a);
    b = findRegion(runs, b);
    if (a < b)
        runs[b].parent = a;
    else if (b < a)
        runs[a].parent = b;
}

// The last row of a column's background run that starts at `row`.
int runEndDown(int row, int col) {
    while (g.WorkRaster[row + 1][col] == 0) ++row;
    return row;
}

}  // namespace

int32_t labelHoles(int32_t keepSmall) {
    g.HoleCount = 0;
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    Raster& raster = g.WorkRaster;
    markOutside();
    int32_t* const queue = scratch().fillQueue;
    // The outside marks go back to background on every way out, the full
    // list included: left behind, they would read as ink in the skeleton.
    auto clearOutside = [&raster, h, w] {
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c)
                if (raster[r][c] == Outside) raster[r][c] = 0;
    };

    // Every background pixel left is enclosed. Pixels before the scan position
    // are all set and stay set, so the scan never needs to restart.
    for (int r = 1; r <= h; ++r) {
        for (int c = 1; c <= w; ++c) {
            if (raster[r][c] != 0) continue;
            const uint8_t label = static_cast<uint8_t>(g.HoleCount + FirstLabel);
            raster[r][c] = label;
            queue[0] = packPoint(r, c);
            const int area = floodFill(1, label);
            if (area > 2 || keepSmall != 0) {
                int top = r, bottom = r, left = c, right = c;
                for (int i = 1; i < area; ++i) {
                    const int pr = packedRow(queue[i]);
                    const int pc = packedCol(queue[i]);
                    if (pr > bottom) bottom = pr;
                    if (pc < left) left = pc;
                    if (pc > right) right = pc;
                }
                recordHole(g.HoleCount, label, area, top, bottom, left, right);
                ++g.HoleCount;
                if (g.HoleCount == MaxHoles) {
                    clearOutside();
                    return 1;
                }
            } else {
                // One or two pixels: counts as outside.
                for (int i = 0; i < area; ++i) raster[packedRow(queue[i])][packedCol(queue[i])] = Outside;
            }
        }
    }

    clearOutside();
    return 0;
}

void sortHoles() {
    for (int i = 0; i + 1 < g.HoleCount; ++i)
        for (int j = i + 1; j < g.HoleCount; ++j) {
            if (g.Holes[i].area >= g.Holes[j].area) continue;
            const HoleRecord hole = g.Holes[i];
            g.Holes[i] = g.Holes[j];
            g.Holes[j] = hole;
            for (int k = 0; k < 8; ++k) {
                const int32_t run = g.HoleRuns[i][k];
                g.HoleRuns[i][k] = g.HoleRuns[j][k];
                g.HoleRuns[j][k] = run;
            }
        }
}

bool labelSkeletonHoles(int32_t keepSmall) {
    const int h = g.ImageHeight;
    const int w = g.ImageWidth;
    const Raster& raster = g.WorkRaster;
    // A frame value that could pass for a hole label would take part in the
    // general labelling; leave such a raster to it.
    for (int c = 0; c <= w + 1; ++c)
        if (raster[0][c] >= FirstLabel || raster[h + 1][c] >= FirstLabel) return false;
    for (int r = 1; r <= h; ++r)
        if (raster[r][0] >= FirstLabel || raster[r][w + 1] >= FirstLabel) return false;

    // The background runs of every row, each joined to the runs of the row
    // above that it touches (4-connected: their columns overlap).
    BackgroundRun* runs = scratch().runs.run;
    int count = 0;
    int above = 0, aboveEnd = 0;  // the runs of the previous row
    for (int r = 1; r <= h; ++r) {
        const uint8_t* line = raster[r];
        const int rowStart = count;
        int j = above;
        for (int c = 1; c <= w;) {
            const int ink = nextSetPixel(line, c, w);
            if (ink > c) {
                if (count == MaxRuns) return false;
                runs[count] = BackgroundRun{count, static_cast<int16_t>(r), static_cast<int16_t>(c),
                                            static_cast<int16_t>(ink - 1)};
                while (j < aboveEnd && runs[j].last < c) ++j;
                for (int k = j; k < aboveEnd && runs[k].first <= ink - 1; ++k) joinRegions(runs, count, k);
                ++count;
            }
            if (ink > w) break;
            if (line[ink] != 1) return false;  // not a plain skeleton
            c = ink + 1;
        }
        above = rowStart;
        aboveEnd = count;
    }

    // Sum up every region at its first run. Runs come in scan order, so the
    // first run met with a new lowest row, leftmost or rightmost column is
    // the leftmost or topmost one there.
    RegionSummary* regions = scratch().runs.region;
    for (int i = 0; i < count; ++i) {
        const BackgroundRun& run = runs[i];
        const int head = findRegion(runs, i);
        const bool edge = run.row == 1 || run.row == h || run.first == 1 || run.last == w;
        RegionSummary& region = regions[head];
        if (head == i) {
            region = RegionSummary{run.last - run.first + 1, run.row, run.first, run.last, run.first, run.row,
                                   run.last, run.row, edge};
            continue;
        }
        region.area += run.last - run.first + 1;
        region.touchesEdge = region.touchesEdge || edge;
        if (run.row > region.bottom) {
            region.bottom = run.row;
            region.bottomFirst = run.first;
            region.bottomLast = run.last;
        }
        if (run.first < region.left) {
            region.left = run.first;
            region.leftRow = run.row;
        }
        if (run.last > region.right) {
            region.right = run.last;
            region.rightRow = run.row;
        }
    }

    // Regions that never reach the edge are holes, numbered in scan order.
    g.HoleCount = 0;
    for (int i = 0; i < count && g.HoleCount < MaxHoles; ++i) {
        if (runs[i].parent != i) continue;
        const RegionSummary& region = regions[i];
        if (region.touchesEdge || (region.area <= 2 && keepSmall == 0)) continue;
        HoleRecord& hole = g.Holes[g.HoleCount];
        hole.top = runs[i].row;
        hole.bottom = region.bottom;
        hole.left = region.left;
        hole.right = region.right;
        hole.label = static_cast<int16_t>(g.HoleCount + FirstLabel);
        hole.area = static_cast<int16_t>(region.area);
        int32_t* holeRuns = g.HoleRuns[g.HoleCount];
        holeRuns[0] = runs[i].first;
        holeRuns[1] = runs[i].last;
        holeRuns[2] = region.bottomFirst;
        holeRuns[3] = region.bottomLast;
        holeRuns[4] = region.leftRow;
        holeRuns[5] = runEndDown(region.leftRow, region.left);
        holeRuns[6] = region.rightRow;
        holeRuns[7] = runEndDown(region.rightRow, region.right);
        ++g.HoleCount;
    }
    return true;
}
