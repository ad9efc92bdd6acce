// The m: three legs joined at the top by two arches. The plain m is one
// fork where the middle leg meets the arches and three feet; serifs at the
// feet and at the top left add forks and ends, and in bold print one arch or
// both close into holes. Each count of holes, forks and ends has its own
// layouts.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

enum class Side { Left, Right };

// The horizontal centre of a hole against the centre of the skeleton box;
// a hole exactly in the middle lies on both sides.
bool holeOnSide(const HoleRecord& hole, Side side) {
    const int32_t holeCentre = (hole.left + hole.right) / 2;
    const int32_t boxCentre = (g.BoxLeft + g.BoxRight) / 2;
    return side == Side::Left ? holeCentre <= boxCentre : holeCentre >= boxCentre;
}

// A closed arch: the one hole on the given side, reaching within a unit of
// the top and of the bottom of the box, and covering a fifth of the box.
bool oneArchClosed(Side side) {
    const HoleRecord& hole = g.Holes[0];
    if (!holeOnSide(hole, side)) return false;
    if (hole.top > g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom < g.BoxBottom - g.UnitHeight) return false;
    return holeAreaRatio() >= 0.2;
}

// Both arches closed: the left hole (by its left edge; Holes[1] on a tie)
// on the left, the right one on the right, both reaching within a unit of
// the top and of the bottom of the box.
bool bothArchesClosed() {
    const bool firstLeft = g.Holes[0].left < g.Holes[1].left;
    const HoleRecord& HL = firstLeft ? g.Holes[0] : g.Holes[1];
    const HoleRecord& HR = firstLeft ? g.Holes[1] : g.Holes[0];
    if (!holeOnSide(HL, Side::Left)) return false;
    if (!holeOnSide(HR, Side::Right)) return false;
    if (HL.top > g.BoxTop + g.UnitHeight || HR.top > g.BoxTop + g.UnitHeight) return false;
    return HL.bottom >= g.BoxBottom - g.UnitHeight && HR.bottom >= g.BoxBottom - g.UnitHeight;
}

// A leg and the arch above it as one bow, the fork seen on the given side.
bool legWithArch(const PointXY& foot, const PointXY& fork, int32_t dir, int32_t quadrant) {
    return traceFits(foot, fork, {1, 5}, {quadrant}) && g.ChordDirection == dir;
}

// A short straight serif stroke or leg no longer than `units` units.
bool shortStroke(const PointXY& p, const PointXY& q, int32_t quadrant, int32_t units) {
    return traceFits(p, q, {0}, {quadrant}) && g.TraceCount <= units * g.Unit;
}

// The plain m: one fork at the top middle, three feet.
bool mPlain() {
    const PointXY& F0 = g.ForkPoints[0];
    if (zone3(F0) != 1) return false;
    const ByX s = endsByX(0, 2);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    if (zone3(S1) != 6 || !isOneOf(zone3(S2), {6, 7, 8}) || zone3(S3) != 8) return false;

    // The left leg and the first arch; the middle leg rising steeply; the
    // right leg and the second arch.
    if (!legWithArch(S1, F0, -1, 2)) return false;
    if (!traceFits(S2, F0, {0, 2}, {1, 2}) || g.ChordSlope < 1.8) return false;
    return legWithArch(S3, F0, 1, 1);
}

// A foot serif under the middle leg.
bool mMiddleFootSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (zone3(F0) != 1 || zone3(F1) != 7) return false;
    const ByX s = endsByX(0, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (zone4(S1) != 12 || zone4(S2) != 13 || !isOneOf(zone4(S3), {14, 15}) || !isOneOf(zone4(S4), {14, 15}))
        return false;

    if (!legWithArch(S1, F0, -1, 2)) return false;
    if (!traceFits(S2, F1, {0}, {2})) return false;
    if (!traceFits(S3, F1, {0}, {1})) return false;
    if (!legWithArch(S4, F0, 1, 1)) return false;
    return forkTraceFits(0, 1, {0}, {3, 4});
}

// A serif at the top left, where the left leg starts.
bool mTopLeftSerif() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (zone3(Fa) != 0 || zone3(Fb) != 1) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (E0.x > g.BoxLeft + 1 || E0.y > g.BoxTop + g.UnitHeight) return false;
    const ByX s = endsByX(1, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    if (zone3(S1) != 6 || !isOneOf(zone4(S2), {13, 14}) || zone4(S3) != 15) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S2, Fb, {0, 2}, {1, 2})) return false;
    if (!legWithArch(S3, Fb, 1, 1)) return false;
    return forkTraceFits(f.left, f.right, {0, 1}, {2, 3});
}

// A foot serif under the left leg.
bool mLeftFootSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (zone3(F0) != 1 || zone3(F1) != 6) return false;
    const ByX s = endsByX(0, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (S1.x > g.BoxLeft + 1 || S1.y < g.BoxBottom - g.UnitHeight) return false;
    if (!isOneOf(zone4(S2), {12, 13}) || !isOneOf(zone4(S3), {13, 14}) || !isOneOf(zone5(S4), {23, 24}))
        return false;

    if (!traceFits(S1, F1, {0}, {2})) return false;
    if (!traceFits(S2, F1, {0}, {1})) return false;

    // The middle leg: straight, or bowed without leaning left.
    Stroke st;
    if (!traceShape(S3, F0, st)) return false;
    const bool leg = st.s == 0 || (st.s == 2 && g.ChordDirection != -1);
    if (!leg || !isOneOf(st.q, {1, 2})) return false;

    if (!legWithArch(S4, F0, 1, 1)) return false;
    return forkTraceFits(0, 1, {1}, {4}) && g.ChordDirection == -1;
}

// A foot serif under the right leg.
bool mRightFootSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (zone3(F0) != 1 || !isOneOf(zone5(F1), {23, 24})) return false;
    const ByX s = endsByX(0, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (!isOneOf(zone5(S1), {20, 21}) || !isOneOf(zone5(S2), {21, 22, 23}) || zone5(S3) != 23 || zone5(S4) != 24)
        return false;

    if (!traceFits(S1, F0, {1}, {2})) return false;
    if (!traceFits(S2, F0, {0, 2}, {1, 2}) || g.ChordSlope < 1.4) return false;
    if (!traceFits(S3, F1, {0}, {2})) return false;
    if (!traceFits(S4, F1, {0}, {1})) return false;
    return forkTraceFits(0, 1, {1}, {3});
}

// A serif at the top left and a foot serif under the middle leg.
bool mTopLeftSerifMiddleFootSerif() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(F2) != 7) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (!isOneOf(zone5(S1), {20, 21}) || !isOneOf(zone5(S2), {21, 22}) || !isOneOf(zone5(S3), {22, 23}) ||
        !isOneOf(zone5(S4), {23, 24}))
        return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 1.4) return false;
    if (!traceFits(S2, F2, {0}, {2})) return false;
    if (!traceFits(S3, F2, {0}, {1})) return false;
    if (!legWithArch(S4, Fb, 1, 1)) return false;
    if (!forkTraceFits(f.left, f.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.3) return false;
    return forkTraceFits(f.right, 2, {0}, {3, 4}) && g.ChordSlope >= 2.0;
}

// Foot serifs under the left and the middle leg.
bool mLeftAndMiddleFootSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    if (zone3(F0) != 1) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (zone3(Fa) != 6 || zone3(Fb) != 7) return false;
    const ByX s = endsByX(0, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    if (zone5(S1) != 20 || !isOneOf(zone5(S2), {20, 21}) || !isOneOf(zone5(S3), {21, 22}) ||
        !isOneOf(zone5(S4), {22, 23}) || !isOneOf(zone5(S5), {23, 24}))
        return false;

    if (!traceFits(S1, Fa, {0}, {2})) return false;
    if (!traceFits(S2, Fa, {0}, {1})) return false;
    if (!traceFits(S3, Fb, {0}, {2})) return false;
    if (!traceFits(S4, Fb, {0}, {1})) return false;
    if (!legWithArch(S5, F0, 1, 1)) return false;
    if (!forkTraceFits(0, f.left, {1}, {4})) return false;
    return forkTraceFits(0, f.right, {0}, {3, 4}) && g.ChordSlope >= 2.0;
}

// A serif at the top left and a foot serif under the right leg.
bool mTopLeftSerifRightFootSerif() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(F2) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 0) return false;
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (!isOneOf(zone5(S1), {20, 21}) || !isOneOf(zone5(S2), {21, 22, 23}) || !isOneOf(zone5(S3), {22, 23}) ||
        zone5(S4) != 24)
        return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S2, Fb, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S3, F2, {0}, {2})) return false;
    if (!traceFits(S4, F2, {0}, {1})) return false;
    if (!forkTraceFits(f.left, f.right, {0}, {2, 3}) || g.ChordSlope > 0.3) return false;
    return forkTraceFits(f.right, 2, {1}, {3});
}

// A serif at the top left and a foot serif under the left leg.
bool mTopLeftSerifLeftFootSerif() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(F2) != 6) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 0) return false;
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (zone5(S1) != 20 || zone5(S2) != 21 || !isOneOf(zone5(S3), {21, 22, 23}) || !isOneOf(zone5(S4), {23, 24}))
        return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, F2, {0}, {2}) || g.ChordSlope > 0.9) return false;
    if (!traceFits(S2, F2, {0}, {1}) || g.ChordSlope > 0.9) return false;
    if (!traceFits(S3, Fb, {0, 2}, {1, 2}) || g.ChordSlope < 1.2) return false;
    if (!traceFits(S4, Fb, {1, 5}, {1})) return false;
    if (!forkTraceFits(f.left, f.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.3) return false;
    return forkTraceFits(f.left, 2, {0}, {3, 4}) && g.ChordSlope >= 2.0;
}

// Foot serifs under the middle and the right leg, with short serif strokes
// and long arches.
bool mMiddleAndRightFootSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    if (zone5(F0) != 2) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {21, 22}) || !isOneOf(zone5(Fb), {23, 24})) return false;
    const ByX s = endsByX(0, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    if (!isOneOf(zone5(S1), {20, 21}) || !isOneOf(zone5(S2), {21, 22}) || !isOneOf(zone5(S3), {22, 23}) ||
        !isOneOf(zone5(S4), {22, 23}) || zone5(S5) != 24)
        return false;

    if (!traceFits(S1, F0, {1}, {2}) || g.TraceCount < 4 * g.Unit) return false;
    if (!shortStroke(S2, Fa, 2, 2)) return false;
    if (!shortStroke(S3, Fa, 1, 2)) return false;
    if (!shortStroke(S4, Fb, 2, 2)) return false;
    if (!shortStroke(S5, Fb, 1, 2)) return false;
    if (!forkTraceFits(0, f.left, {0}, {3, 4}) || g.ChordSlope < 1.4) return false;
    return forkTraceFits(0, f.right, {1}, {3}) && g.TraceCount >= 4 * g.Unit;
}

// Foot serifs under the left and the right leg, with short serif strokes.
bool mLeftAndRightFootSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {2, 7})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {20, 21}) || !isOneOf(zone5(Fb), {23, 24})) return false;
    const ByX s = endsByX(0, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    if (zone5(S1) != 20 || zone5(S2) != 21 || !isOneOf(zone5(S3), {21, 22, 23}) || zone5(S4) != 23 ||
        zone5(S5) != 24)
        return false;

    if (!shortStroke(S1, Fa, 2, 2)) return false;
    if (!shortStroke(S2, Fa, 1, 2)) return false;
    if (!traceFits(S3, F0, {0, 2}, {1, 2}) || g.TraceCount < 2 * g.Unit) return false;
    if (!shortStroke(S4, Fb, 2, 2)) return false;
    if (!shortStroke(S5, Fb, 1, 2)) return false;
    if (!forkTraceFits(0, f.left, {1}, {4}) || g.TraceCount < 3 * g.Unit) return false;
    return forkTraceFits(0, f.right, {1}, {3}) && g.TraceCount >= 3 * g.Unit;
}

// A serif at the top left and foot serifs under the left and the middle
// leg.
bool mTopLeftSerifLeftAndMiddleFootSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    const LeftRight bottom = forksLeftRight(2, 3);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(Fc) != 6 || zone3(Fd) != 7) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const ByX s = endsByX(1, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    if (zone4(S1) != 12 || !isOneOf(zone4(S2), {12, 13}) || zone4(S3) != 13 || zone4(S4) != 14) return false;
    // The right foot in the bottom right corner, within a unit of the right
    // edge.
    if (S5.x < g.BoxRight - g.UnitWidth || S5.y < g.BoxBottom - g.UnitHeight) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, Fc, {0}, {2})) return false;
    if (!traceFits(S2, Fc, {0}, {1})) return false;
    if (!traceFits(S3, Fd, {0}, {2})) return false;
    if (!traceFits(S4, Fd, {0}, {1})) return false;
    if (!legWithArch(S5, Fb, 1, 1)) return false;
    if (!forkTraceFits(top.left, top.right, {0}, {2, 3})) return false;
    if (!forkTraceFits(top.left, bottom.left, {0}, {3, 4})) return false;
    return forkTraceFits(top.right, bottom.right, {0}, {3, 4});
}

// A serif at the top left and foot serifs under the middle and the right
// leg.
bool mTopLeftSerifMiddleAndRightFootSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    const LeftRight bottom = forksLeftRight(2, 3);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(Fc) != 7 || zone3(Fd) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const ByX s = endsByX(1, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    if (!isOneOf(zone4(S1), {12, 13}) || zone4(S2) != 13 || zone4(S3) != 14 || zone4(S4) != 14 ||
        !isOneOf(zone4(S5), {14, 15}))
        return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2}) || g.ChordSlope < 1.3) return false;
    if (!traceFits(S2, Fc, {0}, {2})) return false;
    if (!traceFits(S3, Fc, {0}, {1})) return false;
    if (!traceFits(S4, Fd, {0}, {2})) return false;
    if (!traceFits(S5, Fd, {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {0}, {2, 3}) || g.ChordSlope > 0.3) return false;
    if (!forkTraceFits(top.right, bottom.left, {0}, {3, 4}) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(top.right, bottom.right, {1}, {3});
}

// A serif at the top left and foot serifs under the left and the right leg.
bool mTopLeftSerifLeftAndRightFootSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    const LeftRight bottom = forksLeftRight(2, 3);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(Fc) != 6 || zone3(Fd) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const ByX s = endsByX(1, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    if (zone4(S1) != 12 || !isOneOf(zone4(S2), {12, 13}) || !isOneOf(zone4(S3), {13, 14}) ||
        !isOneOf(zone4(S4), {14, 15}) || zone4(S5) != 15)
        return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, Fc, {0}, {2})) return false;
    if (!traceFits(S2, Fc, {0}, {1})) return false;
    if (!traceFits(S3, Fb, {0, 2}, {1, 2})) return false;
    if (!traceFits(S4, Fd, {0}, {2})) return false;
    if (!traceFits(S5, Fd, {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.3) return false;
    if (!forkTraceFits(top.left, bottom.left, {0}, {3, 4}) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(top.right, bottom.right, {1}, {3});
}

// Foot serifs under all three legs, the forks at the feet ordered left to
// right.
bool mAllFootSerifs() {
    const ByX feet = forksByX(1, 3);
    const int32_t g1 = feet.at[0];
    const int32_t g2 = feet.at[1];
    const int32_t g3 = feet.at[2];
    const PointXY& F0 = g.ForkPoints[0];
    if (zone3(F0) != 1) return false;
    if (zone3(g.ForkPoints[g1]) != 6 || zone3(g.ForkPoints[g2]) != 7 || zone3(g.ForkPoints[g3]) != 8) return false;
    const ByX s = endsByX(0, 5);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    const PointXY& S6 = g.EndPoints[s.at[5]];
    if (zone5(S1) != 20 || zone5(S2) != 21 || !isOneOf(zone5(S3), {21, 22}) || !isOneOf(zone5(S4), {22, 23}) ||
        zone5(S5) != 23 || zone5(S6) != 24)
        return false;

    if (!traceFits(S1, g.ForkPoints[g1], {0}, {2})) return false;
    if (!traceFits(S2, g.ForkPoints[g1], {0}, {1})) return false;
    if (!traceFits(S3, g.ForkPoints[g2], {0}, {2})) return false;
    if (!traceFits(S4, g.ForkPoints[g2], {0}, {1})) return false;
    if (!traceFits(S5, g.ForkPoints[g3], {0}, {2})) return false;
    if (!traceFits(S6, g.ForkPoints[g3], {0}, {1})) return false;
    if (!forkTraceFits(0, g1, {1}, {4})) return false;
    if (!forkTraceFits(0, g2, {0}, {3, 4}) || g.ChordSlope < 1.6) return false;
    return forkTraceFits(0, g3, {1}, {3});
}

// A serif at the top left and foot serifs under all three legs.
bool mAllSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    if (zone3(Fa) != 0 || zone3(Fb) != 1) return false;
    const ByX feet = forksByX(2, 4);
    const int32_t g1 = feet.at[0];
    const int32_t g2 = feet.at[1];
    const int32_t g3 = feet.at[2];
    if (zone3(g.ForkPoints[g1]) != 6 || zone3(g.ForkPoints[g2]) != 7 || zone3(g.ForkPoints[g3]) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const ByX s = endsByX(1, 6);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    const PointXY& S5 = g.EndPoints[s.at[4]];
    const PointXY& S6 = g.EndPoints[s.at[5]];
    if (zone4(S1) != 12 || !isOneOf(zone4(S2), {12, 13}) || zone4(S3) != 13 || zone4(S4) != 14 || zone4(S5) != 14)
        return false;
    // The right foot serif's outer end in the bottom right corner, within a
    // pixel of the right edge.
    if (S6.x < g.BoxRight - 1 || S6.y < g.BoxBottom - g.UnitHeight) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, g.ForkPoints[g1], {0}, {2})) return false;
    if (!traceFits(S2, g.ForkPoints[g1], {0}, {1})) return false;
    if (!traceFits(S3, g.ForkPoints[g2], {0}, {2})) return false;
    if (!traceFits(S4, g.ForkPoints[g2], {0}, {1})) return false;
    if (!traceFits(S5, g.ForkPoints[g3], {0}, {2})) return false;
    if (!traceFits(S6, g.ForkPoints[g3], {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {0, 1}, {2, 3})) return false;
    if (!forkTraceFits(top.left, g1, {0}, {3, 4})) return false;
    if (!forkTraceFits(top.right, g2, {0}, {3, 4})) return false;
    return forkTraceFits(top.right, g3, {1}, {3}) && g.ChordDirection == 1;
}

// The right arch closed into a hole; the left leg with the first arch is
// the one stroke left, long and bowed.
bool mRightArchClosed() {
    if (!oneArchClosed(Side::Right)) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (zone3(F0) != 1 || !isOneOf(zone5(E0), {20, 21})) return false;
    return traceFits(E0, F0, {1}, {2}) && g.TraceCount >= 4 * g.Unit;
}

// The left arch closed into a hole; the right leg with the second arch is
// the one stroke left, long and bowed.
bool mLeftArchClosed() {
    if (!oneArchClosed(Side::Left)) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (zone3(F0) != 1 || !isOneOf(zone5(E0), {23, 24})) return false;
    return traceFits(E0, F0, {1}, {1}) && g.TraceCount >= 4 * g.Unit;
}

// The left arch closed, the middle leg running on below the hole to a
// short foot.
bool mLeftArchClosedWithFoot() {
    if (!oneArchClosed(Side::Left)) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (zone3(F0) != 1 || zone3(F1) != 7) return false;
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Ea), {22, 23}) || !isOneOf(zone5(Eb), {23, 24})) return false;

    if (!traceFits(Eb, F0, {1}, {1}) || g.TraceCount < 4 * g.Unit) return false;
    if (!shortStroke(Ea, F1, 1, 3)) return false;
    return forkTraceFits(1, 0, {0}, {1, 2}) && g.ChordSlope >= 1.8;
}

// The left arch closed, a serif at the top left and a foot serif under the
// right leg.
bool mLeftArchClosedTopLeftSerifRightFootSerif() {
    if (!oneArchClosed(Side::Left)) return false;
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    const PointXY& F2 = g.ForkPoints[2];
    if (zone3(Fa) != 0 || zone3(Fb) != 1 || zone3(F2) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const LeftRight e = endsLeftRight(1, 2);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone4(Ea) != 14 || zone4(Eb) != 15) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(Ea, F2, {0}, {2})) return false;
    if (!traceFits(Eb, F2, {0}, {1})) return false;
    if (!forkTraceFits(f.left, f.right, {0}, {2, 3}) || g.ChordSlope > 0.3) return false;
    return forkTraceFits(f.right, 2, {1}, {3}) && g.ChordDirection == 1;
}

// The right arch closed, a serif at the top left, foot serifs under the
// left leg and at the right foot.
bool mRightArchClosedSerifs() {
    if (!oneArchClosed(Side::Right)) return false;
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (zone5(Fa) != 0 || !isOneOf(zone5(Fb), {2, 7})) return false;
    const ByX feet = forksByX(2, 3);
    const int32_t g1 = feet.at[0];
    const int32_t g2 = feet.at[1];
    if (zone5(g.ForkPoints[g1]) != 20 || zone5(g.ForkPoints[g2]) != 24) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 0) return false;
    const ByX s = endsByX(1, 3);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    if (zone5(S1) != 20 || !isOneOf(zone5(S2), {21, 22}) || zone5(S3) != 24) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, g.ForkPoints[g1], {0}, {2})) return false;
    if (!traceFits(S2, g.ForkPoints[g1], {0}, {1})) return false;
    if (!traceFits(S3, g.ForkPoints[g2], {0}, {1})) return false;
    if (!forkTraceFits(f.left, f.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.3) return false;
    if (!forkTraceFits(f.left, g1, {0}, {3, 4}) || g.ChordSlope < 1.2) return false;
    return forkTraceFits(f.right, g2, {1, 2}, {3});
}

// The left arch closed, a serif at the top left and foot serifs under all
// three legs. The serif's end is only placed, not traced.
bool mLeftArchClosedAllSerifs() {
    if (!oneArchClosed(Side::Left)) return false;
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    if (zone3(Fa) != 0 || zone3(Fb) != 1) return false;
    const ByX feet = forksByX(2, 4);
    const int32_t g1 = feet.at[0];
    const int32_t g2 = feet.at[1];
    const int32_t g3 = feet.at[2];
    if (zone3(g.ForkPoints[g1]) != 6 || zone3(g.ForkPoints[g2]) != 7 || zone3(g.ForkPoints[g3]) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone4(E0) != 0) return false;
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (zone4(S1) != 12 || zone4(S2) != 14 || zone4(S3) != 14 || zone4(S4) != 15) return false;

    if (!traceFits(S1, g.ForkPoints[g1], {0}, {2})) return false;
    if (!traceFits(S2, g.ForkPoints[g2], {0}, {1})) return false;
    if (!traceFits(S3, g.ForkPoints[g3], {0}, {2})) return false;
    if (!traceFits(S4, g.ForkPoints[g3], {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {0}, {2, 3})) return false;
    if (!forkTraceFits(top.right, g3, {1}, {3}) || g.ChordDirection != 1) return false;
    if (!forkTraceFits(top.right, g2, {0}, {3, 4})) return false;
    if (!forkTraceFits(top.left, g1, {0}, {3, 4})) return false;
    return forkTraceFits(g1, g2, {0}, {2, 3});
}

// The right arch closed, a serif at the top left and foot serifs under all
// three legs.
bool mRightArchClosedAllSerifs() {
    if (!oneArchClosed(Side::Right)) return false;
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    if (zone5(Fa) != 0 || !isOneOf(zone5(Fb), {2, 7})) return false;
    const ByX feet = forksByX(2, 4);
    const int32_t g1 = feet.at[0];
    const int32_t g2 = feet.at[1];
    const int32_t g3 = feet.at[2];
    if (zone5(g.ForkPoints[g1]) != 20 || !isOneOf(zone5(g.ForkPoints[g2]), {17, 22}) ||
        zone5(g.ForkPoints[g3]) != 24)
        return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 0) return false;
    const ByX s = endsByX(1, 4);
    const PointXY& S1 = g.EndPoints[s.at[0]];
    const PointXY& S2 = g.EndPoints[s.at[1]];
    const PointXY& S3 = g.EndPoints[s.at[2]];
    const PointXY& S4 = g.EndPoints[s.at[3]];
    if (zone5(S1) != 20 || !isOneOf(zone5(S2), {21, 22}) || !isOneOf(zone5(S3), {21, 22}) || zone5(S4) != 24)
        return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(S1, g.ForkPoints[g1], {0}, {2})) return false;
    if (!traceFits(S2, g.ForkPoints[g1], {0}, {1})) return false;
    if (!traceFits(S3, g.ForkPoints[g2], {0}, {2})) return false;
    if (!traceFits(S4, g.ForkPoints[g3], {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.3) return false;
    if (!forkTraceFits(top.left, g1, {0}, {3, 4}) || g.ChordSlope < 1.2) return false;
    if (!forkTraceFits(top.right, g2, {0}, {3, 4}) || g.ChordSlope < 1.2) return false;
    return forkTraceFits(top.right, g3, {1}, {3});
}

// Both arches closed, no end: the middle leg between the top fork and the
// fork where the holes meet at the bottom.
bool mBothArchesClosed() {
    if (zone5(g.ForkPoints[0]) != 2 || zone5(g.ForkPoints[1]) != 22) return false;
    if (!bothArchesClosed()) return false;
    return forkTraceFits(0, 1, {0, 1, 2, 15}, {3, 4}) && g.ChordSlope >= 1.4;
}

// Both arches closed, the left leg running on to a short foot.
bool mBothArchesClosedLeftFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {2, 7})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (zone5(Fa) != 20 || zone5(Fb) != 22) return false;
    if (!bothArchesClosed()) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 20) return false;

    if (!traceFits(E0, Fa, {0}, {2})) return false;
    if (!forkTraceFits(0, f.left, {1}, {4})) return false;
    return forkTraceFits(0, f.right, {0, 1, 2, 15}, {3, 4}) && g.ChordSlope >= 1.4;
}

// Both arches closed, a serif at the top left and the left leg running on
// to a short foot.
bool mBothArchesClosedTopLeftSerifLeftFoot() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    if (!isOneOf(zone5(Fa), {0, 5}) || !isOneOf(zone5(Fb), {2, 7})) return false;
    const LeftRight bottom = forksLeftRight(2, 3);
    const PointXY& Fc = g.ForkPoints[bottom.left];
    const PointXY& Fd = g.ForkPoints[bottom.right];
    if (zone5(Fc) != 20 || zone5(Fd) != 22) return false;
    if (!bothArchesClosed()) return false;
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (zone5(E0) != 0 || zone5(E1) != 20) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(E1, Fc, {0}, {2})) return false;
    if (!forkTraceFits(top.left, top.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.4) return false;
    if (!forkTraceFits(top.left, bottom.left, {0}, {3, 4}) || g.ChordSlope < 1.4) return false;
    if (!forkTraceFits(bottom.left, bottom.right, {0}, {2, 3}) || g.ChordSlope > 0.4) return false;
    return forkTraceFits(top.right, bottom.right, {0, 1, 2, 15}, {3, 4}) && g.ChordSlope >= 1.4;
}

// Both arches closed, a serif at the top left and feet at the bottom left
// and the bottom right.
bool mBothArchesClosedAllSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[top.left];
    const PointXY& Fb = g.ForkPoints[top.right];
    if (!isOneOf(zone5(Fa), {0, 5}) || !isOneOf(zone5(Fb), {2, 7})) return false;
    const ByX feet = forksByX(2, 4);
    const int32_t g1 = feet.at[0];
    const int32_t g2 = feet.at[1];
    const int32_t g3 = feet.at[2];
    if (!isOneOf(zone5(g.ForkPoints[g1]), {15, 20}) || zone5(g.ForkPoints[g2]) != 22 ||
        !isOneOf(zone5(g.ForkPoints[g3]), {23, 24}))
        return false;
    if (!bothArchesClosed()) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 0) return false;
    const LeftRight e = endsLeftRight(1, 2);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone5(Ea) != 20 || zone5(Eb) != 24) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    if (!traceFits(Ea, g.ForkPoints[g1], {0}, {2})) return false;
    if (!traceFits(Eb, g.ForkPoints[g3], {0}, {1})) return false;
    if (!forkTraceFits(top.left, top.right, {0, 1}, {2, 3}) || g.ChordSlope > 0.4) return false;
    if (!forkTraceFits(top.left, g1, {0}, {3, 4}) || g.ChordSlope < 1.4) return false;
    if (!forkTraceFits(g1, g2, {0}, {2, 3}) || g.ChordSlope > 0.4) return false;
    if (!forkTraceFits(top.right, g2, {0}, {3, 4}) || g.ChordSlope < 1.4) return false;
    if (!forkTraceFits(top.right, g3, {1}, {3})) return false;
    return forkTraceFits(g2, g3, {0}, {2, 3}) && g.ChordSlope <= 0.4;
}

bool noHole(int32_t forks, int32_t ends) {
    if (forks == 1 && ends == 3) return mPlain();
    if (forks == 2 && ends == 4)
        return mMiddleFootSerif() || mTopLeftSerif() || mLeftFootSerif() || mRightFootSerif();
    if (forks == 3 && ends == 5)
        return mTopLeftSerifMiddleFootSerif() || mLeftAndMiddleFootSerifs() || mTopLeftSerifRightFootSerif() ||
               mTopLeftSerifLeftFootSerif() || mMiddleAndRightFootSerifs() || mLeftAndRightFootSerifs();
    if (forks == 4 && ends == 6)
        return mTopLeftSerifLeftAndMiddleFootSerifs() || mTopLeftSerifMiddleAndRightFootSerifs() ||
               mTopLeftSerifLeftAndRightFootSerifs() || mAllFootSerifs();
    if (forks == 5 && ends == 7) return mAllSerifs();
    return false;
}

bool oneHole(int32_t forks, int32_t ends) {
    if (forks == 1 && ends == 1) return mRightArchClosed() || mLeftArchClosed();
    if (forks == 2 && ends == 2) return mLeftArchClosedWithFoot();
    if (forks == 3 && ends == 3) return mLeftArchClosedTopLeftSerifRightFootSerif();
    if (forks == 4 && ends == 4) return mRightArchClosedSerifs();
    if (forks == 5 && ends == 5) return mLeftArchClosedAllSerifs() || mRightArchClosedAllSerifs();
    return false;
}

bool twoHoles(int32_t forks, int32_t ends) {
    if (forks == 2 && ends == 0) return mBothArchesClosed();
    if (forks == 3 && ends == 1) return mBothArchesClosedLeftFoot();
    if (forks == 4 && ends == 2) return mBothArchesClosedTopLeftSerifLeftFoot();
    if (forks == 5 && ends == 3) return mBothArchesClosedAllSerifs();
    return false;
}

}  // namespace

int32_t recogniseM() {
    bool accepted = false;
    switch (g.HoleCount) {
    case 0:
        accepted = noHole(g.ForkCount, g.EndCount);
        break;
    case 1:
        accepted = oneHole(g.ForkCount, g.EndCount);
        break;
    case 2:
        accepted = twoHoles(g.ForkCount, g.EndCount);
        break;
    default:
        break;
    }
    return accepted ? Accepted : 0;
}
