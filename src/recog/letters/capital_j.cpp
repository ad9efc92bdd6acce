// The J: a stem on the right that comes down and hooks to the left, with or
// without a bar across its top. The skeleton has no hole.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The hook's end: low on the left edge (the left column of cells, in the
// fourth or fifth row).
bool hookEndLowLeft(const PointXY& p) { return isOneOf(zone5(p), {15, 20}); }

// No fork: one stroke from the stem's top at the top right corner down and
// round to the hook's end.
bool capitalJHookedStem() {
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (E0.y > g.BoxTop || E0.x < g.BoxRight - 1) return false;
    if (!hookEndLowLeft(E1) || E1.y == g.BoxBottom) return false;

    Stroke st;
    if (!traceShape(E0, E1, st)) return false;
    return isOneOf(st.s, {2, 6}) && st.q == 4 && g.ChordDirection == -1;
}

// One fork: a bar across the top meets the stem at F0; the bar's ends are
// E0 and E1, the hook's end E2.
bool capitalJTopBar() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    if (!isOneOf(zone5(F0), {2, 3, 4})) return false;
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& A = end(ends01.left);
    const PointXY& R = end(ends01.right);
    if (R.x < g.BoxRight || !isOneOf(zone5(A), {0, 1}) || zone5(R) != 4) return false;
    if (!hookEndLowLeft(E2) || E2.x > g.BoxLeft + 1) return false;

    // Each half of the bar, straight to the fork.
    Stroke st;
    if (!traceShape(A, F0, st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(R, F0, st) || st.s != 0 || st.q != 4) return false;

    // The stem with its hook, from the hook's end up to the fork.
    if (!traceShape(E2, F0, st)) return false;
    return st.s == 2 && st.q == 2 && g.ChordDirection == -1;
}

}  // namespace

int32_t recogniseCapitalJ() {
    if (g.HoleCount != 0) return 0;

    if (g.ForkCount == 0 && g.EndCount == 2) return capitalJHookedStem() ? Accepted : 0;
    if (g.ForkCount == 1 && g.EndCount == 3) return capitalJTopBar() ? Accepted : 0;
    return 0;
}
