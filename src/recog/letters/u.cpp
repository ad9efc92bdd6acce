// The u: a bowl open at the top whose right side goes on as a stem down to
// a short foot at the bottom right. Without the foot the skeleton is one
// open stroke; the foot adds a fork and an end; a serif on top of the stem
// adds another fork and end.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

bool uOpenBowl();
bool uFootFork();
bool uFootAndSerif();

namespace {

constexpr int32_t Accepted = 2;

// The notch between the two sides: in the middle half of the columns, more
// than two whose ink starts below two thirds of the height.
bool notchInTheMiddle() {
    const int32_t W = g.ImageWidth;
    const int32_t b = W / 4;
    if (b >= W - b) return false;
    const int32_t deep = (2 * g.ImageHeight) / 3;
    int32_t count = 0;
    for (int32_t j = b; j <= W - b - 1; ++j)
        if (g.TopMargin[j] > deep) ++count;
    return count > 2;
}

}  // namespace

// No fork, two ends: the bowl from the top of the left side round to the
// top of the right side, without a foot.
bool uOpenBowl() {
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);

    if (!notchInTheMiddle()) return false;
    if (g.EndPoints[0].y > g.BoxTop) return false;
    if (!isOneOf(zone5(L), {0, 5})) return false;
    if (!isOneOf(zone5(R), {2, 3, 4})) return false;

    Stroke st;
    if (!traceShape(L, R, st)) return false;
    if (!isOneOf(st.s, {2, 9, 15}) || !isOneOf(st.q, {2, 3})) return false;
    if (g.ChordSlope > 0.6) return false;
    // A quarter of the way in from either end the path has gone down.
    if (quadrantFromStart(g.TraceCount / 4) < 3) return false;
    if (quadrantFromEnd(g.TraceCount / 4) < 3) return false;

    if (rightSideOpenTest() == 1) return false;
    return busyUpperRowsTest() != 1;
}

// One fork, three ends: the foot's fork at the bottom right, the tops of
// both sides, the foot's end.
bool uFootFork() {
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    const PointXY& E2 = g.EndPoints[2];

    if (!isOneOf(zone4(F0), {10, 14, 15})) return false;
    if (L.x > g.BoxLeft + g.UnitWidth || L.y > g.BoxTop + g.UnitHeight) return false;
    if (!isOneOf(zone3(R), {1, 2}) || R.y > g.BoxTop + g.UnitHeight) return false;
    if (E2.x < g.BoxRight || E2.y < g.BoxBottom - g.UnitHeight) return false;

    Stroke st;
    // Down the left side and along the bowl to the fork at the lower right.
    if (!traceShape(L, F0, st)) return false;
    if (!isOneOf(st.s, {2, 4, 6}) || g.ChordDirection != 1 || st.q != 3) return false;
    // Down the right stem.
    if (!traceShape(R, F0, st)) return false;
    if (!isOneOf(st.s, {0, 1}) || st.q < 3) return false;
    // The foot, straight, the fork above and left of its end.
    if (!traceShape(E2, F0, st)) return false;
    return st.s == 0 && st.q == 1;
}

// Two forks, four ends: a serif on top of the right stem (its fork F0) and
// the foot (its fork F1).
bool uFootAndSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E3 = g.EndPoints[3];

    if (!isOneOf(zone4(F0), {2, 3})) return false;
    if (!isOneOf(zone4(F1), {14, 15})) return false;
    sortEndPointsByX(0, 2);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[2]];
    const int32_t nearTop = g.BoxTop + g.UnitHeight;
    if (S0.x > g.BoxLeft || S0.y > nearTop) return false;
    if (zone3(S1) != 1 || S1.y > nearTop) return false;
    if (zone4(S2) != 3 || S2.y > nearTop) return false;
    if (E3.x < g.BoxRight || E3.y < g.BoxBottom - g.UnitHeight) return false;

    Stroke st;
    // The left side and the bowl, to the foot's fork.
    if (!traceShape(S0, F1, st)) return false;
    if (!isOneOf(st.s, {2, 6}) || g.ChordDirection != 1 || st.q != 3) return false;
    // The serif's two ends down to its fork.
    if (!traceShape(S1, F0, st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(S2, F0, st) || st.s != 0 || st.q != 4) return false;
    // The foot.
    if (!traceShape(E3, F1, st) || st.s != 0 || st.q != 1) return false;
    // The stem between the two forks: straight, going down.
    if (!forkTraceShape(0, 1, st)) return false;
    return st.s == 0 && st.q >= 3;
}

int32_t recogniseU() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 0:
        if (g.EndCount != 2) return 0;
        accepted = uOpenBowl();
        break;
    case 1:
        if (g.EndCount != 3) return 0;
        accepted = uFootFork();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = uFootAndSerif();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
