// The Y: two arms from the top corners meet in the middle of the glyph, and
// a stem runs from the meeting point straight down to the bottom. The bare
// letter has one fork and three ends; a serif on an arm's top or under the
// stem adds a fork and an end each, up to four forks and six ends.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

bool capitalYOneFork();
bool capitalYFootSerif();
bool capitalYRightSerif();
bool capitalYLeftSerifFoot();
bool capitalYTwoSerifs();
bool capitalYRightSerifFoot();
bool capitalYAllSerifs();

namespace {

constexpr int32_t Accepted = 2;

// A stroke from p to q of one of the given shapes, ending in the quadrant.
bool strokeTo(const PointXY& p, const PointXY& q, std::initializer_list<int32_t> shapes, int32_t quadrant) {
    Stroke st;
    if (!traceShape(p, q, st)) return false;
    return isOneOf(st.s, shapes) && st.q == quadrant;
}

// The stem from its foot up to the meeting point: straight or bowed one
// way, the meeting point above, and at least as steep as given.
bool stemUp(const PointXY& foot, const PointXY& meeting, std::initializer_list<int32_t> shapes, double minSlope) {
    Stroke st;
    if (!traceShape(foot, meeting, st)) return false;
    if (!isOneOf(st.s, shapes)) return false;
    if (st.q > 2) return false;
    return g.ChordSlope >= minSlope;
}

}  // namespace

// One fork: F0 the meeting point, E0 and E1 (taken left to right) the tops
// of the left and the right arm, and E2 the foot of the stem.
bool capitalYOneFork() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E2 = g.EndPoints[2];

    if (!isOneOf(zone5(F0), {11, 12})) return false;
    if (E0.y > g.BoxTop) return false;
    const ByX e = endsByX(0, 1);
    if (!isOneOf(zone5(end(e.at[0])), {0, 1})) return false;
    if (zone5(end(e.at[1])) != 4) return false;
    if (!isOneOf(zone5(E2), {21, 22, 23})) return false;
    if (E2.y < g.BoxBottom) return false;

    // The left arm runs down to the right, the right arm down to the left.
    Stroke st;
    if (!traceShape(end(e.at[0]), F0, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || g.ChordDirection != 1 || st.q != 3) return false;
    if (!traceShape(end(e.at[1]), F0, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || g.ChordDirection != -1 || st.q != 4) return false;
    return stemUp(E2, F0, {0, 2}, 2.4);
}

// Two forks: F0 the meeting point, F1 the fork of a foot serif whose ends
// are E2 and E3.
bool capitalYFootSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight foot = endsLeftRight(2, 3);

    if (!isOneOf(zone5(F0), {11, 12})) return false;
    if (!isOneOf(zone5(F1), {21, 22})) return false;
    if (E0.y > g.BoxTop + 2) return false;
    const ByX e = endsByX(0, 1);
    if (!isOneOf(zone5(end(e.at[0])), {0, 1})) return false;
    if (!isOneOf(zone5(end(e.at[1])), {3, 4})) return false;
    if (!isOneOf(zone5(end(foot.left)), {20, 21})) return false;
    if (zone5(end(foot.right)) != 23) return false;

    if (!strokeTo(end(e.at[0]), F0, {0, 1, 2}, 3)) return false;
    if (!strokeTo(end(e.at[1]), F0, {0, 1, 2}, 4)) return false;
    if (!straightTo(end(foot.left), F1, 2)) return false;
    if (!straightTo(end(foot.right), F1, 1)) return false;
    return steepForkDown(0, 1, 2.2);
}

// Two forks: F0 the fork of a serif on the right arm's top, F1 the meeting
// point, E3 the foot.
bool capitalYRightSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E3 = g.EndPoints[3];

    if (!isOneOf(zone5(F0), {3, 4})) return false;
    if (!isOneOf(zone5(F1), {11, 12})) return false;
    const ByX e = endsByX(0, 2);
    if (!isOneOf(zone5(end(e.at[0])), {0, 1})) return false;
    if (zone5(end(e.at[1])) != 3) return false;
    if (zone5(end(e.at[2])) != 4) return false;
    if (!isOneOf(zone5(E3), {21, 22, 23})) return false;

    if (!strokeTo(end(e.at[0]), F1, {0, 2}, 3)) return false;
    if (!straightTo(end(e.at[1]), F0, 3)) return false;
    if (!straightTo(end(e.at[2]), F0, 4)) return false;
    if (!stemUp(E3, F1, {0, 2}, 1.2)) return false;
    return straightForkTo(0, 1, 4);
}

// Three forks: F0 the fork of a serif on the left arm's top, F1 the meeting
// point, F2 the fork of a foot serif whose ends are E3 and E4.
bool capitalYLeftSerifFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight foot = endsLeftRight(3, 4);

    if (!isOneOf(zone5(F0), {0, 1})) return false;
    if (zone5(F1) != 12) return false;
    if (zone5(F2) != 22) return false;
    if (E0.y > g.BoxTop) return false;
    const ByX e = endsByX(0, 2);
    if (zone5(end(e.at[0])) != 0) return false;
    if (!isOneOf(zone5(end(e.at[1])), {1, 2})) return false;
    if (zone5(end(e.at[2])) != 4) return false;
    if (zone5(end(foot.left)) != 21) return false;
    if (zone5(end(foot.right)) != 23) return false;

    if (!straightTo(end(e.at[0]), F0, 3)) return false;
    if (!straightTo(end(e.at[1]), F0, 4)) return false;
    if (!straightTo(end(e.at[2]), F1, 4)) return false;
    if (!straightTo(end(foot.left), F2, 2)) return false;
    if (!straightTo(end(foot.right), F2, 1)) return false;
    if (!straightForkTo(0, 1, 3)) return false;
    return steepForkDown(1, 2, 2.2);
}

// Three forks: serifs on both arms' tops (the forks F0 and F1, ordered left
// to right), F2 the meeting point, E4 the foot.
bool capitalYTwoSerifs() {
    const LeftRight forks01 = forksLeftRight(0, 1);
    const int32_t lf = forks01.left;
    const int32_t rf = forks01.right;
    const PointXY& LF = g.ForkPoints[lf];
    const PointXY& RF = g.ForkPoints[rf];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E4 = g.EndPoints[4];

    if (!isOneOf(zone5(LF), {0, 1})) return false;
    if (!isOneOf(zone5(RF), {3, 4})) return false;
    if (zone5(F2) != 12) return false;
    if (E0.y > g.BoxTop) return false;
    const ByX e = endsByX(0, 3);
    if (zone5(end(e.at[0])) != 0) return false;
    if (!isOneOf(zone5(end(e.at[1])), {1, 2})) return false;
    if (!isOneOf(zone5(end(e.at[2])), {2, 3})) return false;
    if (zone5(end(e.at[3])) != 4) return false;
    if (!isOneOf(zone5(E4), {21, 22, 23})) return false;

    if (!straightTo(end(e.at[0]), LF, 3)) return false;
    if (!straightTo(end(e.at[1]), LF, 4)) return false;
    if (!straightTo(end(e.at[2]), RF, 3)) return false;
    if (!straightTo(end(e.at[3]), RF, 4)) return false;
    if (!stemUp(E4, F2, {0}, 2.2)) return false;
    if (!straightForkTo(lf, 2, 3)) return false;
    return straightForkTo(rf, 2, 4);
}

// Three forks: F0 the fork of a serif on the right arm's top, F1 the
// meeting point, F2 the fork of a foot serif whose ends are E3 and E4.
bool capitalYRightSerifFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight foot = endsLeftRight(3, 4);

    if (!isOneOf(zone5(F0), {3, 4})) return false;
    if (zone5(F1) != 12) return false;
    if (zone5(F2) != 22) return false;
    if (E0.y > g.BoxTop + 2) return false;
    const ByX e = endsByX(0, 2);
    if (zone5(end(e.at[0])) != 0) return false;
    if (!isOneOf(zone5(end(e.at[1])), {2, 3})) return false;
    if (zone5(end(e.at[2])) != 4) return false;
    if (zone5(end(foot.left)) != 21) return false;
    if (zone5(end(foot.right)) != 23) return false;

    if (!strokeTo(end(e.at[0]), F1, {0, 1}, 3)) return false;
    if (!straightTo(end(e.at[1]), F0, 3)) return false;
    if (!straightTo(end(e.at[2]), F0, 4)) return false;
    if (!straightTo(end(foot.left), F2, 2)) return false;
    if (!straightTo(end(foot.right), F2, 1)) return false;
    if (!straightForkTo(0, 1, 4)) return false;
    return steepForkDown(1, 2, 2.2);
}

// Four forks: serifs on both arms' tops and under the stem. The two upper
// forks are ordered by the fork sort (so on equal x the first in scan order
// is the left one), F2 is the meeting point, F3 the foot serif's fork.
bool capitalYAllSerifs() {
    sortForkPointsByX(0, 1);
    const int32_t lf = g.SortedIndex[0];
    const int32_t rf = g.SortedIndex[1];
    const PointXY& LF = g.ForkPoints[lf];
    const PointXY& RF = g.ForkPoints[rf];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& F3 = g.ForkPoints[3];
    const LeftRight foot = endsLeftRight(4, 5);

    if (!isOneOf(zone5(LF), {0, 1})) return false;
    if (!isOneOf(zone5(RF), {3, 4})) return false;
    if (zone5(F2) != 12) return false;
    if (zone5(F3) != 22) return false;
    const ByX e = endsByX(0, 3);
    if (zone5(end(e.at[0])) != 0) return false;
    if (!isOneOf(zone5(end(e.at[1])), {1, 2})) return false;
    if (!isOneOf(zone5(end(e.at[2])), {2, 3})) return false;
    if (zone5(end(e.at[3])) != 4) return false;
    if (zone5(end(foot.left)) != 21) return false;
    if (zone5(end(foot.right)) != 23) return false;

    if (!straightTo(end(e.at[0]), LF, 3)) return false;
    if (!straightTo(end(e.at[1]), LF, 4)) return false;
    if (!straightTo(end(e.at[2]), RF, 3)) return false;
    if (!straightTo(end(e.at[3]), RF, 4)) return false;
    if (!straightTo(end(foot.left), F3, 2)) return false;
    if (!straightTo(end(foot.right), F3, 1)) return false;
    if (!straightForkTo(lf, 2, 3)) return false;
    if (!straightForkTo(rf, 2, 4)) return false;
    return steepForkDown(2, 3, 2.2);
}

int32_t recogniseCapitalY() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 1:
        if (g.EndCount != 3) return 0;
        accepted = capitalYOneFork();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = capitalYFootSerif() || capitalYRightSerif();
        break;
    case 3:
        if (g.EndCount != 5) return 0;
        accepted = capitalYLeftSerifFoot() || capitalYTwoSerifs() || capitalYRightSerifFoot();
        break;
    case 4:
        if (g.EndCount != 6) return 0;
        accepted = capitalYAllSerifs();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
