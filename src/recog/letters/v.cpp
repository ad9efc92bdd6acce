// The v (small or capital): two arms from the top left and the top right
// that meet at a point at the bottom middle. Bare, the skeleton is one open
// stroke; a serif at the top of an arm adds a fork and an end, and a short
// spur under the point adds another.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// At least two middle columns start below the top third: the notch
// between the arms.
bool notchBetweenArms() {
    const int32_t H = g.ImageHeight;
    const int32_t i0 = g.ImageWidth / 3;
    const int32_t i1 = (2 * g.ImageWidth) / 3;
    if (i0 >= i1) return false;
    int32_t deep = 0;
    for (int32_t i = i0; i <= i1 - 1; ++i)
        if (g.TopMargin[i] > H / 3) ++deep;
    return deep >= 2;
}

// The two ends of the open stroke, left and right; on equal x, E1 is the
// left one.
struct Arms {
    PointXY left;
    PointXY right;
};

Arms openArms() {
    const bool e0Left = leftIsFirst(g.EndPoints[0], g.EndPoints[1], false);
    return e0Left ? Arms{g.EndPoints[0], g.EndPoints[1]} : Arms{g.EndPoints[1], g.EndPoints[0]};
}

// The stroke from the left end over the point to the right end: one bow,
// the right end not left of the left one, and a nearly level chord.
bool bowBetweenEnds(const Arms& a, std::initializer_list<int32_t> codes, double maxSlope) {
    Stroke st;
    if (!traceShape(a.left, a.right, st)) return false;
    if (!isOneOf(st.s, codes)) return false;
    if (st.q != 2 && st.q != 3) return false;
    return g.ChordSlope <= maxSlope;
}

// Both ends in the upper third.
bool endsInUpperThird(const Arms& a) {
    const int32_t third = g.BoxTop + g.BoxHeight / 3;
    return a.left.y <= third && a.right.y <= third;
}

// No fork: both ends in the top row of cells, the path leaving the left end
// downward to the right.
bool vOpenArmsA() {
    const Arms a = openArms();
    if (g.EndPoints[0].y > g.BoxTop) return false;
    if (!endsInUpperThird(a)) return false;
    if (!isOneOf(zone5(a.left), {0, 1})) return false;
    if (!isOneOf(zone5(a.right), {3, 4})) return false;

    if (!bowBetweenEnds(a, {2}, 0.3)) return false;
    if (quadrantFromStart(g.Unit) != 3) return false;
    // A quarter of the path back from the right end lies below it.
    return isOneOf(quadrantFromEnd(g.TraceCount / 4), {3, 4});
}

// No fork: both ends within a unit of the top, in the corner cells; the
// path turns back left at the start and down at the end.
bool vOpenArmsB() {
    const Arms a = openArms();
    if (g.EndPoints[0].y > g.BoxTop) return false;
    if (a.left.y > g.BoxTop + g.UnitHeight || a.right.y > g.BoxTop + g.UnitHeight) return false;
    if (zone3(a.left) != 0 || zone3(a.right) != 2) return false;

    if (!bowBetweenEnds(a, {15, 2}, 0.3)) return false;
    if (quadrantFromStart(g.Unit) != 4) return false;
    return quadrantFromEnd(g.Unit) == 3;
}

// No fork: the right end on the right edge of the box.
bool vOpenArmsC() {
    const Arms a = openArms();
    if (g.EndPoints[0].y > g.BoxTop) return false;
    if (!endsInUpperThird(a)) return false;
    if (a.right.x < g.BoxRight) return false;
    if (zone3(a.left) != 0) return false;

    if (!bowBetweenEnds(a, {2}, 0.6)) return false;
    if (quadrantFromStart(g.Unit) != 4) return false;
    return quadrantFromEnd(2 * g.Unit) == 4;
}

// No fork: the left end on the left edge of the box.
bool vOpenArmsD() {
    const Arms a = openArms();
    if (g.EndPoints[0].y > g.BoxTop) return false;
    if (!endsInUpperThird(a)) return false;
    if (a.left.x > g.BoxLeft) return false;
    if (zone3(a.left) != 0) return false;
    if (!isOneOf(zone5(a.right), {2, 3})) return false;

    if (!bowBetweenEnds(a, {2}, 0.6)) return false;
    return quadrantFromStart(g.Unit) == 3;
}

// One fork: a serif at the top of the left arm.
bool vLeftSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    PointXY S[3];
    sortedEndPoints(0, 2, S);
    if (zone3(F0) != 0) return false;
    if (zone4(S[0]) != 0) return false;
    if (!isOneOf(zone4(S[1]), {1, 2})) return false;
    if (!isOneOf(zone4(S[2]), {2, 3})) return false;

    if (!traceFits(S[0], F0, {0}, {3})) return false;
    if (!traceFits(S[1], F0, {0}, {4})) return false;

    // Both arms, from the right arm's top over the point up to the fork.
    Stroke st;
    if (!traceShape(S[2], F0, st)) return false;
    if (st.s != 2 || g.ChordDirection != -1 || st.q != 4) return false;
    return g.ChordSlope <= 0.6;
}

// One fork: a serif at the top of the right arm.
bool vRightSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    PointXY S[3];
    sortedEndPoints(0, 2, S);
    if (zone3(F0) != 2) return false;
    if (zone4(S[0]) != 0 || S[0].x > g.BoxLeft) return false;
    if (zone4(S[1]) != 1) return false;
    if (zone4(S[2]) != 3) return false;

    // Both arms, from the left arm's top over the point up to the fork.
    Stroke st;
    if (!traceShape(S[0], F0, st)) return false;
    if (st.s != 2 || g.ChordSlope > 0.3) return false;
    if (quadrantFromStart(g.Unit) != 3) return false;
    if (quadrantFromEnd(g.Unit) < 3) return false;

    if (!traceFits(S[1], F0, {0}, {3})) return false;

    // The serif's right end: straight, the fork left of and below it.
    if (!traceShape(S[2], F0, st)) return false;
    if (st.s != 0) return false;
    return st.q == 4;
}

// One fork low in the middle: the two arms meet there and a short stem runs
// on below it.
bool vLowFork() {
    const PointXY& F0 = g.ForkPoints[0];
    PointXY S[2];
    sortedEndPoints(0, 1, S);
    const PointXY& E2 = g.EndPoints[2];
    if (!isOneOf(zone5(F0), {16, 17})) return false;
    if (!isOneOf(zone5(S[0]), {0, 1, 2})) return false;
    if (!isOneOf(zone5(S[1]), {2, 3, 4})) return false;
    if (!isOneOf(zone5(E2), {21, 22})) return false;

    Stroke st;
    if (!traceShape(S[0], F0, st)) return false;
    if ((st.s != 0 && st.s != 2) || st.q != 3) return false;
    const int32_t leftArm = g.TraceCount;

    if (!traceShape(S[1], F0, st)) return false;
    if ((st.s != 0 && st.s != 2) || st.q != 4) return false;
    const int32_t rightArm = g.TraceCount;

    // The stem below the fork: straight, steep, and short against each arm.
    if (!traceShape(E2, F0, st)) return false;
    if (st.s != 0 || st.q > 2) return false;
    if (g.ChordSlope < 1.8) return false;
    return (3 * leftArm) / 5 >= g.TraceCount && (3 * rightArm) / 5 >= g.TraceCount;
}

// The two serifed arm tops, S0..S3 from the left, meet the forks LF and RF.
bool serifedArmTops(const PointXY* S, const PointXY& LF, const PointXY& RF) {
    if (!traceFits(S[0], LF, {0}, {3})) return false;
    if (!traceFits(S[1], LF, {0}, {4})) return false;
    if (!traceFits(S[2], RF, {0}, {3})) return false;
    return traceFits(S[3], RF, {0}, {4});
}

// Two forks: serifs at the tops of both arms.
bool vTwoSerifs() {
    const int32_t lf = leftIsFirst(g.ForkPoints[0], g.ForkPoints[1], false) ? 0 : 1;
    const int32_t rf = lf == 0 ? 1 : 0;
    const PointXY& LF = g.ForkPoints[lf];
    const PointXY& RF = g.ForkPoints[rf];
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone3(LF) != 0 || zone3(RF) != 2) return false;
    if (zone4(S[0]) != 0 || zone4(S[1]) != 1 || zone4(S[2]) != 2 || zone4(S[3]) != 3) return false;

    if (!serifedArmTops(S, LF, RF)) return false;

    // Both arms, from fork to fork over the point.
    Stroke st;
    if (!forkTraceShape(lf, rf, st)) return false;
    if (st.s != 2 || (st.q != 2 && st.q != 3)) return false;
    return g.ChordSlope <= 0.3;
}

// Three forks: serifs at the tops of both arms and a spur under the point.
bool vTwoSerifsSpur() {
    const int32_t lf = leftIsFirst(g.ForkPoints[0], g.ForkPoints[1], false) ? 0 : 1;
    const int32_t rf = lf == 0 ? 1 : 0;
    const PointXY& LF = g.ForkPoints[lf];
    const PointXY& RF = g.ForkPoints[rf];
    const PointXY& F2 = g.ForkPoints[2];
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    const PointXY& E4 = g.EndPoints[4];
    if (zone3(LF) != 0 || zone3(RF) != 2 || zone3(F2) != 7) return false;
    if (S[0].x > g.BoxLeft || zone5(S[0]) != 0) return false;
    if (!isOneOf(zone5(S[1]), {1, 2})) return false;
    if (!isOneOf(zone5(S[2]), {2, 3})) return false;
    if (zone5(S[3]) != 4 || S[3].x < g.BoxRight) return false;
    if (zone5(E4) != 22 || E4.y < g.BoxBottom) return false;

    if (!serifedArmTops(S, LF, RF)) return false;

    // The spur, from its end up to the point's fork: straight and steep.
    Stroke st;
    if (!traceShape(E4, F2, st)) return false;
    if (st.s != 0 || st.q > 2) return false;
    if (g.ChordSlope < 1.8) return false;

    // Each arm from its serif's fork down to the point.
    if (!forkTraceFits(lf, 2, {0}, {3})) return false;
    if (!forkTraceShape(rf, 2, st)) return false;
    if (st.s != 0) return false;
    return st.q == 4;
}

}  // namespace

int32_t recogniseV() {
    if (g.HoleCount != 0) return 0;
    if (!notchBetweenArms()) return 0;
    // The last row does not end in the left two fifths. (An image without
    // rows has no last row; the vote never runs on one.)
    if (g.ImageHeight < 1) return 0;
    if (g.RightMargin[g.ImageHeight - 1] > (3 * g.ImageWidth) / 5) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 0:
        if (g.EndCount != 2) return 0;
        if (fewBusyRowsTest() != 1 || rightSideOpenTest() != 1) return 0;
        accepted = vOpenArmsA() || vOpenArmsB() || vOpenArmsC() || vOpenArmsD();
        break;
    case 1:
        if (g.EndCount != 3 || straightSideTest() == 1) return 0;
        accepted = vLeftSerif() || vRightSerif() || vLowFork();
        break;
    case 2:
        if (g.EndCount != 4 || straightSideTest() == 1) return 0;
        accepted = vTwoSerifs();
        break;
    case 3:
        if (g.EndCount != 5 || straightSideTest() == 1) return 0;
        accepted = vTwoSerifsSpur();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
