// The A: two legs that meet in a pointed apex and a crossbar that closes a
// small triangular hole under it. The skeleton has exactly one hole and as
// many forks as ends: two of each for a plain A, three to five when serifs
// at the apex and the feet add forks and ends.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

bool capitalAPlain();
bool capitalAApexSerif();
bool capitalAFootForks();
bool capitalALowForks();
bool capitalAApexAndRightFoot();
bool capitalAFootSerifs();
bool capitalAApexAndLeftFoot();
bool capitalAAllSerifs();

namespace {

constexpr int32_t Accepted = 2;

// A straight stroke (code 0) that ends in quadrant q, no steeper than
// maxSlope.
bool flatStraightTo(const PointXY& from, const PointXY& to, int32_t q, double maxSlope) {
    return straightTo(from, to, q) && g.ChordSlope <= maxSlope;
}

// The apex serif: from the end on the top row straight down to the apex
// fork, no flatter than minSlope.
bool apexSerif(const PointXY& top, const PointXY& apex, double minSlope) {
    Stroke st;
    if (!traceShape(top, apex, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= minSlope;
}

// The right leg from its foot up to its fork: straight or bowed towards the
// inside, the fork not below the foot.
bool rightLeg(const PointXY& foot, const PointXY& top) {
    Stroke st;
    if (!traceShape(foot, top, st)) return false;
    const bool shape = ((st.s == 0 || st.s == 1) && g.ChordDirection >= 0) || (st.s == 2 && g.ChordDirection == -1);
    return shape && st.q <= 2;
}

// The straight crossbar between two forks: level, its far end not to the
// left (quadrants 1 and 4 refuse).
bool levelStraightBar(int32_t a, int32_t b, double maxSlope) {
    Stroke st;
    if (!forkTraceShape(a, b, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= maxSlope;
}

// A crossbar with a single bow (code 1): its far end right, level.
bool bowedBar(int32_t a, int32_t b, double maxSlope) {
    Stroke st;
    if (!forkTraceShape(a, b, st) || st.s != 1 || !isOneOf(st.q, {2, 3})) return false;
    return g.ChordSlope <= maxSlope;
}

bool holeTopWithin(int32_t below) { return g.Holes[0].top <= g.BoxTop + below; }

// The two crossbar forks on their sides of the box, between the upper third
// and one unit above the bottom. `inset` is how far the forks keep from the
// sides.
bool crossbarForksInPlace(const PointXY& FL, const PointXY& FR, int32_t inset) {
    const int32_t upper = g.BoxTop + g.BoxHeight / 3;
    const int32_t lower = g.BoxBottom - g.UnitHeight;
    const int32_t middle = g.BoxLeft + g.BoxWidth / 2;
    if (FL.x < g.BoxLeft + inset || FL.x > middle) return false;
    if (FL.y < upper || FL.y > lower) return false;
    if (FR.x < middle || FR.x > g.BoxRight - inset) return false;
    return FR.y >= upper && FR.y <= lower;
}

// What the two rules with four forks, an apex serif and a crossbar share:
// the hole reaches into the upper third, the apex fork lies in the top
// middle cell, the crossbar forks lie on their sides.
bool apexAndCrossbarInPlace(const PointXY& F0, const PointXY& FL, const PointXY& FR) {
    if (!holeTopWithin(g.BoxHeight / 3)) return false;
    if (zone3(F0) != 1) return false;
    return crossbarForksInPlace(FL, FR, g.UnitWidth);
}

}  // namespace

// Two forks, two ends: the plain A. The legs run from the feet up to the
// crossbar's forks, and the crossbar between them is bowed, not straight.
bool capitalAPlain() {
    const LeftRight f = forksLeftRight(0, 1);
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);
    const PointXY& EL = end(e.left);
    const PointXY& ER = end(e.right);
    const int32_t upper = g.BoxTop + g.BoxHeight / 3;
    const int32_t lower = g.BoxBottom - g.UnitHeight;
    const int32_t middle = g.BoxLeft + g.BoxWidth / 2;
    const int32_t footRow = g.BoxBottom - 2 * g.UnitHeight;

    if (!holeTopWithin(1)) return false;
    if (FL.x < g.BoxLeft + g.UnitWidth || FL.x > middle) return false;
    if (FL.y < upper || FL.y > lower) return false;
    if (FR.x < middle || FR.x > g.BoxRight - g.UnitWidth + 2) return false;
    if (FR.y < upper || FR.y > lower) return false;
    if (g.Holes[0].right > FR.x + g.UnitWidth) return false;
    if (EL.x > g.BoxLeft + g.BoxWidth / 3 || EL.y < footRow) return false;
    if (ER.x < g.BoxRight - g.BoxWidth / 3 || ER.y < footRow) return false;

    Stroke st;
    // The left leg up to its fork.
    if (!traceShape(EL, FL, st)) return false;
    if (!((isOneOf(st.s, {0, 1}) && st.q == 2) || (st.s == 2 && st.q <= 2))) return false;
    if (!rightLeg(ER, FR)) return false;

    // The crossbar: bent enough and level.
    if (!forkTraceShape(f.left, f.right, st)) return false;
    if (st.s != 1 || !isOneOf(st.q, {2, 3})) return false;
    if (g.ChordSlope > 0.3) return false;
    return g.TraceLengthRatio >= 1.2;
}

// Three forks, three ends: a serif on the apex, the legs to the crossbar's
// forks and the crossbar straight or bowed.
bool capitalAApexSerif() {
    const PointXY& F0 = fork(0);
    const PointXY& E0 = end(0);
    const LeftRight f = forksLeftRight(1, 2);
    const LeftRight e = endsLeftRight(1, 2);
    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);
    const PointXY& EL = end(e.left);
    const PointXY& ER = end(e.right);

    if (!holeTopWithin(g.BoxHeight / 3)) return false;
    if (!isOneOf(zone3(F0), {1, 2})) return false;
    if (!crossbarForksInPlace(FL, FR, g.UnitWidth / 2)) return false;
    if (E0.y > g.BoxTop) return false;
    if (!isOneOf(zone5(E0), {0, 1, 2, 3, 4})) return false;
    if (!isOneOf(zone5(EL), {20, 21})) return false;
    if (!isOneOf(zone5(ER), {23, 24})) return false;

    Stroke st;
    if (!traceShape(E0, F0, st) || st.s != 0 || st.q < 3) return false;
    if (!traceShape(EL, FL, st) || !isOneOf(st.s, {0, 1, 2}) || st.q != 2) return false;
    if (!rightLeg(ER, FR)) return false;
    // The two sides of the triangle from the apex down to the crossbar.
    if (!forkTraceShape(0, f.left, st) || !isOneOf(st.s, {0, 1}) || st.q != 4) return false;
    if (!forkTraceShape(0, f.right, st) || !isOneOf(st.s, {0, 1}) || st.q != 3) return false;
    // The crossbar: straight or bowed to the side coded 13, never to the left.
    if (!forkTraceShape(f.left, f.right, st) || !isOneOf(st.s, {0, 2}) || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= 0.3;
}

// Three forks, three ends, no apex serif: the left foot's fork, the
// crossbar's forks, and the right leg split into two feet at the bottom.
bool capitalAFootForks() {
    if (!holeTopWithin(1)) return false;
    const ByX G = forksByX(0, 2);
    if (zone5(fork(G.at[0])) != 11) return false;
    if (zone5(fork(G.at[1])) != 13) return false;
    if (!isOneOf(zone5(fork(G.at[2])), {23, 24})) return false;

    const ByX T = endsByX(0, 2);
    const PointXY& T0 = end(T.at[0]);
    const PointXY& T1 = end(T.at[1]);
    const PointXY& T2 = end(T.at[2]);
    const int32_t footRow = g.BoxBottom - g.UnitHeight;
    if (zone5(T0) != 20) return false;
    if (T0.x > g.BoxLeft + 2 * g.UnitWidth || T0.y < footRow) return false;
    if (T2.x < g.BoxRight || T2.y < footRow) return false;
    if (T1.y < footRow || zone5(T1) != 23) return false;
    if (zone5(T2) != 24) return false;

    Stroke st;
    if (!traceShape(T0, fork(G.at[0]), st) || !isOneOf(st.s, {0, 1}) || st.q != 2) return false;
    if (!straightTo(T1, fork(G.at[2]), 2)) return false;
    if (!straightTo(T2, fork(G.at[2]), 1)) return false;
    if (!bowedBar(G.at[0], G.at[1], 0.3)) return false;
    return straightForkTo(G.at[1], G.at[2], 3);
}

// Three forks, three ends, no apex serif: the left leg split into two feet
// at its bottom fork, the crossbar's forks in the middle row.
bool capitalALowForks() {
    if (!holeTopWithin(1)) return false;
    const ByX G = forksByX(0, 2);
    if (zone5(fork(G.at[0])) != 20) return false;
    if (zone5(fork(G.at[1])) != 11) return false;
    if (!isOneOf(zone5(fork(G.at[2])), {12, 13, 14})) return false;

    const ByX T = endsByX(0, 2);
    const PointXY& T0 = end(T.at[0]);
    const PointXY& T1 = end(T.at[1]);
    const PointXY& T2 = end(T.at[2]);
    const int32_t footRow = g.BoxBottom - g.UnitHeight;
    if (zone5(T0) != 20) return false;
    if (T0.x > g.BoxLeft || T0.y < footRow) return false;
    if (T2.y < footRow) return false;
    if (T1.y < footRow || zone5(T1) != 21) return false;
    if (!isOneOf(zone5(T2), {23, 24})) return false;

    Stroke st;
    if (!straightTo(T0, fork(G.at[0]), 2)) return false;
    if (!straightTo(T1, fork(G.at[0]), 1)) return false;
    if (!traceShape(T2, fork(G.at[2]), st) || !isOneOf(st.s, {0, 1, 2}) || st.q > 2) return false;
    if (!bowedBar(G.at[1], G.at[2], 0.3)) return false;
    return straightForkTo(G.at[1], G.at[0], 4);
}

// Four forks, four ends: an apex serif and the right leg split into two
// feet at its bottom fork.
bool capitalAApexAndRightFoot() {
    const PointXY& F0 = fork(0);
    const PointXY& F3 = fork(3);
    const PointXY& E0 = end(0);
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);

    if (!apexAndCrossbarInPlace(F0, FL, FR)) return false;
    if (!isOneOf(zone4(F3), {14, 15})) return false;
    if (E0.y > g.BoxTop || zone5(E0) != 2) return false;
    const ByX T = endsByX(1, 3);
    const PointXY& T0 = end(T.at[0]);
    const PointXY& T1 = end(T.at[1]);
    const PointXY& T2 = end(T.at[2]);
    const int32_t footRow = g.BoxBottom - g.UnitHeight;
    if (T0.y < footRow) return false;
    if (zone4(T1) != 14) return false;
    if (T2.x < g.BoxRight - g.BoxWidth / 3 || T2.y < footRow) return false;

    if (!apexSerif(E0, F0, 1.8)) return false;
    if (!straightTo(T0, FL, 2)) return false;
    if (!straightTo(T1, F3, 2)) return false;
    if (!straightTo(T2, F3, 1)) return false;
    if (!straightForkTo(0, f.left, 4)) return false;
    if (!straightForkTo(0, f.right, 3)) return false;
    if (!levelStraightBar(f.left, f.right, 0.3)) return false;
    return straightForkTo(f.right, 3, 3);
}

// Four forks, four ends: both feet split into serifs at their bottom forks,
// no apex serif; the crossbar between the two upper forks is bowed.
bool capitalAFootSerifs() {
    if (!holeTopWithin(1)) return false;
    const LeftRight u = forksLeftRight(0, 1);
    const LeftRight l = forksLeftRight(2, 3);
    if (!isOneOf(zone5(fork(u.left)), {11, 16})) return false;
    if (!isOneOf(zone5(fork(u.right)), {12, 13, 18})) return false;
    if (!isOneOf(zone5(fork(l.left)), {20, 21})) return false;
    if (!isOneOf(zone5(fork(l.right)), {23, 24})) return false;
    const ByX T = endsByX(0, 3);
    const PointXY& T0 = end(T.at[0]);
    const PointXY& T1 = end(T.at[1]);
    const PointXY& T2 = end(T.at[2]);
    const PointXY& T3 = end(T.at[3]);
    if (zone5(T0) != 20) return false;
    if (!isOneOf(zone5(T1), {20, 21, 22})) return false;
    if (!isOneOf(zone5(T2), {22, 23})) return false;
    if (zone5(T3) != 24) return false;

    const PointXY& LL = fork(l.left);
    const PointXY& LR = fork(l.right);
    if (!flatStraightTo(T0, LL, 2, 0.8)) return false;
    if (!flatStraightTo(T1, LL, 1, 0.8)) return false;
    if (!straightTo(T2, LR, 2)) return false;
    if (!flatStraightTo(T3, LR, 1, 0.8)) return false;
    if (!bowedBar(u.left, u.right, 0.2)) return false;
    if (!straightForkTo(u.left, l.left, 4)) return false;
    return straightForkTo(u.right, l.right, 3);
}

// Four forks, four ends: an apex serif and the left leg split into two feet
// at its bottom fork.
bool capitalAApexAndLeftFoot() {
    const PointXY& F0 = fork(0);
    const PointXY& F3 = fork(3);
    const PointXY& E0 = end(0);
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);

    if (!apexAndCrossbarInPlace(F0, FL, FR)) return false;
    if (zone4(F3) != 12) return false;
    if (E0.y > g.BoxTop || !isOneOf(zone5(E0), {2, 3})) return false;
    const ByX T = endsByX(1, 3);
    const PointXY& T0 = end(T.at[0]);
    const PointXY& T1 = end(T.at[1]);
    const PointXY& T2 = end(T.at[2]);
    if (zone5(T0) != 20) return false;
    if (zone5(T1) != 21) return false;
    if (!isOneOf(zone5(T2), {23, 24})) return false;

    if (!apexSerif(E0, F0, 1.8)) return false;
    if (!straightTo(T0, F3, 2)) return false;
    if (!straightTo(T1, F3, 1)) return false;
    Stroke st;
    if (!traceShape(T2, FR, st)) return false;
    if (!((st.s == 0 && st.q == 1) || (st.s == 1 && st.q <= 2))) return false;
    if (!straightForkTo(0, f.left, 4)) return false;
    if (!straightForkTo(0, f.right, 3)) return false;
    if (!levelStraightBar(f.left, f.right, 0.3)) return false;
    return straightForkTo(f.left, 3, 4);
}

// Five forks, five ends: an apex serif and both feet split into serifs.
bool capitalAAllSerifs() {
    const PointXY& F0 = fork(0);
    const PointXY& E0 = end(0);
    if (!holeTopWithin(g.BoxHeight / 3)) return false;
    if (zone3(F0) != 1) return false;
    const LeftRight u = forksLeftRight(1, 2);
    const LeftRight l = forksLeftRight(3, 4);
    if (!isOneOf(zone5(fork(u.left)), {11, 15, 16})) return false;
    if (!isOneOf(zone5(fork(u.right)), {13, 18, 19})) return false;
    if (!isOneOf(zone5(fork(l.left)), {20, 21})) return false;
    if (!isOneOf(zone5(fork(l.right)), {23, 24})) return false;
    if (E0.y > g.BoxTop || !isOneOf(zone5(E0), {1, 2, 3})) return false;
    const ByX T = endsByX(1, 4);
    const PointXY& T0 = end(T.at[0]);
    const PointXY& T1 = end(T.at[1]);
    const PointXY& T2 = end(T.at[2]);
    const PointXY& T3 = end(T.at[3]);
    if (zone5(T0) != 20) return false;
    if (!isOneOf(zone5(T1), {21, 22})) return false;
    if (!isOneOf(zone5(T2), {22, 23})) return false;
    if (zone5(T3) != 24) return false;

    const PointXY& LL = fork(l.left);
    const PointXY& LR = fork(l.right);
    if (!apexSerif(E0, F0, 1.2)) return false;
    if (!flatStraightTo(T0, LL, 2, 0.8)) return false;
    if (!flatStraightTo(T1, LL, 1, 0.8)) return false;
    if (!flatStraightTo(T2, LR, 2, 0.8)) return false;
    if (!flatStraightTo(T3, LR, 1, 0.8)) return false;
    if (!straightForkTo(0, u.left, 4)) return false;
    if (!straightForkTo(0, u.right, 3)) return false;
    if (!levelStraightBar(u.left, u.right, 0.3)) return false;
    if (!straightForkTo(l.left, u.left, 2)) return false;
    return straightForkTo(l.right, u.right, 1);
}

int32_t recogniseCapitalA() {
    // The hole, when there is one, is a small triangle under the apex.
    if (g.HoleCount == 1) {
        const HoleRecord& hole = g.Holes[0];
        if ((hole.top + hole.bottom) / 2 > (g.BoxTop + g.BoxBottom) / 2) return 0;
        if (hole.bottom > g.BoxBottom - g.UnitHeight) return 0;
        if (hole.left < g.BoxLeft + g.UnitWidth / 2) return 0;
        if (hole.right > g.BoxRight - g.UnitWidth / 2) return 0;
        if (holeAreaRatio() < 0.06) return 0;
    }

    // The apex is pointed: the third row keeps away from both sides, and the
    // glyph is not a blob.
    const int32_t W = g.ImageWidth;
    if (g.LeftMargin[2] < W / 10 || g.RightMargin[2] < W / 10) return 0;
    if (g.InkDensity > 0.85) return 0;

    if (g.HoleCount != 1) return 0;

    bool accepted = false;
    if (g.ForkCount == 2 && g.EndCount == 2)
        accepted = capitalAPlain();
    else if (g.ForkCount == 3 && g.EndCount == 3)
        accepted = capitalAApexSerif() || capitalAFootForks() || capitalALowForks();
    else if (g.ForkCount == 4 && g.EndCount == 4)
        accepted = capitalAApexAndRightFoot() || capitalAFootSerifs() || capitalAApexAndLeftFoot();
    else if (g.ForkCount == 5 && g.EndCount == 5)
        accepted = capitalAAllSerifs();
    return accepted ? Accepted : 0;
}
