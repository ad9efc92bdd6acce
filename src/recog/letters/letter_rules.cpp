#include "recog/letters/letter_rules.h"

#include "recog/letters/helpers.h"
#include "recog/strokes/strokes.h"

int32_t traceBetween(const PointXY& p, const PointXY& q) {
    clearMarks(3);
    return traceStroke(p.y, p.x, q.y, q.x);
}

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

bool forkTraceShape(int32_t a, int32_t b, Stroke& st) {
    if (traceForkToFork(a, b) != 1) return false;
    st = readStroke();
    return true;
}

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

double holeAreaRatioOf(int32_t k) {
    const int32_t boxArea = g.BoxWidth * g.BoxHeight;
    if (boxArea <= 0) return 0.0;  // no skeleton: no hole can fill it
    return static_cast<double>(g.Holes[k].area) / static_cast<double>(boxArea);
}

bool isOneOf(int32_t v, std::initializer_list<int32_t> values) {
    for (const int32_t value : values)
        if (v == value) return true;
    return false;
}

bool leftIsFirst(const PointXY& first, const PointXY& second, bool firstOnTie) {
    if (first.x != second.x) return first.x < second.x;
    return firstOnTie;
}

bool ringFillsBox() {
    const HoleRecord& hole = g.Holes[0];
    if (hole.top > g.BoxTop + 1) return false;
    if (hole.bottom < g.BoxBottom - 1) return false;
    if (hole.left > g.BoxLeft + 1) return false;
    if (hole.right < g.BoxRight - 1) return false;
    if (holeAreaRatio() < 0.5) return false;
    return leftStemTest() == 1;
}

// Left and right of two named points; end points ordered by x.
LeftRight leftRightOfEnds(int32_t first, int32_t second) {
    if (leftIsFirst(g.EndPoints[first], g.EndPoints[second], false)) return {first, second};
    return {second, first};
}

LeftRight leftRightOfForks(int32_t first, int32_t second) {
    if (leftIsFirst(g.ForkPoints[first], g.ForkPoints[second], false)) return {first, second};
    return {second, first};
}

void endsByX(int32_t first, int32_t last, int32_t* out) {
    sortEndPointsByX(first, last);
    for (int32_t k = 0; k <= last - first; ++k) out[k] = g.SortedIndex[k];
}
