// The T: a level bar across the full width of the glyph and a stem from the
// middle of the bar straight down to the bottom. The stem leaves the bar at
// one fork; a foot serif adds a second fork and two more ends.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The ends of the top bar, E0 and E1 by x (on equal x, E1 is the left one).
struct Bar {
    const PointXY& left;
    const PointXY& right;
};

Bar topBar() {
    const bool e0Left = leftIsFirst(g.EndPoints[0], g.EndPoints[1], false);
    return e0Left ? Bar{g.EndPoints[0], g.EndPoints[1]} : Bar{g.EndPoints[1], g.EndPoints[0]};
}

// The bar spans the box: its left end in the left column of cells on the
// left edge, its right end in the right column of cells on the right edge,
// both in the upper two rows of cells.
bool barSpansTheBox(const Bar& bar) {
    if (!isOneOf(zone5(bar.left), {0, 5}) || bar.left.x > g.BoxLeft) return false;
    return isOneOf(zone5(bar.right), {4, 9}) && bar.right.x >= g.BoxRight;
}

// One fork: the stem leaves the bar; E2 is the stem's foot.
bool capitalTOneFork() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    const Bar bar = topBar();

    if (!isOneOf(zone5(F0), {1, 2})) return false;
    if (!barSpansTheBox(bar)) return false;
    if (!isOneOf(zone5(E2), {20, 21, 22, 23}) || E2.y < g.BoxBottom - 1) return false;

    // Each half of the bar, from its end to the fork: straight or one bow.
    Stroke st;
    if (!traceShape(bar.left, F0, st)) return false;
    if (!isOneOf(st.s, {0, 1}) || !isOneOf(st.q, {2, 3})) return false;
    if (!traceShape(bar.right, F0, st)) return false;
    if (!isOneOf(st.s, {0, 1}) || !isOneOf(st.q, {1, 4})) return false;

    // The stem, from its foot up to the fork: steep, straight or bending
    // the way its chord runs.
    if (!traceShape(E2, F0, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || st.q > 2 || g.ChordSlope < 2.0) return false;
    if (st.s == 2) {
        if (st.q == 2 && g.ChordDirection != -1) return false;
        if (st.q == 1 && g.ChordDirection != 1) return false;
    }
    return middleRowsCentredTest() != 0;
}

// Two forks: the stem leaves the bar at F0 and stands on a foot serif at
// F1; E2 and E3 are the serif's ends.
bool capitalTFootSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const Bar bar = topBar();
    const LeftRight ends23 = endsLeftRight(2, 3);
    const PointXY& BL = end(ends23.left);
    const PointXY& BR = end(ends23.right);

    if (zone5(F0) != 2 || zone5(F1) != 22) return false;
    if (!barSpansTheBox(bar)) return false;
    if (!isOneOf(zone5(BL), {20, 21, 22}) || BL.y < g.BoxBottom - g.UnitHeight) return false;
    if (!isOneOf(zone5(BR), {22, 23, 24}) || BR.y < g.BoxBottom - g.UnitHeight) return false;

    // Each half of the bar: straight and nearly level, or one bow with the
    // fork on the expected side.
    Stroke st;
    if (!traceShape(bar.left, F0, st)) return false;
    const bool leftHalf = (st.s == 0 && isOneOf(st.q, {2, 3}) && g.ChordSlope <= 0.8) || (st.s == 1 && st.q == 2);
    if (!leftHalf) return false;
    if (!traceShape(bar.right, F0, st)) return false;
    const bool rightHalf = (st.s == 0 && isOneOf(st.q, {1, 4}) && g.ChordSlope <= 0.8) || (st.s == 1 && st.q == 1);
    if (!rightHalf) return false;

    // Each half of the serif, straight up to its fork.
    if (!traceShape(BL, F1, st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(BR, F1, st) || st.s != 0 || st.q != 1) return false;

    // The stem between the two forks: straight, steep, going down.
    if (!forkTraceShape(0, 1, st)) return false;
    return st.s == 0 && st.q >= 3 && g.ChordSlope >= 2.2;
}

}  // namespace

int32_t recogniseCapitalT() {
    if (bottomCornersTest() != 0) return 0;  // ink in a lower corner
    if (g.HoleCount != 0) return 0;

    switch (g.ForkCount) {
    case 1:
        return g.EndCount == 3 && capitalTOneFork() ? Accepted : 0;
    case 2:
        return g.EndCount == 4 && capitalTFootSerif() ? Accepted : 0;
    default:
        return 0;
    }
}
