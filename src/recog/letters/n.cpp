// The n: a left stem and an arch that comes down into a right leg. Bare, the
// skeleton is one arch from foot to foot; serifs at the top left and at the
// feet add forks and ends, each layout with a rule of its own, and an arch
// closed into a loop at the top left has a rule of its own too.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// A straight serif stroke (see straightTo): at most three units of points.
bool shortSerifTo(const PointXY& serifEnd, const PointXY& fork, int32_t q) {
    if (!straightTo(serifEnd, fork, q)) return false;
    return g.TraceCount <= 3 * g.Unit;
}

// The top serif, from its end at the top left down to the stem's fork.
bool topSerifEnd(const PointXY& end) {
    return end.x <= g.BoxLeft + g.UnitWidth && end.y <= g.BoxTop + g.UnitHeight;
}

// The arch from the stem's upper fork (index 0) over to the right leg's
// fork: one bow, running down to the right.
bool archFromUpperFork(int32_t rightFork) {
    Stroke st;
    if (!forkTraceShape(0, rightFork, st)) return false;
    return st.s == 1 && g.ChordDirection == 1 && st.q == 3;
}

// The stem from the upper fork (index 0) down to a lower fork: straight.
bool stemFromUpperFork(int32_t lowerFork) {
    Stroke st;
    if (!forkTraceShape(0, lowerFork, st)) return false;
    return st.s == 0 && (st.q == 3 || st.q == 4);
}

// No fork, two ends: the feet of the two legs, joined by the arch.
bool plainArch() {
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);

    if (L.x > g.BoxLeft + g.BoxWidth / 2 || L.y < g.BoxBottom - g.UnitHeight) return false;
    if (R.x < g.BoxRight - g.BoxWidth / 2 || R.y < g.BoxBottom - g.UnitHeight) return false;

    Stroke st;
    if (!traceShape(L, R, st)) return false;
    if (!isOneOf(st.s, {1, 10, 15})) return false;
    if (st.q != 2 && st.q != 3) return false;
    // The path climbs out of the left foot and comes down into the right one.
    if (!isOneOf(quadrantFromStart(g.Unit), {1, 2})) return false;
    if (!isOneOf(quadrantFromEnd(g.Unit), {1, 2})) return false;

    // A serif pruned above the top left, while image row 4 is inked only
    // near the left, is the mark of another letter.
    if (g.SpurCount == 1) {
        const SpurRecord& spur = g.Spurs[0];
        if (spur.endRow < g.BoxTop && spur.endCol < g.BoxLeft + g.UnitWidth &&
            g.RightMargin[3] > 3 * g.ImageWidth / 5)
            return false;
    }
    return true;
}

// One hole, three forks, three ends: the arch closes a loop with the stem;
// a top serif meets the stem at F0, the feet meet the legs at the two lower
// forks.
bool loopedArch() {
    const HoleRecord& hole = g.Holes[0];
    if (hole.top > g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom < g.BoxBottom - g.UnitHeight) return false;
    if (hole.left > g.BoxLeft + g.BoxWidth / 2) return false;
    if (hole.right < g.BoxRight - g.BoxWidth / 2) return false;
    if (holeAreaRatio() < 0.3) return false;

    const PointXY& F0 = g.ForkPoints[0];
    if (F0.x > g.BoxLeft + g.BoxWidth / 2 || F0.y > g.BoxTop + g.BoxHeight / 4) return false;

    const int32_t fl = leftIsFirst(g.ForkPoints[1], g.ForkPoints[2], false) ? 1 : 2;
    const int32_t fr = fl == 1 ? 2 : 1;
    const PointXY& FL = g.ForkPoints[fl];
    const PointXY& FR = g.ForkPoints[fr];
    if (FL.x > g.BoxLeft + g.BoxWidth / 2 || FR.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (FL.y < g.BoxBottom - g.BoxHeight / 4 || FR.y < g.BoxBottom - g.BoxHeight / 4) return false;

    const PointXY& E0 = g.EndPoints[0];
    if (!topSerifEnd(E0)) return false;

    const LeftRight ends12 = endsLeftRight(1, 2);
    const PointXY& EL = end(ends12.left);
    const PointXY& ER = end(ends12.right);
    if (EL.x > g.BoxLeft + g.UnitWidth || ER.x < g.BoxRight - 1) return false;
    if (EL.y < g.BoxBottom - g.UnitHeight || ER.y < g.BoxBottom - g.UnitHeight) return false;

    if (!straightTo(E0, F0, 3)) return false;
    if (!straightTo(EL, FL, 2)) return false;
    if (!straightTo(ER, FR, 1)) return false;
    if (!stemFromUpperFork(fl)) return false;
    if (!archFromUpperFork(fr)) return false;

    // The bottom of the loop, from the left leg's fork to the right one's.
    Stroke st;
    if (!forkTraceShape(fl, fr, st)) return false;
    return st.s == 0 && (st.q == 2 || st.q == 3);
}

// One fork, three ends: a top serif meets the stem high up at the left; the
// stem's foot and the arch's right leg end at the bottom.
bool topSerif() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];

    if (F0.x > g.BoxLeft + g.BoxWidth / 2 || F0.y > g.BoxTop + g.BoxHeight / 3) return false;
    if (E0.x > g.BoxLeft + 2 * g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    if (g.RightMargin[H / 7] > W / 2) return false;

    const LeftRight ends12 = endsLeftRight(1, 2);
    const PointXY& EL = end(ends12.left);
    const PointXY& ER = end(ends12.right);
    if (EL.y < g.BoxBottom - 2 * g.UnitHeight) return false;
    if (ER.x < g.BoxRight - g.BoxWidth / 2 || ER.y < g.BoxBottom - 2 * g.UnitHeight) return false;

    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (st.s != 0 && st.s != 1) return false;
    if (st.q != 3) return false;

    // The stem, from its foot up to the fork: steep.
    if (!traceShape(EL, F0, st)) return false;
    if (st.s != 0 && st.s != 2) return false;
    if (st.q != 1 && st.q != 2) return false;
    if (g.ChordSlope < 2.2) return false;

    // The arch, from the right foot over to the fork.
    if (!traceShape(ER, F0, st)) return false;
    if (st.s != 1 && st.s != 5) return false;
    return g.ChordDirection == 1 && st.q == 1;
}

// The long stroke of a one-footed n, from the far end over the arch to the
// foot's fork: bowed, flat, at least as long as the box is high.
bool archToFoot(const PointXY& end, const PointXY& fork, int32_t q1, int32_t q2) {
    Stroke st;
    if (!traceShape(end, fork, st)) return false;
    if (!isOneOf(st.s, {1, 2, 15})) return false;
    if (st.q != q1 && st.q != q2) return false;
    if (g.ChordSlope > 0.8) return false;
    return g.TraceCount >= g.BoxHeight;
}

// One fork, three ends: a foot serif under the right leg.
bool rightFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {23, 24})) return false;
    PointXY E[3];
    sortedEndPoints(0, 2, E);
    if (!isOneOf(zone5(E[0]), {20, 21})) return false;
    if (!isOneOf(zone5(E[1]), {22, 23})) return false;
    if (zone5(E[2]) != 24) return false;

    if (!archToFoot(E[0], F0, 2, 3)) return false;
    if (!shortSerifTo(E[1], F0, 2)) return false;
    return shortSerifTo(E[2], F0, 1);
}

// One fork, three ends: a foot serif under the left stem.
bool leftFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {20, 21})) return false;
    PointXY E[3];
    sortedEndPoints(0, 2, E);
    if (zone5(E[0]) != 20) return false;
    if (!isOneOf(zone5(E[1]), {21, 22})) return false;
    if (!isOneOf(zone5(E[2]), {23, 24})) return false;

    if (!shortSerifTo(E[0], F0, 2)) return false;
    if (!shortSerifTo(E[1], F0, 1)) return false;
    return archToFoot(E[2], F0, 1, 4);
}

// Two forks, four ends: a top serif at F0 and a foot serif under the left
// stem at F1; the right leg ends bare.
bool twoFootSerifLeft() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone3(F0), {0, 1})) return false;
    if (!isOneOf(zone3(F1), {6, 7})) return false;
    if (!topSerifEnd(E0)) return false;
    PointXY E[3];
    sortedEndPoints(1, 3, E);
    if (zone3(E[0]) != 6) return false;
    if (!isOneOf(zone3(E[1]), {6, 7})) return false;
    if (zone3(E[2]) != 8) return false;

    if (!straightTo(E0, F0, 3)) return false;
    if (!straightTo(E[0], F1, 2)) return false;
    if (!straightTo(E[1], F1, 1)) return false;

    // The arch, from the right foot over to the upper fork.
    Stroke st;
    if (!traceShape(E[2], F0, st)) return false;
    if (!isOneOf(st.s, {1, 4, 5})) return false;
    if (g.ChordDirection != 1 || st.q != 1) return false;

    return stemFromUpperFork(1);
}

// Two forks, four ends: a top serif at F0 and a foot serif under the right
// leg at F1; the stem ends bare.
bool twoFootSerifRight() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    if (zone3(F0) != 0) return false;
    if (zone3(F1) != 8) return false;
    if (!topSerifEnd(E0)) return false;
    PointXY E[3];
    sortedEndPoints(1, 3, E);
    if (!isOneOf(zone3(E[0]), {6, 7})) return false;
    if (zone3(E[1]) != 7) return false;
    if (zone3(E[2]) != 8) return false;

    if (!straightTo(E0, F0, 3)) return false;

    // The stem, from its foot up to the upper fork: straight, or bowed to
    // the left of a chord that runs down to the left; steep.
    Stroke st;
    if (!traceShape(E[0], F0, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection == -1))) return false;
    if (st.q != 1 && st.q != 2) return false;
    if (g.ChordSlope < 2.2) return false;

    if (!straightTo(E[1], F1, 2)) return false;
    if (!straightTo(E[2], F1, 1)) return false;
    return archFromUpperFork(1);
}

// Two forks, four ends: foot serifs under both legs, no top serif.
bool footSerifs() {
    const int32_t fl = leftIsFirst(g.ForkPoints[0], g.ForkPoints[1], false) ? 0 : 1;
    const int32_t fr = fl == 0 ? 1 : 0;
    const PointXY& FL = g.ForkPoints[fl];
    const PointXY& FR = g.ForkPoints[fr];
    if (!isOneOf(zone5(FL), {20, 21})) return false;
    if (!isOneOf(zone5(FR), {23, 24})) return false;
    PointXY E[4];
    sortedEndPoints(0, 3, E);
    if (zone5(E[0]) != 20) return false;
    if (!isOneOf(zone5(E[1]), {21, 22})) return false;
    if (!isOneOf(zone5(E[2]), {22, 23})) return false;
    if (zone5(E[3]) != 24) return false;

    if (!shortSerifTo(E[0], FL, 2)) return false;
    if (!shortSerifTo(E[1], FL, 1)) return false;
    if (!shortSerifTo(E[2], FR, 2)) return false;
    if (!shortSerifTo(E[3], FR, 1)) return false;

    // The stem and the arch between the two feet: one long, flat bow.
    Stroke st;
    if (!forkTraceShape(fl, fr, st)) return false;
    if (st.s != 1 || (st.q != 2 && st.q != 3)) return false;
    if (g.ChordSlope > 0.3) return false;
    return g.TraceCount >= 10 * g.Unit;
}

// Three forks, five ends: a top serif at F0 and foot serifs under both legs.
bool fullSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone3(F0), {0, 1})) return false;
    const int32_t fl = leftIsFirst(g.ForkPoints[1], g.ForkPoints[2], false) ? 1 : 2;
    const int32_t fr = fl == 1 ? 2 : 1;
    const PointXY& FL = g.ForkPoints[fl];
    const PointXY& FR = g.ForkPoints[fr];
    if (zone3(FL) != 6 || zone3(FR) != 8) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (!topSerifEnd(E0)) return false;
    PointXY E[4];
    sortedEndPoints(1, 4, E);
    if (zone3(E[0]) != 6) return false;
    if (!isOneOf(zone3(E[1]), {6, 7})) return false;
    if (!isOneOf(zone3(E[2]), {7, 8})) return false;
    if (E[3].x < g.BoxRight - 1 || E[3].y < g.BoxBottom - g.UnitHeight) return false;

    if (!straightTo(E0, F0, 3)) return false;
    if (!straightTo(E[0], FL, 2)) return false;
    if (!straightTo(E[1], FL, 1)) return false;
    if (!straightTo(E[2], FR, 2)) return false;
    if (!straightTo(E[3], FR, 1)) return false;
    if (!stemFromUpperFork(fl)) return false;
    return archFromUpperFork(fr);
}

}  // namespace

int32_t recogniseN() {
    // Rows split into three or more runs low down belong to other letters.
    if (fewBusyLowerRowsTest() != 1) return 0;

    if (g.HoleCount == 1) {
        if (g.ForkCount != 3 || g.EndCount != 3) return 0;
        return loopedArch() ? Accepted : 0;
    }
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 0:
        if (g.EndCount != 2) return 0;
        accepted = plainArch();
        break;
    case 1:
        if (g.EndCount != 3) return 0;
        accepted = topSerif() || rightFoot() || leftFoot();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = twoFootSerifLeft() || twoFootSerifRight() || footSerifs();
        break;
    case 3:
        if (g.EndCount != 5) return 0;
        accepted = fullSerif();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
