/*
 * Checks whether the skeleton's strokes have the expected shapes and places, for the letter
 * recognisers. Each trace helper clears level-3 marks, traces between two points or two forks,
 * then reads the shape class and end quadrant from the shared state the trace leaves behind. The
 * fit tests and ringFillsBox also record their verdicts in the journal. The rest turns points into
 * grid zones, hole sizes into box fractions, and index pairs or ranges into left-to-right order.
 */
#include "recog/letters/letter_rules.h"

#include "recog/journal/journal.h"
#include "recog/letters/helpers.h"
#include "recog/strokes/strokes.h"

// Clears level-3 marks first, then traces from p to q passing row before column; 0 means the trace
// reached q.
int32_t traceBetween(const PointXY& p, const PointXY& q) {
    clearMarks(3);
    return traceStroke(p.y, p.x, q.y, q.x);
}

// Reads only the state of the latest trace, so it must follow that trace directly: the shape comes
// from the trace with g.Unit, the quadrant from the trace's last point relative to its start.
Stroke readStroke() {
    Stroke st;
    st.s = classifyTrace(g.Unit);
    st.q = quadrantFromStart(g.TraceCount - 1);
    return st;
}

bool traceShape(const PointXY& p, const PointXY& q, Stroke& st) {
    if (traceBetween(p, q) != 0) return false;
    st = readStroke();
    return true;
}

// Unlike traceStroke, traceForkToFork reports success as 1.
bool forkTraceShape(int32_t a, int32_t b, Stroke& st) {
    if (traceForkToFork(a, b) != 1) return false;
    st = readStroke();
    return true;
}

// Walks from end k, then traces straight from that end to the walk's last cell; a walk with no
// steps fails.
bool walkTraceShape(int32_t k, Stroke& st) {
    clearMarks(3);
    walkFromEndPoint(k);
    if (g.WalkCount < 1) return false;
    const int32_t row = g.PathRow[g.WalkCount - 1];
    const int32_t col = g.PathCol[g.WalkCount - 1];
    const PointXY& p = g.EndPoints[k];
    if (traceStroke(p.y, p.x, row, col) != 0) return false;
    st = readStroke();
    return true;
}

int32_t zone3(const PointXY& p) { return zoneOf(3, p.x, p.y); }
int32_t zone4(const PointXY& p) { return zoneOf(4, p.x, p.y); }
int32_t zone5(const PointXY& p) { return zoneOf(5, p.x, p.y); }

double holeAreaRatio() { return holeAreaRatioOf(0); }

// Divides hole k's area by the box's area; a hole of 12 in a 4 by 6 box gives 0.5, and an empty
// box gives 0.
double holeAreaRatioOf(int32_t k) {
    const int32_t boxArea = g.BoxWidth * g.BoxHeight;
    // No skeleton: no hole can fill it.
    const double ratio = boxArea <= 0 ? 0.0 : static_cast<double>(g.Holes[k].area) / static_cast<double>(boxArea);
    QUILLMARK_JOURNAL(calledReal("holeAreaRatioOf", {k}, ratio));
    return ratio;
}

bool isOneOf(int32_t v, std::initializer_list<int32_t> values) {
    for (const int32_t value : values)
        if (v == value) return true;
    return false;
}

// With equal x the answer is firstOnTie, so endsLeftRight and forksLeftRight, passing false, put j
// on the left.
bool leftIsFirst(const PointXY& first, const PointXY& second, bool firstOnTie) {
    if (first.x != second.x) return first.x < second.x;
    return firstOnTie;
}

namespace {

// Hole 0 must come within one pixel of every box side, cover at least half the box, and a left
// stem must be present.
bool ringFillsBoxBody() {
    const HoleRecord& hole = g.Holes[0];
    if (hole.top > g.BoxTop + 1) return false;
    if (hole.bottom < g.BoxBottom - 1) return false;
    if (hole.left > g.BoxLeft + 1) return false;
    if (hole.right < g.BoxRight - 1) return false;
    if (holeAreaRatio() < 0.5) return false;
    return leftStemTest() == 1;
}

}  // namespace

bool ringFillsBox() {
    const bool fills = ringFillsBoxBody();
    QUILLMARK_JOURNAL(called("ringFillsBox", {}, fills));
    return fills;
}

// The journal gets a stroke test's verdict after the trace and its readings.
bool traceFits(const PointXY& p, const PointXY& q, std::initializer_list<int32_t> shapes,
               std::initializer_list<int32_t> quadrants) {
    Stroke st;
    const bool fits = traceShape(p, q, st) && isOneOf(st.s, shapes) && isOneOf(st.q, quadrants);
    QUILLMARK_JOURNAL(called("traceFits", {p.x, p.y, q.x, q.y}, fits));
    return fits;
}

bool forkTraceFits(int32_t a, int32_t b, std::initializer_list<int32_t> shapes,
                   std::initializer_list<int32_t> quadrants) {
    Stroke st;
    const bool fits = forkTraceShape(a, b, st) && isOneOf(st.s, shapes) && isOneOf(st.q, quadrants);
    QUILLMARK_JOURNAL(called("forkTraceFits", {a, b}, fits));
    return fits;
}

bool straightTo(const PointXY& p, const PointXY& q, int32_t quadrant) { return traceFits(p, q, {0}, {quadrant}); }

bool straightForkTo(int32_t a, int32_t b, int32_t quadrant) { return forkTraceFits(a, b, {0}, {quadrant}); }

bool steepForkDown(int32_t a, int32_t b, double minSlope) {
    Stroke st;
    if (!forkTraceShape(a, b, st)) return false;
    return st.s == 0 && st.q >= 3 && g.ChordSlope >= minSlope;
}

// A trace longer than three units fails before its shape is read; quadrant 1 or 2 means the trace
// ends above its start.
bool shortFootUp(const PointXY& foot, const PointXY& fork) {
    if (traceBetween(foot, fork) != 0) return false;
    if (g.TraceCount > 3 * g.Unit) return false;
    const Stroke st = readStroke();
    return st.s == 0 && st.q <= 2;
}

LeftRight endsLeftRight(int32_t i, int32_t j) {
    if (leftIsFirst(g.EndPoints[i], g.EndPoints[j], false)) return LeftRight{i, j};
    return LeftRight{j, i};
}

LeftRight forksLeftRight(int32_t i, int32_t j) {
    if (leftIsFirst(g.ForkPoints[i], g.ForkPoints[j], false)) return LeftRight{i, j};
    return LeftRight{j, i};
}

namespace {

// Copies at most 8 indices; slots past count stay 0.
ByX copySorted(int32_t count) {
    ByX order{};
    for (int32_t k = 0; k < count && k < 8; ++k) order.at[k] = g.SortedIndex[k];
    return order;
}

}  // namespace

// For first 2 and last 4, the three sorted end indices fill at[0] to at[2].
ByX endsByX(int32_t first, int32_t last) {
    sortEndPointsByX(first, last);
    return copySorted(last - first + 1);
}

void sortedEndPoints(int32_t first, int32_t last, PointXY* out) {
    const ByX order = endsByX(first, last);
    for (int32_t i = 0; i <= last - first && i < 8; ++i) out[i] = g.EndPoints[order.at[i]];
}

ByX forksByX(int32_t first, int32_t last) {
    sortForkPointsByX(first, last);
    return copySorted(last - first + 1);
}
