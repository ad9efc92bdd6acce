// The q: a bowl (one hole) in the upper part of the glyph that touches the
// left side of the box, and a stem that descends from the bowl's right
// side. With one fork the stem is plain; two forks come from a serif across
// its foot or at its top, three from both or from a top split in two.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The bowl is high in the box, touches its left side, reaches into its
// right third, and is big enough.
bool bowlHighAndLeft() {
    const HoleRecord& hole = g.Holes[0];
    if ((hole.top + hole.bottom) / 2 > (g.BoxTop + g.BoxBottom) / 2) return false;
    if (hole.top > g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom > g.BoxBottom - g.BoxHeight / 4) return false;
    if (hole.left > g.BoxLeft + 1) return false;
    if (hole.right < g.BoxRight - g.BoxWidth / 3) return false;
    return holeAreaRatio() >= 0.2;
}

// The two ends of a foot serif, the left one in the middle of the box's
// width and the right one on its right edge, both near the bottom.
bool footSerifEnds(const PointXY& L, const PointXY& R) {
    if (L.x < g.BoxLeft + g.BoxWidth / 3 || L.x > g.BoxRight - g.BoxWidth / 4) return false;
    if (L.y < g.BoxBottom - g.UnitHeight) return false;
    if (R.x < g.BoxRight - 1) return false;
    return R.y >= g.BoxBottom - g.UnitHeight;
}

// The two halves of a foot serif, each running into the foot's fork.
bool footSerifHalves(const PointXY& L, const PointXY& R, const PointXY& fork) {
    Stroke st;
    if (!traceShape(L, fork, st)) return false;
    if (st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork, st)) return false;
    return st.s == 0 && st.q == 1;
}

// A straight branch from fork a down to fork b.
bool straightDownBetween(int32_t a, int32_t b) {
    Stroke st;
    if (!forkTraceShape(a, b, st)) return false;
    return st.s == 0 && isOneOf(st.q, {3, 4});
}

// A top serif, from its tip at the top right down to its fork on its left.
bool topSerifDown(const PointXY& tip, const PointXY& fork) {
    Stroke st;
    if (!traceShape(tip, fork, st)) return false;
    return st.s == 0 && st.q == 4;
}

// One fork where the bowl meets the stem, one end at the foot.
bool plainStem() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (g.Holes[0].top > g.BoxTop + 1) return false;
    if (!isOneOf(zone4(F0), {10, 11, 15})) return false;
    if (E0.x < g.BoxRight - g.UnitWidth) return false;
    if (E0.y < g.BoxBottom) return false;

    // The stem, from the foot up to the fork: the fork not below the foot.
    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (!isOneOf(st.s, {0, 2})) return false;
    if (!isOneOf(st.q, {1, 2})) return false;
    return g.ChordSlope >= 1.2;
}

// Two forks: where the bowl meets the stem (F0) and a serif across the
// stem's foot (F1) with its two ends.
bool footSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (g.Holes[0].top > g.BoxTop + 1) return false;
    if (!isOneOf(zone4(F0), {10, 11})) return false;
    if (!isOneOf(zone4(F1), {14, 15})) return false;
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    if (!footSerifEnds(L, R)) return false;

    if (!footSerifHalves(L, R, F1)) return false;
    return straightDownBetween(0, 1);
}

// Two forks: a serif at the top right of the stem (F0, tip E0) and the
// fork where the bowl rejoins the stem (F1), the foot E1 below it.
bool topSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (!isOneOf(zone4(F0), {2, 3})) return false;
    if (!isOneOf(zone4(F1), {10, 11})) return false;
    if (E0.x < g.BoxRight - g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    if (E1.x < g.BoxRight - g.BoxWidth / 2 || E1.y < g.BoxBottom) return false;

    if (!topSerifDown(E0, F0)) return false;

    // The stem, from the foot up to the lower fork.
    Stroke st;
    if (!traceShape(E1, F1, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || !isOneOf(st.q, {1, 2})) return false;

    // The branch between the two forks: straight, or a bow whose code goes
    // against its chord's direction; heading down, and steep.
    if (!forkTraceShape(0, 1, st)) return false;
    const bool shape = st.s == 0 || (st.s == 1 && g.ChordDirection == -1) || (st.s == 2 && g.ChordDirection != -1);
    if (!shape || !isOneOf(st.q, {3, 4})) return false;
    return g.ChordSlope >= 1.8;
}

// Three forks: a top serif (F0, tip E0), the fork where the bowl rejoins
// the stem (F1), and a foot serif (F2) with its two ends.
bool twoSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone4(F0), {2, 3})) return false;
    if (!isOneOf(zone4(F1), {10, 11})) return false;
    if (!isOneOf(zone4(F2), {14, 15})) return false;
    if (E0.x < g.BoxRight - g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    const LeftRight ends12 = endsLeftRight(1, 2);
    const PointXY& L = end(ends12.left);
    const PointXY& R = end(ends12.right);
    if (!footSerifEnds(L, R)) return false;

    if (!topSerifDown(E0, F0)) return false;
    if (!footSerifHalves(L, R, F2)) return false;

    // The branch between the two upper forks: straight, or a bow of code 2
    // whose lower fork does not lie left of the upper one; heading down.
    Stroke st;
    if (!forkTraceShape(0, 1, st)) return false;
    const bool shape = st.s == 0 || (st.s == 2 && g.ChordDirection >= 0);
    if (!shape || !isOneOf(st.q, {3, 4})) return false;

    return straightDownBetween(1, 2);
}

// Three forks: the top of the stem split in two (two forks at the top
// right, each with its end), the fork where the bowl rejoins the stem, and
// the foot E2.
bool splitTop() {
    const LeftRight forks01 = forksLeftRight(0, 1);
    const PointXY& FL = fork(forks01.left);
    const PointXY& FR = fork(forks01.right);
    const PointXY& F2 = g.ForkPoints[2];
    if (!isOneOf(zone4(FL), {2, 3}) || !isOneOf(zone4(FR), {2, 3})) return false;
    if (!isOneOf(zone4(F2), {10, 11})) return false;
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& EL = end(ends01.left);
    const PointXY& ER = end(ends01.right);
    const PointXY& E2 = g.EndPoints[2];
    if (EL.x < g.BoxRight - g.BoxWidth / 3 || EL.y > g.BoxTop + 1) return false;
    if (ER.x < g.BoxRight - 1 || ER.y > g.BoxTop + g.UnitHeight) return false;
    if (E2.y < g.BoxBottom - 1 || E2.x < g.BoxLeft + g.BoxWidth / 2) return false;

    Stroke st;
    if (!traceShape(EL, FL, st)) return false;
    if (st.s != 0 || !isOneOf(st.q, {3, 4})) return false;
    if (!traceShape(ER, FR, st)) return false;
    if (st.s != 0 || st.q != 4) return false;

    // The stem, from the foot up to the bowl's lower fork.
    if (!traceShape(E2, F2, st)) return false;
    const bool shape = st.s == 0 || (st.s == 2 && g.ChordDirection == -1);
    return shape && isOneOf(st.q, {1, 2});
}

}  // namespace

int32_t recogniseQ() {
    // Topology: one hole, the bowl, high and against the left side.
    if (g.HoleCount != 1) return 0;
    if (!bowlHighAndLeft()) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 1:
        if (g.EndCount != 1) return 0;
        accepted = plainStem();
        break;
    case 2:
        if (g.EndCount != 2) return 0;
        accepted = footSerif() || topSerif();
        break;
    case 3:
        if (g.EndCount != 3) return 0;
        accepted = twoSerifs() || splitTop();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
