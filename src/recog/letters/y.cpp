// The y: a short left arm that meets a long right arm in the middle of the
// glyph; the right arm runs on as the tail down to the lower left. One fork
// where the arms meet, and one more for each arm with a serif on its top.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// One fork where the arms meet; the tops of the two arms and the tail's
// end.
bool yOneFork() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    if (!isOneOf(zone3(F0), {4, 7})) return false;  // centre or bottom middle
    if (E0.y > g.BoxTop + 1) return false;  // the topmost end on the first two skeleton rows
    sortEndPointsByX(0, 1);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    if (!isOneOf(zone5(S0), {0, 1, 2})) return false;
    if (!isOneOf(zone5(S1), {3, 4})) return false;
    if (!isOneOf(zone5(E2), {20, 21, 22})) return false;

    // The left arm down to the fork: straight, or bowed without running
    // left.
    Stroke st;
    if (!traceShape(S0, F0, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection != -1))) return false;
    if (st.q != 3) return false;
    // The right arm down to the fork, running left.
    if (!traceShape(S1, F0, st)) return false;
    if (!isOneOf(st.s, {0, 2})) return false;
    if (g.ChordDirection != -1) return false;
    if (st.q != 4) return false;
    // The tail up to the fork.
    if (!traceShape(E2, F0, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection == -1))) return false;
    return st.q == 2;
}

// Two forks: F0 under a serif on the left arm's top, F1 where the arms
// meet; the serif's two ends, the right arm's top and the tail's end.
bool yLeftSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E3 = g.EndPoints[3];
    if (zone3(F0) != 0) return false;
    if (zone3(F1) != 4) return false;
    if (E0.y > g.BoxTop) return false;
    sortEndPointsByX(0, 2);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[2]];
    if (zone5(S0) != 0) return false;
    if (!isOneOf(zone5(S1), {1, 2})) return false;
    if (!isOneOf(zone5(S2), {3, 4})) return false;

    if (!traceFits(S0, F0, {0}, {3})) return false;
    if (!traceFits(S1, F0, {0}, {4})) return false;
    if (!traceFits(S2, F1, {0, 2}, {4}) || g.ChordDirection != -1) return false;
    if (!traceFits(E3, F1, {0, 2}, {2}) || g.ChordDirection != -1) return false;
    // The left arm from the serif down to where the arms meet.
    return forkTraceFits(0, 1, {0}, {3});
}

// Two forks: F0 under a serif on the right arm's top, F1 where the arms
// meet; the left arm's top, the serif's two ends and the tail's end.
bool yRightSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E3 = g.EndPoints[3];
    if (zone3(F0) != 2) return false;
    if (zone3(F1) != 4) return false;
    if (E0.y > g.BoxTop) return false;
    // Sorted here, whatever an earlier rule left in SortedIndex.
    sortEndPointsByX(0, 2);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[2]];
    if (!isOneOf(zone5(S0), {0, 1})) return false;
    if (!isOneOf(zone5(S1), {2, 3})) return false;
    if (zone5(S2) != 4) return false;

    if (!traceFits(S0, F1, {0, 2}, {3}) || g.ChordDirection < 0) return false;
    if (!traceFits(S1, F0, {0}, {3})) return false;
    if (!traceFits(S2, F0, {0}, {4})) return false;
    if (!traceFits(E3, F1, {0, 2}, {2}) || g.ChordDirection != -1) return false;
    // The right arm from the serif down to where the arms meet.
    return forkTraceFits(0, 1, {0}, {4});
}

// Three forks: LF and RF under the serifs of the left and the right arm,
// F2 where the arms meet; four serif ends along the top and the tail's end.
bool yTwoSerifs() {
    const LeftRight forks = forksLeftRight(0, 1);
    const int32_t lf = forks.left;
    const int32_t rf = forks.right;
    const PointXY& LF = g.ForkPoints[lf];
    const PointXY& RF = g.ForkPoints[rf];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E4 = g.EndPoints[4];
    if (!isOneOf(zone5(LF), {0, 1})) return false;
    if (!isOneOf(zone5(RF), {3, 4})) return false;
    if (!isOneOf(zone5(F2), {12, 17})) return false;
    if (E0.y > g.BoxTop) return false;
    sortEndPointsByX(0, 3);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[2]];
    const PointXY S3 = g.EndPoints[g.SortedIndex[3]];
    if (zone5(S0) != 0) return false;
    if (!isOneOf(zone5(S1), {1, 2})) return false;
    if (!isOneOf(zone5(S2), {2, 3})) return false;
    if (zone5(S3) != 4) return false;
    if (!isOneOf(zone5(E4), {20, 21})) return false;

    if (!traceFits(S0, LF, {0}, {3})) return false;
    if (!traceFits(S1, LF, {0}, {4})) return false;
    if (!traceFits(S2, RF, {0}, {3})) return false;
    if (!traceFits(S3, RF, {0}, {4})) return false;
    if (!traceFits(E4, F2, {0, 2}, {2})) return false;
    if (!forkTraceFits(lf, 2, {0}, {3})) return false;
    return forkTraceFits(rf, 2, {0}, {4});
}

}  // namespace

int32_t recogniseY() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 1:
        if (g.EndCount != 3) return 0;
        accepted = yOneFork();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = yLeftSerif() || yRightSerif();
        break;
    case 3:
        if (g.EndCount != 5) return 0;
        accepted = yTwoSerifs();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
