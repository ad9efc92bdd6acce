// The G: an open bow like a C whose lower end turns back into a short bar,
// with or without a spur below the bar. The skeleton has no hole; the bar
// and the spur add forks.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

bool capitalGBow();
bool capitalGBar();
bool capitalGBarAndSpur();

namespace {

constexpr int32_t Accepted = 2;

}  // namespace

// No fork, two ends: the bow alone, from its upper end at the top right
// round to its lower end on the right.
bool capitalGBow() {
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];

    if (!isOneOf(zone5(E0), {3, 4, 9})) return false;
    if (!isOneOf(zone5(E1), {12, 13, 14, 18, 19})) return false;

    Stroke st;
    if (!traceShape(E0, E1, st)) return false;
    if (!isOneOf(st.s, {2, 3, 10, 15})) return false;
    if (st.q < 3) return false;  // the lower end lies below the upper one
    if (quadrantFromStart(g.Unit) == 3) return false;
    if (quadrantFromEnd(g.Unit - 1) == 1) return false;

    // A long path on a short chord: the upper end must lie at least 4 rows
    // nearer the top than the lower end lies to the bottom.
    if (st.s == 15 && E0.y - g.BoxTop > g.BoxBottom - E1.y - 4) return false;
    return openSideBalanceTest() == 0;
}

// One fork, three ends: the bow runs from E0 to the fork in the middle of
// the bar, whose ends are E1 and E2.
bool capitalGBar() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight bar = endsLeftRight(1, 2);

    if (!isOneOf(zone5(F0), {13, 14, 18, 19})) return false;
    if (!isOneOf(zone5(E0), {3, 4, 8, 9})) return false;
    if (!isOneOf(zone5(end(bar.left)), {12, 13})) return false;
    if (zone5(end(bar.right)) != 14) return false;

    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (st.s != 10 || st.q < 3) return false;
    if (quadrantFromStart(g.Unit) == 3) return false;
    if (quadrantFromEnd(g.Unit - 1) < 3) return false;

    if (!straightTo(end(bar.left), F0, 3)) return false;
    return straightTo(end(bar.right), F0, 4);
}

// Two forks, four ends: the bar's fork F0 with ends E1 and E2, and below it
// the spur's fork F1 at the bottom right, where the bow from E0 ends and the
// spur runs down to E3.
bool capitalGBarAndSpur() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E3 = g.EndPoints[3];
    const LeftRight bar = endsLeftRight(1, 2);

    if (!isOneOf(zone5(F0), {13, 14, 18, 19})) return false;
    if (!isOneOf(zone5(F1), {23, 24})) return false;
    if (!isOneOf(zone5(E0), {3, 4, 8, 9})) return false;
    if (!isOneOf(zone5(end(bar.left)), {12, 13})) return false;
    if (zone5(end(bar.right)) != 14) return false;
    if (zone5(E3) != 24) return false;

    Stroke st;
    if (!traceShape(E0, F1, st)) return false;
    if (!isOneOf(st.s, {1, 2, 10}) || st.q < 3) return false;
    if (g.ChordSlope < 2.2) return false;
    if (quadrantFromStart(g.Unit) == 3) return false;

    if (!straightTo(end(bar.left), F0, 3)) return false;
    if (!straightTo(end(bar.right), F0, 4)) return false;

    if (!traceShape(E3, F1, st)) return false;
    if (st.s != 0 || st.q > 2) return false;
    if (g.ChordSlope < 0.8) return false;

    // The stretch from the bar's fork down to the spur's fork.
    if (!forkTraceShape(0, 1, st)) return false;
    if (st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.2;
}

int32_t recogniseCapitalG() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    if (g.ForkCount == 0 && g.EndCount == 2)
        accepted = capitalGBow();
    else if (g.ForkCount == 1 && g.EndCount == 3)
        accepted = capitalGBar();
    else if (g.ForkCount == 2 && g.EndCount == 4)
        accepted = capitalGBarAndSpur();
    return accepted ? Accepted : 0;
}
