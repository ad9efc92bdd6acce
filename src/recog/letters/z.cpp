// The z (small and capital alike): a level top bar, a diagonal from its
// right end down to the left, and a level bottom bar. Sharp corners keep a
// short spur each in the skeleton (a fork and an extra end per corner);
// round corners leave one open stroke.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

// 1 when a second full-width bar stands in the upper middle, below the row
// where the ink first starts in the right half, together with a leftward
// jump of the right edge: not a z.
int32_t zMiddleBarTest();

bool zOneStroke();
bool zOneCorner();
bool zTwoCorners();

namespace {

constexpr int32_t Accepted = 2;

// The top bar from its left end to the top right corner: straight or with
// a single bow to the side coded 3 (code 1), and level.
bool levelTopBar(const PointXY& left, const PointXY& corner) {
    Stroke st;
    if (!traceShape(left, corner, st)) return false;
    if (!isOneOf(st.s, {0, 1})) return false;
    return g.ChordSlope <= 0.3;
}

// The top corner's spur, from its end straight to the corner fork, which
// lies left of and below it.
bool topSpur(const PointXY& end, const PointXY& corner) {
    Stroke st;
    if (!traceShape(end, corner, st)) return false;
    return st.s == 0 && st.q == 4;
}

}  // namespace

int32_t zMiddleBarTest() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    const int32_t m = H / 2;
    const int32_t fullRow = (3 * W) / 4;
    const int32_t limit = (3 * H) / 5;

    // The top bar: the first full-width row of the upper half.
    int32_t i = 1;
    while (i <= m - 1 && g.RowInk[i] < fullRow) ++i;
    if (i > m - 1) return 0;

    // Below it, the first row whose ink starts in the right half.
    int32_t j = i + 1;
    if (j >= m) return 0;
    while (g.LeftMargin[j] <= W / 2 && j < m) ++j;
    if (j == m) return 0;
    if (j >= limit) return 0;

    // From there to three fifths of the height: a full-width row and a
    // leftward jump of the right edge by more than a third of the width.
    int32_t full = 0;
    int32_t jumps = 0;
    for (int32_t k = j; k <= limit - 1; ++k) {
        if (g.RowInk[k] >= fullRow) ++full;
        if (g.RightMargin[k + 1] - g.RightMargin[k] > W / 3) ++jumps;
    }
    return full != 0 && jumps != 0 ? 1 : 0;
}

// Two forks, four ends: both corners sharp, each with its spur.
bool zTwoCorners() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    const LeftRight ends23 = endsLeftRight(2, 3);
    const PointXY& BL = end(ends23.left);
    const PointXY& BR = end(ends23.right);

    if (!isOneOf(zone3(F0), {1, 2}) || zone3(F1) != 6) return false;
    if (zone5(L) != 0 || zone5(R) != 4) return false;
    if (zone5(BL) != 20 || !isOneOf(zone5(BR), {24, 19})) return false;

    if (!levelTopBar(L, F0)) return false;
    if (!topSpur(R, F0)) return false;

    // The bottom corner's spur: straight up to the fork.
    Stroke st;
    if (!traceShape(BL, F1, st) || st.s != 0 || st.q != 2) return false;

    // The bottom bar from its right end to the corner: level, the corner on
    // its left.
    if (!traceShape(BR, F1, st) || !isOneOf(st.s, {0, 2}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.3) return false;

    // The diagonal: straight, down to the left.
    if (!forkTraceShape(0, 1, st)) return false;
    return st.s == 0 && st.q == 4;
}

// One fork, three ends: a sharp top right corner with its spur, the bottom
// corner round.
bool zOneCorner() {
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    const PointXY& E2 = g.EndPoints[2];

    if (!isOneOf(zone3(F0), {1, 2})) return false;
    if (!isOneOf(zone5(L), {0, 5})) return false;
    if (zone5(R) != 4) return false;
    if (!isOneOf(zone5(E2), {24, 19})) return false;

    if (!levelTopBar(L, F0)) return false;
    if (!topSpur(R, F0)) return false;

    // Back from the bottom bar's end over the round corner and up the
    // diagonal: one bow, the fork up and to the left, the path long.
    Stroke st;
    if (!traceShape(E2, F0, st)) return false;
    if (st.s != 2 || g.ChordDirection < 0 || st.q != 1) return false;
    return g.TraceLengthRatio >= 1.4;
}

// No fork, two ends: one stroke from the top bar's start to the bottom
// bar's end.
bool zOneStroke() {
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (E0.x > g.BoxLeft + g.UnitWidth) return false;
    if (E0.y > g.BoxTop + g.BoxHeight / 2) return false;
    if (E1.x < g.BoxRight - g.UnitWidth) return false;
    if (E1.y < g.BoxBottom - g.BoxHeight / 2) return false;

    Stroke st;
    if (!traceShape(E0, E1, st)) return false;
    if (st.s != 4 || g.ChordDirection != 1) return false;
    if (!isOneOf(quadrantFromStart(g.Unit), {2, 3})) return false;
    if (quadrantFromEnd(g.Unit) == 2) return false;
    return g.TraceLengthRatio >= 1.3;
}

int32_t recogniseZ() {
    if (g.HoleCount != 0) return 0;
    if (zMiddleBarTest() != 0) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 1:
        if (g.EndCount != 3) return 0;
        accepted = zOneCorner();
        break;
    case 0:
        if (g.EndCount != 2) return 0;
        accepted = zOneStroke();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = zTwoCorners();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
