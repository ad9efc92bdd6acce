// The I: a vertical bar, plain or with serifs at one or both ends. A serif
// across an end adds a fork and two ends.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// One half of a serif, from its end to the serif's fork: straight, nearly
// level, the fork in the given quadrant.
bool serifHalf(const PointXY& end, const PointXY& fork, int32_t quadrant) {
    Stroke st;
    if (!traceShape(end, fork, st)) return false;
    return st.s == 0 && st.q == quadrant && g.ChordSlope <= 0.7;
}

// A serif at each end: the top serif's fork F0 and ends E0, E1, the bottom
// serif's fork F1 and ends E2, E3, the bar between the forks.
bool capitalITwoSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (!isOneOf(zone5(F0), {1, 2}) || zone5(F1) != 22) return false;
    const LeftRight top = endsLeftRight(0, 1);
    if (!isOneOf(zone5(end(top.left)), {0, 1}) || !isOneOf(zone5(end(top.right)), {3, 4})) return false;
    const LeftRight bottom = endsLeftRight(2, 3);
    if (!isOneOf(zone5(end(bottom.left)), {20, 21}) || !isOneOf(zone5(end(bottom.right)), {23, 24})) return false;

    if (!serifHalf(end(top.left), F0, 3)) return false;
    if (!serifHalf(end(top.right), F0, 4)) return false;
    if (!serifHalf(end(bottom.left), F1, 2)) return false;
    if (!serifHalf(end(bottom.right), F1, 1)) return false;

    // The bar: straight and steep, going down from the top serif.
    Stroke st;
    if (!forkTraceShape(0, 1, st)) return false;
    if (st.s != 0 || st.q < 3 || g.ChordSlope < 4.0) return false;
    return bottomRightEmptyTest() == 0;
}

// The plain bar: from the top skeleton row to the bottom one, narrow, with
// more than one nearly full column.
bool capitalIPlainBar() {
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (E0.y > g.BoxTop || E1.y < g.BoxBottom || g.BoxWidth >= 9) return false;

    // The bar must be nearly vertical. Its steepness is measured on a trace
    // of its own, from the top end to the bottom end, so that the answer
    // does not hang on whatever stroke another rule traced last.
    if (traceBetween(E0, E1) != 0) return false;
    if (g.ChordSlope < 15.0) return false;

    const int32_t H = g.ImageHeight;
    int32_t full = 0;
    for (int32_t x = 1; x <= g.ImageWidth; ++x)
        if (g.ColumnInk[x - 1] > H - 4) ++full;
    return full > 1;
}

// A serif at the top only: fork F0 and ends E0, E1 at the top, the bar's
// foot E2 at the bottom.
bool capitalITopSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    if (!isOneOf(zone5(F0), {1, 2})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    if (!isOneOf(zone5(end(top.left)), {0, 1}) || !isOneOf(zone5(end(top.right)), {3, 4})) return false;
    if (!isOneOf(zone5(E2), {20, 21, 23, 24})) return false;

    // Each half of the serif, and short.
    if (!serifHalf(end(top.left), F0, 3) || g.TraceCount > 3 * g.Unit) return false;
    if (!serifHalf(end(top.right), F0, 4) || g.TraceCount > 3 * g.Unit) return false;

    // The bar, from its foot up to the fork: straight or bowed, steep, and
    // at least two thirds of the box high.
    Stroke st;
    if (!traceShape(E2, F0, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || st.q > 2 || g.ChordSlope < 2.2) return false;
    if (g.TraceCount < (2 * g.BoxHeight) / 3) return false;
    return bottomRightEmptyTest() == 0;
}

}  // namespace

int32_t recogniseCapitalI() {
    if (!(g.AspectRatio >= 1.2)) return 0;
    if (g.InkDensity > 0.7 && g.AspectRatio < 1.6) return 0;  // a blob
    if (g.HoleCount != 0) return 0;

    if (g.ForkCount == 2 && g.EndCount == 4) return capitalITwoSerifs() ? Accepted : 0;
    if (g.ForkCount == 0 && g.EndCount == 2) return capitalIPlainBar() ? Accepted : 0;
    if (g.ForkCount == 1 && g.EndCount == 3) return capitalITopSerif() ? Accepted : 0;
    return 0;
}
