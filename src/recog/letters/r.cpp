// The r: a stem with an arm that leaves it near the top and ends at the upper
// right. Bare, the skeleton is one stroke from the arm's tip down to the
// foot; a top serif adds a fork high up, a foot serif a fork at the bottom,
// and both together two forks.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// A glyph wider than 24 columns whose lowest quarter holds more than two
// nearly full rows stands on a wide base, not on the foot of an r.
bool wideBase() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    if (W <= 24) return false;
    int32_t full = 0;
    for (int32_t k = 3 * H / 4; k <= H - 1; ++k)
        if (g.RowInk[k] > W - 2) ++full;
    return full > 2;
}

// Some column is ink over more than three quarters of the height.
bool nearlyFullColumn() {
    const int32_t H = g.ImageHeight;
    for (int32_t k = 0; k <= g.ImageWidth - 1; ++k)
        if (g.ColumnInk[k] > H - H / 4) return true;
    return false;
}

// The top serif, from its left end to the upper fork: straight, the fork
// below and not left of it.
bool topSerifToFork(const PointXY& serif, int32_t fork) {
    Stroke st;
    if (!traceShape(serif, g.ForkPoints[fork], st)) return false;
    return st.s == 0 && st.q == 3;
}

// The arm, from its tip back to the upper fork: straight or bowed up, the
// fork left of and below the tip, or left of it and nearly level.
bool armToFork(const PointXY& tip, int32_t fork) {
    Stroke st;
    if (!traceShape(tip, g.ForkPoints[fork], st)) return false;
    if (st.s != 0 && st.s != 1) return false;
    return st.q == 4 || (st.q == 1 && g.ChordSlope <= 0.3);
}

// One end of a foot serif up to its fork: straight, the fork in the given
// quadrant (2 from the left end, 1 from the right end).
bool footSerifToFork(const PointXY& end, int32_t fork, int32_t quadrant) {
    Stroke st;
    if (!traceShape(end, g.ForkPoints[fork], st)) return false;
    return st.s == 0 && st.q == quadrant;
}

// No fork: the arm's tip at the top right, the foot at the bottom left, one
// stroke between them that runs down to the left.
bool armToFoot() {
    const int32_t W = g.ImageWidth;
    const PointXY& tip = g.EndPoints[0];
    const PointXY& foot = g.EndPoints[1];

    if (tip.x < g.BoxRight) return false;
    if (tip.y > g.BoxTop + g.UnitHeight) return false;
    if (foot.x > g.BoxLeft + g.UnitWidth) return false;
    if (foot.y < g.BoxBottom) return false;

    Stroke st;
    if (!traceShape(tip, foot, st)) return false;
    if (!isOneOf(st.s, {0, 1, 3})) return false;
    if (g.ChordDirection != -1) return false;
    if (st.q != 4) return false;

    if (rightColumnGapTest() != 1) return false;
    // Image rows 4 and 5 must not both start right of the middle.
    if (g.LeftMargin[3] > W / 2 && g.LeftMargin[4] > W / 2) return false;
    if (!nearlyFullColumn()) return false;
    return topRightShapeTest() == 1;
}

// No fork, a short arm: the foot stands away from the left edge, in the
// left two thirds, and the stroke bows up on its way down to the left.
bool shortArm() {
    const PointXY& tip = g.EndPoints[0];
    const PointXY& foot = g.EndPoints[1];

    if (tip.x < g.BoxRight) return false;
    if (tip.y > g.BoxTop + g.UnitHeight) return false;
    if (foot.x < g.BoxLeft + 2 || foot.x > g.BoxRight - g.BoxWidth / 3) return false;
    if (foot.y < g.BoxBottom) return false;

    Stroke st;
    if (!traceShape(tip, foot, st)) return false;
    if (st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    return leftColumnsTest() == 0;
}

// One fork at the top: a serif at the top left and the arm meet the stem
// there; the foot is the third end.
bool forkAtTop() {
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    const PointXY& foot = g.EndPoints[2];

    if (zone4(F0) != 1) return false;
    if (L.x > g.BoxLeft + g.UnitWidth || L.y > g.BoxTop + g.UnitHeight) return false;
    if (R.x < g.BoxRight || R.y > g.BoxTop + 2 * g.UnitHeight) return false;
    if (foot.y < g.BoxBottom - 1) return false;

    if (!topSerifToFork(L, 0)) return false;
    if (!armToFork(R, 0)) return false;

    // The stem, from the foot up to the fork: straight or bowed, steep.
    Stroke st;
    if (!traceShape(foot, F0, st)) return false;
    if (st.s != 0 && st.s != 2) return false;
    if (st.q != 1 && st.q != 2) return false;
    return g.ChordSlope >= 2.4;
}

// One fork at the foot: the arm's tip is the first end, the foot serif's two
// ends the others.
bool serifFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& tip = g.EndPoints[0];
    const LeftRight ends12 = endsLeftRight(1, 2);
    const PointXY& L = end(ends12.left);
    const PointXY& R = end(ends12.right);

    if (zone4(F0) != 13) return false;
    if (tip.x < g.BoxRight || tip.y > g.BoxTop + g.UnitHeight) return false;
    if (L.x > g.BoxLeft + g.UnitWidth || L.y < g.BoxBottom - g.UnitHeight) return false;
    if (R.x < g.BoxLeft + g.BoxWidth / 3 || R.y < g.BoxBottom - g.UnitHeight) return false;

    // The arm and the stem, from the tip down to the fork.
    Stroke st;
    if (!traceShape(tip, F0, st)) return false;
    if (st.s != 0 && st.s != 1) return false;
    if (g.ChordDirection != -1 || st.q != 4) return false;

    if (!footSerifToFork(L, 0, 2)) return false;
    return footSerifToFork(R, 0, 1);
}

// Two forks: a top serif and the arm meet the stem at the upper fork, the
// foot serif's two ends meet it at the lower one.
bool doubleFork() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    const LeftRight ends23 = endsLeftRight(2, 3);
    const PointXY& P = end(ends23.left);
    const PointXY& Q = end(ends23.right);

    if (!isOneOf(zone4(F0), {1, 5})) return false;
    if (zone4(F1) != 13) return false;
    if (L.x > g.BoxLeft + g.UnitWidth || L.y > g.BoxTop + g.UnitHeight) return false;
    if (R.x < g.BoxRight - 1 || R.y > g.BoxTop + g.BoxHeight / 3) return false;
    if (P.x > g.BoxLeft + g.UnitWidth || P.y < g.BoxBottom - g.UnitHeight) return false;
    if (Q.x < g.BoxRight - g.BoxWidth / 2 || Q.y < g.BoxBottom - g.UnitHeight) return false;

    if (!topSerifToFork(L, 0)) return false;
    if (!armToFork(R, 0)) return false;
    if (!footSerifToFork(P, 1, 2)) return false;
    if (!footSerifToFork(Q, 1, 1)) return false;

    // The stem between the two forks: straight and steep, running down.
    Stroke st;
    if (!forkTraceShape(0, 1, st)) return false;
    if (st.s != 0 || (st.q != 3 && st.q != 4)) return false;
    if (g.ChordSlope < 2.4) return false;
    return bottomRightEmptyTest() == 1;
}

}  // namespace

int32_t recogniseR() {
    if (g.HoleCount != 0) return 0;
    // A square, dense blob.
    if (g.AspectRatio < 1.1 && g.InkDensity > 0.7) return 0;
    if (wideBase()) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 0:
        if (g.EndCount != 2) return 0;
        if (upperTwoRunsOrWideTest() != 1) return 0;
        accepted = armToFoot() || shortArm();
        break;
    case 1:
        if (g.EndCount != 3) return 0;
        // The middle rows must lean left (the stem with the arm off it).
        if (middleRowsCentredTest() != 0) return 0;
        accepted = forkAtTop() || serifFoot();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = doubleFork();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
