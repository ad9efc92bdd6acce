// The R: a stem with a bowl (one hole) in its upper half and a leg that runs
// from the bowl's lower joint to the bottom right, bare (two forks) or with
// serifs at the top (three forks), at the feet (three forks) or at both
// (four forks); and an R whose bowl does not close (no hole, one fork).
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The hole is the bowl: it reaches the top of the box within the given
// allowance, ends in the middle band, reaches out to the given left and
// right limits and covers at least the given share of the box.
bool bowlInUpperHalf(int32_t topAllowance, int32_t leftLimit, int32_t rightLimit, double areaLimit) {
    const HoleRecord& H0 = g.Holes[0];
    if (H0.top > g.BoxTop + topAllowance) return false;
    if (H0.bottom < g.BoxTop + g.BoxHeight / 4) return false;
    if (H0.bottom > g.BoxBottom - g.BoxHeight / 3) return false;
    if (H0.left > leftLimit) return false;
    if (H0.right < rightLimit) return false;
    return holeAreaRatio() >= areaLimit;
}

// The bowl of an R with serifs: it may start a unit below the top and needs
// to reach less far out.
bool serifBowl() {
    return bowlInUpperHalf(g.UnitHeight, g.BoxLeft + g.BoxWidth / 2, g.BoxRight - g.BoxWidth / 3, 0.12);
}

// Two forks: Fa on the stem where the bowl closes on it, Fb where the leg
// leaves the bowl; two ends: the foot of the stem and the foot of the leg.
bool bareR() {
    if (!bowlInUpperHalf(1, g.BoxLeft + g.UnitWidth, g.BoxRight - g.BoxWidth / 2, 0.2)) return false;
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {5, 10})) return false;
    if (!isOneOf(zone5(Fb), {11, 12, 13, 14})) return false;
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (!isOneOf(zone5(Ea), {20, 21})) return false;
    if (zone5(Eb) != 24) return false;

    // The stem from its foot up to the bowl: straight or nearly, steep.
    if (!traceFits(Ea, Fa, {0, 2}, {1, 2})) return false;
    if (!(g.ChordSlope >= 2.0)) return false;
    // The leg from its foot up to the bowl.
    if (!traceFits(Eb, Fb, {0, 2}, {1})) return false;
    // The bowl's bottom between the two forks: a flat straight joint, or a
    // curve well longer than its chord.
    Stroke st;
    if (!forkTraceShape(f.left, f.right, st)) return false;
    if (!isOneOf(st.s, {0, 1, 15}) || !isOneOf(st.q, {2, 3})) return false;
    if (st.s == 0) return g.ChordSlope <= 0.5;
    return g.TraceLengthRatio >= 2.1;
}

// Four forks: F0 under the top serif, Fa and Fb where the bowl meets the
// stem and the leg, F3 over the stem's foot serif; E0 the top serif's left
// end, the other three ends along the bottom.
bool fullSerifR() {
    if (!serifBowl()) return false;
    sortEndPointsByX(1, 3);
    const PointXY S1 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S3 = g.EndPoints[g.SortedIndex[2]];
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F3 = g.ForkPoints[3];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {0, 1})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {10, 11})) return false;
    if (!isOneOf(zone5(Fb), {12, 13})) return false;
    if (!isOneOf(zone5(F3), {20, 21})) return false;
    if (zone5(E0) != 0) return false;
    if (zone5(S1) != 20) return false;
    if (!isOneOf(zone5(S2), {21, 22})) return false;
    if (zone5(S3) != 24) return false;

    if (!traceFits(E0, F0, {0}, {3})) return false;
    if (!traceFits(S1, F3, {0}, {2})) return false;
    if (!traceFits(S2, F3, {0}, {1})) return false;
    if (!traceFits(S3, Fb, {0, 2}, {1})) return false;
    // The stem, down from the top serif to the bowl and on to the foot.
    if (!forkTraceFits(0, f.left, {0}, {3, 4})) return false;
    if (!(g.ChordSlope >= 1.8)) return false;
    if (!forkTraceFits(f.left, 3, {0}, {3, 4})) return false;
    if (!(g.ChordSlope >= 1.8)) return false;
    return forkTraceFits(f.left, f.right, {0}, {2, 3});
}

// Three forks: F0 under the top serif, Fa and Fb on the bowl; E0 the top
// serif's left end, the stem's and the leg's feet bare.
bool topSerifR() {
    if (!serifBowl()) return false;
    sortEndPointsByX(1, 2);
    const PointXY S1 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[1]];
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {0, 1})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {10, 11})) return false;
    if (!isOneOf(zone5(Fb), {12, 13})) return false;
    if (zone5(E0) != 0) return false;
    if (!isOneOf(zone5(S1), {20, 21, 22})) return false;
    if (zone5(S2) != 24) return false;

    // The serif's end to the fork under it: below it, or level with it.
    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (st.s != 0) return false;
    if (!(st.q == 3 || (st.q == 2 && F0.y >= E0.y))) return false;
    if (!traceFits(S1, Fa, {0, 2}, {1, 2})) return false;
    if (!(g.ChordSlope >= 1.5)) return false;
    if (!traceFits(S2, Fb, {0, 2}, {1})) return false;
    if (!forkTraceFits(0, f.left, {0}, {3, 4})) return false;
    if (!(g.ChordSlope >= 1.8)) return false;
    return forkTraceFits(f.left, f.right, {0}, {2, 3});
}

// Three forks: Fa and Fb on the bowl, F2 over the stem's foot serif; the
// serif's two ends and the leg's foot along the bottom.
bool footSerifR() {
    if (!serifBowl()) return false;
    sortEndPointsByX(0, 2);
    const PointXY S1 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S3 = g.EndPoints[g.SortedIndex[2]];
    const PointXY& F2 = g.ForkPoints[2];
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {10, 11})) return false;
    if (!isOneOf(zone5(Fb), {12, 13})) return false;
    if (!isOneOf(zone5(F2), {20, 21})) return false;
    if (zone5(S1) != 20) return false;
    if (zone5(S2) != 21) return false;
    if (zone5(S3) != 24) return false;

    if (!traceFits(S1, F2, {0}, {2})) return false;
    if (!traceFits(S2, F2, {0}, {1})) return false;
    if (!traceFits(S3, Fb, {0, 1, 2}, {1})) return false;
    if (!forkTraceFits(f.left, 2, {0}, {3, 4})) return false;
    if (!(g.ChordSlope >= 1.8)) return false;
    if (!forkTraceFits(f.left, f.right, {0, 1, 15}, {2, 3})) return false;
    return g.ChordSlope <= 0.8;
}

// No hole: the bowl stays open. One fork where the bowl's tail, the leg and
// the stem-and-bowl stroke meet; the stem's foot, the bowl's open tail and
// the leg's foot are the ends. The stem and bowl make the longest path, the
// leg a third of it at most, the open tail half the leg at most.
bool openBowlR() {
    sortEndPointsByX(0, 2);
    const PointXY S1 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S3 = g.EndPoints[g.SortedIndex[2]];
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {11, 12, 16, 17, 18})) return false;
    if (zone5(S1) != 20) return false;
    if (!isOneOf(zone5(S2), {11, 12})) return false;
    if (zone5(S3) != 24) return false;

    if (!traceFits(S1, F0, {1}, {2})) return false;
    const int32_t bowlLength = g.TraceCount;
    if (!traceFits(S2, F0, {0}, {3})) return false;
    const int32_t tailLength = g.TraceCount;
    if (!traceFits(S3, F0, {0}, {1})) return false;
    const int32_t legLength = g.TraceCount;
    return legLength / 2 >= tailLength && bowlLength / 3 >= legLength;
}

}  // namespace

int32_t recogniseCapitalR() {
    if (g.HoleCount == 0) {
        if (g.ForkCount != 1 || g.EndCount != 3) return 0;
        return openBowlR() ? Accepted : 0;
    }
    if (g.HoleCount != 1) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 2:
        if (g.EndCount != 2) return 0;
        accepted = bareR();
        break;
    case 4:
        if (g.EndCount != 4) return 0;
        accepted = fullSerifR();
        break;
    case 3:
        if (g.EndCount != 3) return 0;
        accepted = topSerifR() || footSerifR();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
