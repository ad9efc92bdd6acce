// The N: a left stem rising from the bottom left, a diagonal from its top
// down to the bottom right, and a right stem rising to the top right. Bare,
// the skeleton is one stroke from the foot to the tip; serifs at the
// corners add forks and ends, so each count of forks and ends has its own
// layouts.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// No serifs: one stroke from the foot at the bottom left, up the stem, down
// the diagonal and up the right stem to the tip at the top right.
bool capitalNBareStroke() {
    const PointXY& tip = g.EndPoints[0];
    const PointXY& foot = g.EndPoints[1];
    if (tip.x < g.BoxRight - g.UnitWidth || tip.y > g.BoxTop + g.UnitHeight) return false;
    if (foot.x > g.BoxLeft + g.UnitWidth || foot.y < g.BoxBottom - g.UnitHeight) return false;

    // The chord runs from the tip down to the foot on its left; the path
    // climbs out of the foot and climbs into the tip.
    if (!traceFits(foot, tip, {3}, {2})) return false;
    if (g.ChordDirection != -1) return false;
    if (!isOneOf(quadrantFromStart(g.Unit), {1, 2})) return false;
    return isOneOf(quadrantFromEnd(g.Unit), {3, 4});
}

// One fork at the bottom right, where the diagonal meets the right stem
// above a foot serif: the tip at the top right, two feet.
bool capitalNForkBottomRight() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight e = endsLeftRight(1, 2);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(F0), {18, 19, 24})) return false;
    if (zone5(E0) != 4) return false;
    if (!isOneOf(zone5(Ea), {20, 21})) return false;
    if (!isOneOf(zone5(Eb), {23, 24})) return false;

    if (!traceFits(E0, F0, {0}, {4})) return false;
    if (!traceFits(Ea, F0, {1}, {2}) || g.ChordDirection != -1) return false;
    return traceFits(Eb, F0, {0}, {1});
}

// One fork at the top left, where a serif meets the stem and the diagonal:
// the serif's end and the tip at the top, the foot at the bottom left.
bool capitalNForkTopLeft() {
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    const PointXY& E2 = g.EndPoints[2];
    if (!isOneOf(zone5(F0), {0, 5, 6})) return false;
    if (zone5(Ea) != 0) return false;
    if (!isOneOf(zone5(Eb), {3, 4})) return false;
    if (!isOneOf(zone5(E2), {20, 21})) return false;

    if (!traceFits(Ea, F0, {0}, {3})) return false;
    if (!traceFits(Eb, F0, {2}, {1, 4}) || g.ChordSlope > 0.9) return false;
    return traceFits(E2, F0, {0}, {1, 2}) && g.ChordSlope >= 2.0;
}

// Two forks, one at the top left and one at the bottom right, joined by
// the diagonal: two ends at the top, two at the bottom.
bool capitalNForksTopLeftBottomRight() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[top.left];
    const PointXY& Eb = g.EndPoints[top.right];
    const LeftRight bottom = endsLeftRight(2, 3);
    const PointXY& Ec = g.EndPoints[bottom.left];
    const PointXY& Ed = g.EndPoints[bottom.right];
    if (!isOneOf(zone5(F0), {0, 1, 5, 6})) return false;
    if (!isOneOf(zone5(F1), {18, 19, 24})) return false;
    if (!isOneOf(zone5(Ea), {0, 1})) return false;
    if (!isOneOf(zone5(Eb), {3, 4})) return false;
    if (!isOneOf(zone5(Ec), {20, 21})) return false;
    if (zone5(Ed) != 24) return false;

    if (!traceFits(Ea, F0, {0}, {3})) return false;
    if (!traceFits(Eb, F1, {0, 1, 2}, {3, 4})) return false;

    // The left stem: straight or bowed either way, or bowed like a 2 when
    // it does not lean left; the fork above its foot either way.
    Stroke st;
    if (!traceShape(Ec, F0, st)) return false;
    const bool stem = isOneOf(st.s, {0, 1}) || (st.s == 2 && g.ChordDirection >= 0);
    if (!stem || !isOneOf(st.q, {1, 2})) return false;

    if (!traceFits(Ed, F1, {0}, {1})) return false;
    return forkTraceFits(0, 1, {0}, {3});
}

// Two forks at the top, where serifs meet the stem and the right stem:
// three ends at the top, the foot at the bottom left.
bool capitalNTwoForksAtTop() {
    const ByX s = endsByX(0, 2);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& E3 = g.EndPoints[3];
    if (!isOneOf(zone5(Fa), {0, 1, 5, 6})) return false;
    if (!isOneOf(zone5(Fb), {3, 4})) return false;
    if (zone5(S1) != 0 || zone5(S2) != 3 || zone5(S3) != 4) return false;
    if (zone5(E3) != 20) return false;

    if (!traceFits(S1, Fa, {0}, {3})) return false;
    if (!traceFits(S2, Fb, {0}, {3})) return false;
    if (!traceFits(S3, Fb, {0}, {4})) return false;
    if (!traceFits(E3, Fa, {0}, {1, 2}) || g.ChordSlope < 2.0) return false;
    return forkTraceFits(f.left, f.right, {2}, {2, 3}) && g.ChordSlope <= 0.4;
}

// Serifs at both top corners and a fork at the bottom right where the
// diagonal meets the right stem: three ends at the top, two at the bottom.
bool capitalNTopSerifsForkBottomRight() {
    const ByX s = endsByX(0, 2);
    const ByX t = endsByX(3, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& T1 = g.EndPoints[t.at[0]];
    const PointXY& T2 = g.EndPoints[t.at[1]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    if (!isOneOf(zone5(Fa), {0, 1, 6}) || zone5(Fb) != 4) return false;
    if (!isOneOf(zone5(F2), {18, 19, 24})) return false;
    if (zone5(S1) != 0 || zone5(S2) != 3 || zone5(S3) != 4) return false;
    if (zone5(T1) != 20 || !isOneOf(zone5(T2), {23, 24})) return false;

    if (!traceFits(S1, Fa, {0}, {3})) return false;
    if (!traceFits(S2, Fb, {0}, {3})) return false;
    if (!traceFits(S3, Fb, {0}, {4})) return false;
    if (!traceFits(T1, Fa, {0}, {1, 2}) || g.ChordSlope < 2.4) return false;
    if (!traceFits(T2, F2, {0}, {1})) return false;
    if (!forkTraceFits(f.left, 2, {0}, {3})) return false;
    return forkTraceFits(f.right, 2, {0}, {3, 4}) && g.ChordSlope >= 3.0;
}

// Serifs at both top corners and a foot serif at the bottom left: three
// ends at the top, two at the foot.
bool capitalNTopSerifsFootSerif() {
    const ByX s = endsByX(0, 2);
    const ByX t = endsByX(3, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& T1 = g.EndPoints[t.at[0]];
    const PointXY& T2 = g.EndPoints[t.at[1]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    if (!isOneOf(zone5(Fa), {0, 1, 6}) || zone5(Fb) != 4) return false;
    if (!isOneOf(zone5(F2), {20, 21})) return false;
    if (zone5(S1) != 0 || zone5(S2) != 3 || zone5(S3) != 4) return false;
    if (zone5(T1) != 20 || !isOneOf(zone5(T2), {21, 22})) return false;

    if (!traceFits(S1, Fa, {0}, {3})) return false;
    if (!traceFits(S2, Fb, {0}, {3})) return false;
    if (!traceFits(S3, Fb, {0}, {4})) return false;
    if (!traceFits(T1, F2, {0}, {2})) return false;
    if (!traceFits(T2, F2, {0}, {1})) return false;
    if (!forkTraceFits(f.left, 2, {0, 1, 2}, {3, 4}) || g.ChordSlope < 2.2) return false;
    return forkTraceFits(f.left, f.right, {2}, {2, 3}) && g.ChordSlope <= 0.5;
}

// A serif at the top left, a foot serif at the bottom left and a fork at
// the bottom right: two ends at the top, three at the bottom.
bool capitalNTopLeftSerifFootSerif() {
    const ByX s = endsByX(0, 1);
    const ByX t = endsByX(2, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& T1 = g.EndPoints[t.at[0]];
    const PointXY& T2 = g.EndPoints[t.at[1]];
    const PointXY& T3 = g.EndPoints[t.at[2]];
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(F0), {0, 1, 6})) return false;
    if (!isOneOf(zone5(Fa), {20, 21}) || !isOneOf(zone5(Fb), {18, 19, 24})) return false;
    if (zone5(S1) != 0 || !isOneOf(zone5(S2), {3, 4})) return false;
    if (zone5(T1) != 20 || zone5(T2) != 21 || !isOneOf(zone5(T3), {23, 24})) return false;

    if (!traceFits(S1, F0, {0}, {3})) return false;
    if (!traceFits(S2, Fb, {0, 1}, {3, 4})) return false;
    if (!traceFits(T1, Fa, {0}, {2})) return false;
    if (!traceFits(T2, Fa, {0}, {1})) return false;
    if (!traceFits(T3, Fb, {0}, {1, 2})) return false;
    if (!forkTraceFits(0, f.right, {0}, {3})) return false;
    return forkTraceFits(0, f.left, {0}, {3, 4}) && g.ChordSlope >= 3.0;
}

// A serif at the top right, a foot serif at the bottom left and a fork at
// the bottom right: two ends at the top, three at the bottom.
bool capitalNTopRightSerifFootSerif() {
    const ByX s = endsByX(0, 1);
    const ByX t = endsByX(2, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& T1 = g.EndPoints[t.at[0]];
    const PointXY& T2 = g.EndPoints[t.at[1]];
    const PointXY& T3 = g.EndPoints[t.at[2]];
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(F0), {3, 4})) return false;
    if (!isOneOf(zone5(Fa), {20, 21}) || !isOneOf(zone5(Fb), {18, 19, 24})) return false;
    if (!isOneOf(zone5(S1), {2, 3}) || zone5(S2) != 4) return false;
    if (zone5(T1) != 20 || !isOneOf(zone5(T2), {21, 22}) || !isOneOf(zone5(T3), {23, 24})) return false;

    if (!traceFits(S1, F0, {0}, {3})) return false;
    if (!traceFits(S2, F0, {0}, {4})) return false;
    if (!traceFits(T1, Fa, {0}, {2})) return false;
    if (!traceFits(T2, Fa, {0}, {1})) return false;
    if (!traceFits(T3, Fb, {0}, {1, 2})) return false;
    if (!forkTraceFits(0, f.right, {0}, {3, 4}) || g.ChordSlope < 1.4) return false;
    return forkTraceFits(f.left, f.right, {1}, {2}) && g.ChordSlope <= 1.0;
}

// Serifs at every corner: two forks at the top, a foot serif at the bottom
// left and a fork at the bottom right; three ends at the top, three at the
// bottom.
bool capitalNAllSerifs() {
    const ByX s = endsByX(0, 2);
    const ByX t = endsByX(3, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& T1 = g.EndPoints[t.at[0]];
    const PointXY& T2 = g.EndPoints[t.at[1]];
    const PointXY& T3 = g.EndPoints[t.at[2]];
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    const LeftRight bottom = forksLeftRight(2, 3);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    if (!isOneOf(zone5(Fa), {0, 1, 6}) || zone5(Fb) != 4) return false;
    if (zone5(Fc) != 20 || !isOneOf(zone5(Fd), {18, 19, 24})) return false;
    if (zone5(S1) != 0 || zone5(S2) != 3 || zone5(S3) != 4) return false;
    if (zone5(T1) != 20 || zone5(T2) != 21 || !isOneOf(zone5(T3), {23, 24})) return false;

    if (!traceFits(S1, Fa, {0}, {3})) return false;
    if (!traceFits(S2, Fb, {0}, {3})) return false;
    if (!traceFits(S3, Fb, {0}, {4})) return false;
    if (!traceFits(T1, Fc, {0}, {2})) return false;
    if (!traceFits(T2, Fc, {0}, {1})) return false;
    if (!traceFits(T3, Fd, {0}, {1})) return false;
    if (!forkTraceFits(top.left, bottom.left, {0, 1}, {3, 4}) || g.ChordSlope < 3.0) return false;
    if (!forkTraceFits(top.right, bottom.right, {0, 2}, {3, 4}) || g.ChordSlope < 3.0) return false;
    return forkTraceFits(top.left, bottom.right, {0}, {3});
}

}  // namespace

int32_t recogniseCapitalN() {
    // A full column on the right: the right stem.
    if (rightFullColumnTest() != 1) return 0;
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    if (g.ForkCount == 0 && g.EndCount == 2)
        accepted = capitalNBareStroke();
    else if (g.ForkCount == 1 && g.EndCount == 3)
        accepted = capitalNForkBottomRight() || capitalNForkTopLeft();
    else if (g.ForkCount == 2 && g.EndCount == 4)
        accepted = capitalNForksTopLeftBottomRight() || capitalNTwoForksAtTop();
    else if (g.ForkCount == 3 && g.EndCount == 5)
        accepted = capitalNTopSerifsForkBottomRight() || capitalNTopSerifsFootSerif() ||
                   capitalNTopLeftSerifFootSerif() || capitalNTopRightSerifFootSerif();
    else if (g.ForkCount == 4 && g.EndCount == 6)
        accepted = capitalNAllSerifs();
    return accepted ? Accepted : 0;
}
