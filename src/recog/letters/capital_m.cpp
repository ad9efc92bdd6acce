// The M: two outer stems joined at their tops to a V whose point lies low in
// the middle. Bare, the skeleton is one long stroke from foot to foot; serifs
// at the top corners and at the feet, and a V point that runs on down into a
// stem of its own (the split point), add forks and ends, so each count of
// forks and ends has its own layouts.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// No serifs: one stroke from the left foot up, down into the V, up, and
// down to the right foot, much longer than the nearly level chord between
// the feet.
bool capitalMBareStroke() {
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone5(Ea) != 20 || zone5(Eb) != 24) return false;

    // The right foot is not left of the left foot.
    if (!traceFits(Ea, Eb, {1}, {2, 3})) return false;
    return g.ChordSlope <= 0.2 && g.TraceLengthRatio >= 1.8;
}

// One fork where the V point meets a middle stem: three feet.
bool capitalMSplitPoint() {
    const ByX s = endsByX(0, 2);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {17, 22})) return false;
    if (zone5(S1) != 20 || zone5(S2) != 22 || zone5(S3) != 24) return false;

    if (!traceFits(S1, F0, {1}, {2}) || g.TraceLengthRatio < 1.8) return false;
    if (!traceFits(S2, F0, {0}, {1, 2}) || g.ChordSlope < 1.8) return false;
    return traceFits(S3, F0, {1}, {1}) && g.TraceLengthRatio >= 1.8;
}

// One fork at the top right, where a serif meets the right stem: the
// serif's end at the top right, two feet.
bool capitalMForkTopRight() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight e = endsLeftRight(1, 2);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(F0), {4, 8, 9})) return false;
    if (!isOneOf(zone5(E0), {3, 4})) return false;
    if (zone5(Ea) != 20 || !isOneOf(zone5(Eb), {23, 24})) return false;

    if (!traceFits(E0, F0, {0}, {3, 4})) return false;
    if (!traceFits(Ea, F0, {1, 3}, {2}) || g.ChordDirection != -1 || g.TraceLengthRatio < 1.4) return false;
    return traceFits(Eb, F0, {0, 1, 2}, {1, 2}) && g.ChordSlope >= 1.8;
}

// One fork at the top left, where a serif meets the left stem: the serif's
// end at the top left, two feet.
bool capitalMForkTopLeft() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight e = endsLeftRight(1, 2);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(F0), {0, 5, 6})) return false;
    if (zone5(E0) != 0) return false;
    if (!isOneOf(zone5(Ea), {20, 21}) || !isOneOf(zone5(Eb), {23, 24})) return false;

    if (!traceFits(E0, F0, {0}, {3})) return false;
    if (!traceFits(Ea, F0, {0, 2}, {1, 2}) || g.ChordSlope < 1.8) return false;
    return traceFits(Eb, F0, {1, 4}, {1}) && g.ChordDirection == 1 && g.TraceLengthRatio >= 1.4;
}

// Two forks at the tops of the stems, where serifs meet them: the serifs'
// ends at the top corners, two feet, the V between the forks.
bool capitalMTopSerifs() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[top.left];
    const PointXY& Eb = g.EndPoints[top.right];
    const LeftRight feet = endsLeftRight(2, 3);
    const PointXY& Ec = g.EndPoints[feet.left];
    const PointXY& Ed = g.EndPoints[feet.right];
    if (!isOneOf(zone5(Fa), {0, 5, 6}) || !isOneOf(zone5(Fb), {4, 8, 9})) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (!isOneOf(zone5(Ec), {20, 21}) || !isOneOf(zone5(Ed), {23, 24})) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(Ec, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!traceFits(Ed, Fb, {0, 2}, {1, 2}) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(f.left, f.right, {2}, {2, 3}) && g.ChordSlope <= 0.3;
}

// A serif at the top left and the split point: the serif's end and three
// feet.
bool capitalMTopLeftSerifSplitPoint() {
    const ByX s = endsByX(1, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(F0) != 0 || zone5(F1) != 17 || zone5(E0) != 0) return false;
    if (!isOneOf(zone5(S1), {20, 21}) || zone5(S2) != 22 || !isOneOf(zone5(S3), {23, 24})) return false;

    if (!traceFits(E0, F0, {0}, {3})) return false;
    if (!traceFits(S1, F0, {0, 2}, {1, 2}) || g.ChordSlope < 1.4) return false;
    if (!traceFits(S2, F1, {0}, {1, 2}) || g.ChordSlope < 1.1) return false;
    if (!traceFits(S3, F1, {1}, {1}) || g.TraceLengthRatio < 1.8) return false;
    return forkTraceFits(0, 1, {0}, {3});
}

// A serif at the top right and the split point: the serif's end and three
// feet.
bool capitalMTopRightSerifSplitPoint() {
    const ByX s = endsByX(1, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {4, 9}) || !isOneOf(zone5(F1), {17, 22}) || zone5(E0) != 4) return false;
    if (!isOneOf(zone5(S1), {20, 21}) || zone5(S2) != 22 || !isOneOf(zone5(S3), {23, 24})) return false;

    if (!traceFits(E0, F0, {0}, {4})) return false;
    if (!traceFits(S1, F1, {1}, {2}) || g.TraceLengthRatio < 1.8) return false;
    if (!traceFits(S2, F1, {0}, {1, 2}) || g.ChordSlope < 1.1) return false;
    if (!traceFits(S3, F0, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    return forkTraceFits(0, 1, {0}, {4});
}

// Serifs at both top corners and the split point: two serif ends and three
// feet.
bool capitalMTopSerifsSplitPoint() {
    const ByX s = endsByX(2, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Fa), {0, 5, 6}) || !isOneOf(zone5(Fb), {3, 4, 8, 9})) return false;
    if (!isOneOf(zone5(F2), {12, 17, 22})) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (zone5(S1) != 20 || !isOneOf(zone5(S2), {17, 22}) || !isOneOf(zone5(S3), {23, 24})) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, Fa, {0}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S2, F2, {0}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S3, Fb, {0, 2}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!forkTraceFits(f.left, 2, {0}, {3})) return false;
    return forkTraceFits(f.right, 2, {0}, {4});
}

// Serifs at both top corners and a foot serif under the left stem: two
// serif ends and three feet, the V between the top forks.
bool capitalMTopSerifsFootSerifLeft() {
    const ByX s = endsByX(2, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Fa), {0, 6}) || !isOneOf(zone5(Fb), {4, 8}) || zone5(F2) != 20) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (zone5(S1) != 20 || zone5(S2) != 21 || !isOneOf(zone5(S3), {23, 24})) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, F2, {0}, {2})) return false;
    if (!traceFits(S2, F2, {0}, {1})) return false;
    if (!traceFits(S3, Fb, {0, 2}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!forkTraceFits(f.left, 2, {0}, {3, 4}) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(f.left, f.right, {2}, {2, 3}) && g.ChordSlope <= 0.3;
}

// A serif at the top right, the split point and a foot serif under the
// right stem: the serif's end and four feet.
bool capitalMTopRightSerifSplitPointFootSerif() {
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& F0 = g.ForkPoints[0];
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {3, 4})) return false;
    if (zone5(Fa) != 17 || zone5(Fb) != 24) return false;
    if (zone5(E0) != 4) return false;
    if (zone5(S1) != 20 || zone5(S2) != 22 || zone5(S3) != 23 || zone5(S4) != 24) return false;

    if (!traceFits(E0, F0, {0}, {4})) return false;
    if (!traceFits(S1, Fa, {1}, {2}) || g.ChordDirection != -1 || g.TraceLengthRatio < 1.8) return false;
    if (!traceFits(S2, Fa, {0}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S3, Fb, {0}, {2})) return false;
    if (!traceFits(S4, Fb, {0}, {1})) return false;
    if (!forkTraceFits(0, f.left, {0}, {4})) return false;
    return forkTraceFits(0, f.right, {0}, {3, 4}) && g.ChordSlope >= 1.8;
}

// Serifs at both top corners and a foot serif under the right stem: two
// serif ends and three feet, the V between the top forks.
bool capitalMTopSerifsFootSerifRight() {
    const ByX s = endsByX(2, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Fa), {0, 5, 6}) || !isOneOf(zone5(Fb), {4, 8}) || zone5(F2) != 24) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (!isOneOf(zone5(S1), {20, 21}) || zone5(S2) != 23 || zone5(S3) != 24) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S2, F2, {0}, {2})) return false;
    if (!traceFits(S3, F2, {0}, {1})) return false;
    if (!forkTraceFits(f.right, 2, {0}, {3, 4}) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(f.left, f.right, {2}, {2, 3}) && g.ChordSlope <= 0.3;
}

// A serif at the top left, the split point and a foot serif under the
// right stem, the forks ordered left to right: the serif's end and four
// feet.
bool capitalMTopLeftSerifSplitPointFootSerif() {
    const ByX forks = forksByX(0, 2);
    const int32_t g1 = forks.at[0];
    const int32_t g2 = forks.at[1];
    const int32_t g3 = forks.at[2];
    const PointXY& G1 = g.ForkPoints[g1];
    const PointXY& G2 = g.ForkPoints[g2];
    const PointXY& G3 = g.ForkPoints[g3];
    if (!isOneOf(zone5(G1), {0, 5}) || !isOneOf(zone5(G2), {12, 17}) || !isOneOf(zone5(G3), {23, 24}))
        return false;
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 0) return false;
    if (!isOneOf(zone5(S1), {20, 21}) || zone5(S2) != 22 || zone5(S3) != 23 || zone5(S4) != 24) return false;

    if (!traceFits(E0, G1, {0}, {3})) return false;
    if (!traceFits(S1, G1, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S2, G2, {0}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S3, G3, {0}, {2})) return false;
    if (!traceFits(S4, G3, {0}, {1})) return false;
    if (!forkTraceFits(g1, g2, {0}, {3})) return false;
    return forkTraceFits(g2, g3, {1}, {3});
}

// Serifs at both top corners, the split point and a foot serif under the
// right stem: two serif ends and four feet.
bool capitalMTopSerifsSplitPointFootSerifRight() {
    const ByX s = endsByX(2, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& F3 = g.ForkPoints[3];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone5(Fa) != 0 || !isOneOf(zone5(Fb), {3, 4, 8})) return false;
    if (!isOneOf(zone5(F2), {17, 22}) || !isOneOf(zone5(F3), {23, 24})) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (zone5(S1) != 20 || zone5(S2) != 22 || zone5(S3) != 23 || zone5(S4) != 24) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 2.4) return false;
    if (!traceFits(S2, F2, {0}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S3, F3, {0}, {2})) return false;
    if (!traceFits(S4, F3, {0}, {1})) return false;
    if (!forkTraceFits(f.left, 2, {0}, {3})) return false;
    if (!forkTraceFits(f.right, 2, {0}, {4})) return false;
    return forkTraceFits(f.right, 3, {0}, {3, 4}) && g.ChordSlope >= 2.4;
}

// Serifs at all four corners, no split point: two serif ends and four feet,
// the V between the top forks.
bool capitalMCornerSerifs() {
    const ByX s = endsByX(2, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    const LeftRight bottom = forksLeftRight(2, 3);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Fa), {0, 1, 5, 6}) || !isOneOf(zone5(Fb), {3, 4, 8})) return false;
    if (!isOneOf(zone5(Fc), {20, 21}) || !isOneOf(zone5(Fd), {23, 24})) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (zone5(S1) != 20 || !isOneOf(zone5(S2), {20, 21}) || zone5(S3) != 23 || zone5(S4) != 24) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, Fc, {0}, {2})) return false;
    if (!traceFits(S2, Fc, {0}, {1})) return false;
    if (!traceFits(S3, Fd, {0}, {2})) return false;
    if (!traceFits(S4, Fd, {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {2}, {2, 3}) || g.ChordSlope > 0.3) return false;
    if (!forkTraceFits(top.left, bottom.left, {0}, {3, 4}) || g.ChordSlope < 2.4) return false;
    return forkTraceFits(top.right, bottom.right, {0}, {3, 4}) && g.ChordSlope >= 2.4;
}

// Serifs at both top corners, the split point and a foot serif under the
// left stem: two serif ends and four feet.
bool capitalMTopSerifsSplitPointFootSerifLeft() {
    const ByX s = endsByX(2, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& F3 = g.ForkPoints[3];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone5(Fa) != 0 || !isOneOf(zone5(Fb), {4, 8, 9})) return false;
    if (!isOneOf(zone5(F2), {17, 22}) || !isOneOf(zone5(F3), {20, 21})) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (zone5(S1) != 20 || zone5(S2) != 21 || zone5(S3) != 22 || !isOneOf(zone5(S4), {23, 24})) return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, F3, {0}, {2})) return false;
    if (!traceFits(S2, F3, {0}, {1})) return false;
    if (!traceFits(S3, F2, {0}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S4, Fb, {0, 2}, {1, 2}) || g.ChordSlope < 1.4) return false;
    if (!forkTraceFits(f.left, 2, {0}, {3})) return false;
    if (!forkTraceFits(f.right, 2, {0}, {4})) return false;
    return forkTraceFits(f.left, 3, {0}, {3, 4}) && g.ChordSlope >= 2.4;
}

// Serifs everywhere: at both top corners, under both stems, and the split
// point: two serif ends and five feet.
bool capitalMAllSerifs() {
    const ByX s = endsByX(2, 6);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    const PointXY& F2 = g.ForkPoints[2];
    const LeftRight bottom = forksLeftRight(3, 4);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Fa), {0, 6}) || !isOneOf(zone5(Fb), {3, 4, 8})) return false;
    if (!isOneOf(zone5(F2), {17, 22})) return false;
    if (zone5(Fc) != 20 || !isOneOf(zone5(Fd), {23, 24})) return false;
    if (zone5(Ea) != 0 || zone5(Eb) != 4) return false;
    if (zone5(S1) != 20 || !isOneOf(zone5(S2), {20, 21}) || zone5(S3) != 22 || zone5(S4) != 23 ||
        zone5(S5) != 24)
        return false;

    if (!traceFits(Ea, Fa, {0}, {3})) return false;
    if (!traceFits(Eb, Fb, {0}, {4})) return false;
    if (!traceFits(S1, Fc, {0}, {2})) return false;
    if (!traceFits(S2, Fc, {0}, {1})) return false;
    if (!traceFits(S3, F2, {0}, {1, 2}) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S4, Fd, {0}, {2})) return false;
    if (!traceFits(S5, Fd, {0}, {1})) return false;
    if (!forkTraceFits(top.left, 2, {0}, {3})) return false;
    if (!forkTraceFits(top.right, 2, {0}, {4})) return false;
    if (!forkTraceFits(top.left, bottom.left, {0}, {3, 4}) || g.ChordSlope < 2.4) return false;
    return forkTraceFits(top.right, bottom.right, {0}, {3, 4}) && g.ChordSlope >= 2.4;
}

}  // namespace

int32_t recogniseCapitalM() {
    // An M has more than two rows of three or more runs in its lower part.
    if (fewBusyLowerRowsTest() == 1) return 0;
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    if (g.ForkCount == 0 && g.EndCount == 2) {
        // A stray dot beside one long stroke is not a bare M.
        if (g.IsolatedCount != 0) return 0;
        accepted = capitalMBareStroke();
    } else if (g.ForkCount == 1 && g.EndCount == 3) {
        accepted = capitalMSplitPoint() || capitalMForkTopRight() || capitalMForkTopLeft();
    } else if (g.ForkCount == 2 && g.EndCount == 4) {
        accepted = capitalMTopSerifs() || capitalMTopLeftSerifSplitPoint() || capitalMTopRightSerifSplitPoint();
    } else if (g.ForkCount == 3 && g.EndCount == 5) {
        accepted = capitalMTopSerifsSplitPoint() || capitalMTopSerifsFootSerifLeft() ||
                   capitalMTopRightSerifSplitPointFootSerif() || capitalMTopSerifsFootSerifRight() ||
                   capitalMTopLeftSerifSplitPointFootSerif();
    } else if (g.ForkCount == 4 && g.EndCount == 6) {
        accepted = capitalMTopSerifsSplitPointFootSerifRight() || capitalMCornerSerifs() ||
                   capitalMTopSerifsSplitPointFootSerifLeft();
    } else if (g.ForkCount == 5 && g.EndCount == 7) {
        accepted = capitalMAllSerifs();
    }
    return accepted ? Accepted : 0;
}
