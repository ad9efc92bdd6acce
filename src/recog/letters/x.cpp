// The x (small or capital): two strokes that cross in the middle. The
// crossing thins to two forks close together, so a plain x has two forks and
// four arm ends; every serif at an arm's end adds a fork and an end, and
// each layout of two to six forks has its rules. Every rule places each fork
// and end in the box, traces every arm from its end to its fork, and traces
// the skeleton between the forks that must be joined.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

// 1 when more than one column of the left two fifths is ink nearly from top
// to bottom: the stem of a k, not an x.
int32_t xLeftStemTest();

namespace {

constexpr int32_t Accepted = 2;

const PointXY& F(int32_t i) { return g.ForkPoints[i]; }

// An arm from its end to fork `fork`: one of the shape codes, the fork in
// quadrant q. Its length is then TraceCount.
bool arm(const PointXY& end, int32_t fork, std::initializer_list<int32_t> codes, int32_t q) {
    return traceFits(end, F(fork), codes, {q});
}

// Two forks, four arms: the plain cross.
bool xPlainCross() {
    if (!isOneOf(zone3(F(0)), {1, 4})) return false;
    if (!isOneOf(zone3(F(1)), {4, 5})) return false;
    if (g.EndPoints[0].y > g.BoxTop) return false;
    if (g.EndPoints[3].y < g.BoxBottom) return false;
    const LeftRight upper = endsLeftRight(0, 1);
    if (!isOneOf(zone4(g.EndPoints[upper.left]), {0, 1})) return false;
    if (!isOneOf(zone4(g.EndPoints[upper.right]), {2, 3})) return false;
    const LeftRight lower = endsLeftRight(2, 3);
    if (!isOneOf(zone4(g.EndPoints[lower.left]), {12, 13})) return false;
    if (!isOneOf(zone4(g.EndPoints[lower.right]), {14, 15})) return false;

    // Each arm from its end to the fork where its walk stops.
    Stroke st;
    if (!walkTraceShape(upper.left, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || st.q != 3) return false;
    if (!walkTraceShape(upper.right, st)) return false;
    if (!isOneOf(st.s, {0, 2}) || st.q != 4) return false;
    if (!walkTraceShape(lower.left, st)) return false;
    if (!isOneOf(st.s, {0, 1}) || st.q != 2) return false;
    if (!walkTraceShape(lower.right, st)) return false;
    if (!isOneOf(st.s, {0, 1}) || g.ChordDirection == -1) return false;
    return st.q == 1 || st.q == 2;
}

// Three forks: a serif on the upper left arm (F0), the crossing F1, F2.
bool xThreeForksA() {
    if (!isOneOf(zone5(F(0)), {0, 1})) return false;
    if (!isOneOf(zone5(F(1)), {7, 12})) return false;
    if (zone5(F(2)) != 12) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone4(T[1]), {1, 2})) return false;
    if (!isOneOf(zone5(T[2]), {3, 4})) return false;
    const LeftRight bottom = endsLeftRight(3, 4);
    const PointXY& BL = g.EndPoints[bottom.left];
    const PointXY& BR = g.EndPoints[bottom.right];
    if (!isOneOf(zone5(BL), {20, 21})) return false;
    if (!isOneOf(zone4(BR), {14, 15})) return false;

    if (!arm(T[0], 0, {0}, 3)) return false;
    if (!arm(T[1], 0, {0}, 4)) return false;
    if (!arm(T[2], 1, {0, 2}, 4)) return false;
    if (!arm(BL, 2, {0, 1}, 2)) return false;
    if (!arm(BR, 2, {0, 1}, 1) || g.ChordDirection == -1) return false;
    return straightForkTo(0, 1, 3);
}

// Three forks: the crossing F0, F1 and a serif on the lower left arm (F2).
bool xThreeForksB() {
    if (zone3(F(0)) != 4 || zone3(F(1)) != 4) return false;
    if (!isOneOf(zone5(F(2)), {20, 21})) return false;
    PointXY T[2];
    sortedEndPoints(0, 1, T);
    PointXY B[3];
    sortedEndPoints(2, 4, B);
    if (!isOneOf(zone5(T[0]), {0, 2})) return false;
    if (!isOneOf(zone5(T[1]), {3, 4})) return false;
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone3(B[1]), {6, 7})) return false;
    if (zone5(B[2]) != 24) return false;

    if (!arm(T[0], 0, {0, 2}, 3)) return false;
    if (!arm(T[1], 0, {0, 2}, 4)) return false;
    if (!arm(B[0], 2, {0}, 2)) return false;
    if (!arm(B[1], 2, {0}, 1)) return false;
    if (!arm(B[2], 1, {0}, 1)) return false;
    return straightForkTo(1, 2, 4);
}

// Three forks: a serif on the upper right arm (F0), the crossing F1, F2;
// the upper left arm is long against the serif's two ends.
bool xThreeForksC() {
    if (zone3(F(0)) != 2 || zone3(F(1)) != 4 || zone3(F(2)) != 4) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[2];
    sortedEndPoints(3, 4, B);
    if (zone5(T[0]) != 0 || zone5(T[1]) != 3 || zone5(T[2]) != 4) return false;
    if (zone5(B[0]) != 20 || zone5(B[1]) != 24) return false;

    if (!arm(T[0], 1, {0}, 3)) return false;
    const int32_t a = g.TraceCount;
    if (!arm(T[1], 0, {0}, 3)) return false;
    const int32_t b = g.TraceCount;
    if (a < 2 * b) return false;
    if (!arm(T[2], 0, {0}, 4)) return false;
    if (a < 2 * g.TraceCount) return false;
    if (!arm(B[0], 2, {0}, 2) || g.TraceCount < 2 * b) return false;
    if (!arm(B[1], 2, {0}, 1) || g.TraceCount < 2 * b) return false;
    return straightForkTo(0, 1, 4);
}

// Three forks: the upper arms meet at F0, the lower left arm at F1, and a
// serif on the lower right arm at F2, its ends no longer than the upper
// right arm.
bool xThreeForksD() {
    if (!isOneOf(zone5(F(0)), {6, 7, 11, 12})) return false;
    if (!isOneOf(zone5(F(1)), {11, 12, 16})) return false;
    if (!isOneOf(zone5(F(2)), {23, 24})) return false;
    PointXY T[2];
    sortedEndPoints(0, 1, T);
    PointXY B[3];
    sortedEndPoints(2, 4, B);
    if (!isOneOf(zone5(T[0]), {0, 1, 2})) return false;
    if (!isOneOf(zone5(T[1]), {2, 3, 4})) return false;
    if (!isOneOf(zone5(B[0]), {20, 21})) return false;
    if (!isOneOf(zone5(B[1]), {22, 23})) return false;
    if (zone5(B[2]) != 24) return false;

    const int32_t twoUnits = 2 * g.Unit;
    if (!arm(T[0], 0, {0, 2}, 3) || g.TraceCount < twoUnits) return false;
    if (!arm(T[1], 0, {0, 2}, 4)) return false;
    const int32_t b = g.TraceCount;
    if (b < twoUnits) return false;
    if (!arm(B[0], 1, {0}, 2) || g.TraceCount < twoUnits) return false;
    if (!arm(B[1], 2, {0}, 2) || g.TraceCount > b) return false;
    if (!arm(B[2], 2, {0}, 1) || g.TraceCount > b) return false;
    return straightForkTo(1, 2, 3);
}

// Four forks: serifs on the upper left arm (F0) and the lower right arm
// (F3), the crossing F1, F2.
bool xFourForksA() {
    if (zone5(F(0)) != 1) return false;
    if (!isOneOf(zone5(F(1)), {7, 12})) return false;
    if (zone5(F(2)) != 12 || zone5(F(3)) != 23) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[3];
    sortedEndPoints(3, 5, B);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone4(T[1]), {1, 2})) return false;
    if (zone5(T[2]) != 4) return false;
    if (zone5(B[0]) != 20 || zone4(B[1]) != 14 || zone5(B[2]) != 24) return false;

    if (!arm(T[0], 0, {0}, 3)) return false;
    if (!arm(T[1], 0, {0}, 4)) return false;
    if (!arm(T[2], 1, {0}, 4)) return false;
    if (!arm(B[0], 2, {0}, 2)) return false;
    if (!arm(B[1], 3, {0}, 2)) return false;
    if (!arm(B[2], 3, {0}, 1)) return false;
    if (!straightForkTo(0, 1, 3)) return false;
    return straightForkTo(2, 3, 3);
}

// Four forks: serifs on the upper left arm (F0) and the lower left arm
// (F3), the crossing F1, F2.
bool xFourForksB() {
    if (!isOneOf(zone5(F(0)), {0, 1})) return false;
    if (!isOneOf(zone5(F(1)), {7, 12})) return false;
    if (zone5(F(2)) != 12) return false;
    if (!isOneOf(zone5(F(3)), {20, 21})) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[3];
    sortedEndPoints(3, 5, B);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone5(T[1]), {1, 2})) return false;
    if (!isOneOf(zone5(T[2]), {3, 4})) return false;
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone5(B[1]), {21, 22})) return false;
    if (zone5(B[2]) != 24) return false;

    if (!arm(T[0], 0, {0}, 3)) return false;
    if (!arm(T[1], 0, {0}, 4)) return false;
    if (!arm(T[2], 1, {0, 2}, 4)) return false;
    if (!arm(B[0], 3, {0}, 2)) return false;
    if (!arm(B[1], 3, {0}, 1)) return false;
    if (!arm(B[2], 2, {0}, 1)) return false;
    if (!straightForkTo(0, 1, 3)) return false;
    return straightForkTo(2, 3, 4);
}

// Four forks: serifs on the upper right arm (F0) and the lower left arm
// (F3), the crossing F1, F2; the unserifed arms are long against the
// serifs' ends.
bool xFourForksC() {
    if (!isOneOf(zone5(F(0)), {3, 4})) return false;
    if (!isOneOf(zone5(F(1)), {7, 12})) return false;
    if (zone5(F(2)) != 12) return false;
    if (!isOneOf(zone5(F(3)), {20, 21})) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[3];
    sortedEndPoints(3, 5, B);
    if (!isOneOf(zone5(T[0]), {0, 1, 2})) return false;
    if (!isOneOf(zone5(T[1]), {2, 3})) return false;
    if (zone5(T[2]) != 4) return false;
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone5(B[1]), {21, 22})) return false;
    if (zone5(B[2]) != 24) return false;

    if (!arm(T[0], 1, {0}, 3)) return false;
    const int32_t a = g.TraceCount;
    if (!arm(T[1], 0, {0}, 3)) return false;
    if (a < 2 * g.TraceCount) return false;
    if (!arm(T[2], 0, {0}, 4)) return false;
    if (a < 2 * g.TraceCount) return false;
    if (!arm(B[0], 3, {0}, 2)) return false;
    const int32_t d = g.TraceCount;
    if (!arm(B[1], 3, {0}, 1)) return false;
    const int32_t e = g.TraceCount;
    if (!arm(B[2], 2, {0}, 1)) return false;
    const int32_t f = g.TraceCount;
    if (f < 2 * d || f < 2 * e) return false;
    if (!straightForkTo(0, 1, 4)) return false;
    return straightForkTo(2, 3, 4);
}

// Four forks: the upper arms meet at F0 above F1, serifs on both lower
// arms (F2, F3); the upper arms of like length, each twice as long as the
// serif ends below it.
bool xFourForksD() {
    if (!isOneOf(zone5(F(0)), {6, 7, 12})) return false;
    if (!isOneOf(zone5(F(1)), {12, 17})) return false;
    const LeftRight bottomForks = forksLeftRight(2, 3);
    if (!isOneOf(zone5(F(bottomForks.left)), {20, 21})) return false;
    if (!isOneOf(zone5(F(bottomForks.right)), {23, 24})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& L = g.EndPoints[top.left];
    const PointXY& R = g.EndPoints[top.right];
    if (!isOneOf(zone5(L), {0, 1, 2})) return false;
    if (!isOneOf(zone5(R), {2, 3, 4})) return false;
    PointXY B[4];
    sortedEndPoints(2, 5, B);
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone5(B[1]), {21, 22})) return false;
    if (!isOneOf(zone5(B[2]), {22, 23})) return false;
    if (zone5(B[3]) != 24) return false;

    if (!arm(L, 0, {0, 2}, 3)) return false;
    const int32_t a = g.TraceCount;
    if (!arm(R, 0, {0, 2}, 4)) return false;
    const int32_t b = g.TraceCount;
    const int32_t diff = a > b ? a - b : b - a;
    if (diff > a / 2) return false;
    if (!arm(B[0], bottomForks.left, {0}, 2) || a < 2 * g.TraceCount) return false;
    if (!arm(B[1], bottomForks.left, {0}, 1) || a < 2 * g.TraceCount) return false;
    if (!arm(B[2], bottomForks.right, {0}, 2) || b < 2 * g.TraceCount) return false;
    if (!arm(B[3], bottomForks.right, {0}, 1) || b < 2 * g.TraceCount) return false;
    if (!straightForkTo(1, bottomForks.left, 4)) return false;
    return straightForkTo(1, bottomForks.right, 3);
}

// Four forks: serifs on both upper arms (LF, RF), the crossing F2, F3;
// the serif ends short, the lower arms and the upper branches long against
// them.
bool xFourForksE() {
    const LeftRight top = forksLeftRight(0, 1);
    if (!isOneOf(zone5(F(top.left)), {0, 1})) return false;
    if (!isOneOf(zone5(F(top.right)), {3, 4})) return false;
    if (!isOneOf(zone5(F(2)), {7, 12})) return false;
    if (zone5(F(3)) != 12) return false;
    PointXY T[4];
    sortedEndPoints(0, 3, T);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone5(T[1]), {1, 2})) return false;
    if (!isOneOf(zone5(T[2]), {2, 3})) return false;
    if (zone5(T[3]) != 4) return false;
    const LeftRight bottom = endsLeftRight(4, 5);
    const PointXY& BL = g.EndPoints[bottom.left];
    const PointXY& BR = g.EndPoints[bottom.right];
    if (!isOneOf(zone5(BL), {20, 21, 22})) return false;
    if (!isOneOf(zone5(BR), {22, 23, 24})) return false;

    const int32_t threeUnits = 3 * g.Unit;
    if (!arm(T[0], top.left, {0}, 3)) return false;
    const int32_t a = g.TraceCount;
    if (a > threeUnits) return false;
    if (!arm(T[1], top.left, {0}, 4) || g.TraceCount > threeUnits) return false;
    if (!arm(T[2], top.right, {0}, 3) || g.TraceCount > threeUnits) return false;
    if (!arm(T[3], top.right, {0}, 4)) return false;
    const int32_t b = g.TraceCount;
    if (b > threeUnits) return false;
    if (!arm(BL, 3, {0, 1}, 2) || g.TraceCount < 2 * a) return false;
    if (!arm(BR, 3, {0, 1}, 1) || g.TraceCount < 2 * b) return false;
    if (!straightForkTo(top.left, 2, 3) || g.TraceCount < a) return false;
    return straightForkTo(top.right, 2, 4) && g.TraceCount >= b;
}

// Four forks: a serif on the upper right arm (F0), the crossing F1, F2, and
// a serif on the lower right arm (F3).
bool xFourForksF() {
    if (!isOneOf(zone5(F(0)), {3, 4})) return false;
    if (!isOneOf(zone5(F(1)), {7, 11, 12})) return false;
    if (!isOneOf(zone5(F(2)), {11, 12})) return false;
    if (!isOneOf(zone5(F(3)), {23, 24})) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[3];
    sortedEndPoints(3, 5, B);
    if (!isOneOf(zone5(T[0]), {0, 1})) return false;
    if (!isOneOf(zone5(T[1]), {2, 3})) return false;
    if (zone5(T[2]) != 4) return false;
    if (!isOneOf(zone5(B[0]), {20, 21})) return false;
    if (!isOneOf(zone5(B[1]), {22, 23})) return false;
    if (zone5(B[2]) != 24) return false;

    if (!arm(T[0], 1, {0, 2}, 3)) return false;
    if (!arm(T[1], 0, {0, 2}, 3)) return false;
    if (!arm(T[2], 0, {0}, 4)) return false;
    if (!arm(B[0], 2, {0, 1}, 2)) return false;
    if (!arm(B[1], 3, {0}, 2)) return false;
    if (!arm(B[2], 3, {0}, 1)) return false;
    if (!straightForkTo(0, 1, 4)) return false;
    return straightForkTo(2, 3, 3);
}

// Five forks: serifs on both upper arms (LF, RF), the crossing F2, F3, and
// a serif on the lower right arm (F4).
bool xFiveForksA() {
    const LeftRight top = forksLeftRight(0, 1);
    if (!isOneOf(zone5(F(top.left)), {0, 1})) return false;
    if (zone5(F(top.right)) != 3) return false;
    if (zone3(F(2)) != 4 || zone3(F(3)) != 4) return false;
    if (zone5(F(4)) != 23) return false;
    PointXY T[4];
    sortedEndPoints(0, 3, T);
    PointXY B[3];
    sortedEndPoints(4, 6, B);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone4(T[1]), {1, 2})) return false;
    if (zone4(T[2]) != 2) return false;
    if (zone5(T[3]) != 4) return false;
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone4(B[1]), {13, 14})) return false;
    if (zone5(B[2]) != 24) return false;

    if (!arm(T[0], top.left, {0}, 3)) return false;
    if (!arm(T[1], top.left, {0}, 4)) return false;
    if (!arm(T[2], top.right, {0}, 3)) return false;
    if (!arm(T[3], top.right, {0}, 4)) return false;
    if (!arm(B[0], 3, {0, 1}, 2) || g.ChordDirection != -1) return false;
    if (!arm(B[1], 4, {0}, 2)) return false;
    if (!arm(B[2], 4, {0}, 1)) return false;
    if (!straightForkTo(top.left, 2, 3)) return false;
    if (!straightForkTo(top.right, 2, 4)) return false;
    return straightForkTo(3, 4, 3);
}

// Five forks: a serif on the upper right arm (F0), the crossing F1, F2,
// serifs on both lower arms (LBF, RBF).
bool xFiveForksB() {
    if (!isOneOf(zone5(F(0)), {3, 4})) return false;
    if (zone5(F(1)) != 12 || zone5(F(2)) != 12) return false;
    const LeftRight bottomForks = forksLeftRight(3, 4);
    if (!isOneOf(zone5(F(bottomForks.left)), {20, 21})) return false;
    if (!isOneOf(zone5(F(bottomForks.right)), {23, 24})) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[4];
    sortedEndPoints(3, 6, B);
    if (!isOneOf(zone5(T[0]), {0, 1})) return false;
    if (!isOneOf(zone5(T[1]), {2, 3})) return false;
    if (zone5(T[2]) != 4) return false;
    if (zone5(B[0]) != 20 || zone5(B[1]) != 21) return false;
    if (!isOneOf(zone5(B[2]), {22, 23})) return false;
    if (zone5(B[3]) != 24) return false;

    if (!arm(T[0], 1, {0, 2}, 3)) return false;
    if (!arm(T[1], 0, {0}, 3)) return false;
    if (!arm(T[2], 0, {0}, 4)) return false;
    if (!arm(B[0], bottomForks.left, {0}, 2)) return false;
    if (!arm(B[1], bottomForks.left, {0}, 1)) return false;
    if (!arm(B[2], bottomForks.right, {0}, 2)) return false;
    if (!arm(B[3], bottomForks.right, {0}, 1)) return false;
    if (!straightForkTo(0, 1, 4)) return false;
    if (!straightForkTo(2, bottomForks.left, 4)) return false;
    return straightForkTo(2, bottomForks.right, 3);
}

// Five forks: serifs on both upper arms (LF, RF), the crossing F2, F3, and
// a serif on the lower left arm (F4).
bool xFiveForksC() {
    const LeftRight top = forksLeftRight(0, 1);
    if (!isOneOf(zone5(F(top.left)), {0, 1})) return false;
    if (!isOneOf(zone5(F(top.right)), {3, 4})) return false;
    if (zone5(F(2)) != 12 || zone5(F(3)) != 12) return false;
    if (!isOneOf(zone5(F(4)), {20, 21})) return false;
    PointXY T[4];
    sortedEndPoints(0, 3, T);
    PointXY B[3];
    sortedEndPoints(4, 6, B);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone5(T[1]), {1, 2})) return false;
    if (zone5(T[2]) != 3 || zone5(T[3]) != 4) return false;
    if (zone5(B[0]) != 20 || zone5(B[1]) != 21 || zone5(B[2]) != 24) return false;

    if (!arm(T[0], top.left, {0}, 3)) return false;
    if (!arm(T[1], top.left, {0}, 4)) return false;
    if (!arm(T[2], top.right, {0}, 3)) return false;
    if (!arm(T[3], top.right, {0}, 4)) return false;
    if (!arm(B[0], 4, {0}, 2)) return false;
    if (!arm(B[1], 4, {0}, 1)) return false;
    if (!arm(B[2], 3, {0}, 1)) return false;
    if (!straightForkTo(top.left, 2, 3)) return false;
    if (!straightForkTo(top.right, 2, 4)) return false;
    return straightForkTo(3, 4, 4);
}

// Five forks: a serif on the upper left arm (F0), the crossing F1, F2,
// serifs on both lower arms (LBF, RBF).
bool xFiveForksD() {
    if (!isOneOf(zone5(F(0)), {0, 1})) return false;
    if (zone5(F(1)) != 12 || zone5(F(2)) != 12) return false;
    const LeftRight bottomForks = forksLeftRight(3, 4);
    if (!isOneOf(zone5(F(bottomForks.left)), {20, 21})) return false;
    if (!isOneOf(zone5(F(bottomForks.right)), {23, 24})) return false;
    PointXY T[3];
    sortedEndPoints(0, 2, T);
    PointXY B[4];
    sortedEndPoints(3, 6, B);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone5(T[1]), {1, 2})) return false;
    if (!isOneOf(zone5(T[2]), {3, 4})) return false;
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone5(B[1]), {21, 22})) return false;
    if (!isOneOf(zone5(B[2]), {22, 23})) return false;
    if (zone5(B[3]) != 24) return false;

    if (!arm(T[0], 0, {0}, 3)) return false;
    if (!arm(T[1], 0, {0}, 4)) return false;
    if (!arm(T[2], 1, {0, 2}, 4)) return false;
    if (!arm(B[0], bottomForks.left, {0}, 2)) return false;
    if (!arm(B[1], bottomForks.left, {0}, 1)) return false;
    if (!arm(B[2], bottomForks.right, {0}, 2)) return false;
    if (!arm(B[3], bottomForks.right, {0}, 1)) return false;
    if (!straightForkTo(0, 1, 3)) return false;
    if (!straightForkTo(2, bottomForks.left, 4)) return false;
    return straightForkTo(2, bottomForks.right, 3);
}

// Six forks: serifs on all four arms, the crossing F2, F3.
bool xSixForks() {
    const LeftRight top = forksLeftRight(0, 1);
    if (!isOneOf(zone5(F(top.left)), {0, 1})) return false;
    if (!isOneOf(zone5(F(top.right)), {3, 4})) return false;
    if (zone5(F(2)) != 12 || zone5(F(3)) != 12) return false;
    const LeftRight bottomForks = forksLeftRight(4, 5);
    if (!isOneOf(zone5(F(bottomForks.left)), {20, 21})) return false;
    if (zone5(F(bottomForks.right)) != 23) return false;
    PointXY T[4];
    sortedEndPoints(0, 3, T);
    PointXY B[4];
    sortedEndPoints(4, 7, B);
    if (zone5(T[0]) != 0) return false;
    if (!isOneOf(zone5(T[1]), {1, 2})) return false;
    if (!isOneOf(zone5(T[2]), {2, 3})) return false;
    if (zone5(T[3]) != 4) return false;
    if (zone5(B[0]) != 20) return false;
    if (!isOneOf(zone5(B[1]), {21, 22})) return false;
    if (!isOneOf(zone5(B[2]), {22, 23})) return false;
    if (zone5(B[3]) != 24) return false;

    if (!arm(T[0], top.left, {0}, 3)) return false;
    if (!arm(T[1], top.left, {0}, 4)) return false;
    if (!arm(T[2], top.right, {0}, 3)) return false;
    if (!arm(T[3], top.right, {0}, 4)) return false;
    if (!arm(B[0], bottomForks.left, {0}, 2)) return false;
    if (!arm(B[1], bottomForks.left, {0}, 1)) return false;
    if (!arm(B[2], bottomForks.right, {0}, 2)) return false;
    if (!arm(B[3], bottomForks.right, {0}, 1)) return false;
    if (!straightForkTo(top.left, 2, 3)) return false;
    if (!straightForkTo(top.right, 2, 4)) return false;
    if (!straightForkTo(bottomForks.left, 3, 2)) return false;
    return straightForkTo(bottomForks.right, 3, 1);
}

}  // namespace

int32_t xLeftStemTest() {
    const int32_t H = g.ImageHeight;
    int32_t full = 0;
    for (int32_t k = 0; k <= (2 * g.ImageWidth) / 5 - 1; ++k)
        if (g.ColumnInk[k] > H - 3) ++full;
    return full > 1 ? 1 : 0;
}

int32_t recogniseX() {
    if (g.HoleCount != 0) return 0;
    if (xLeftStemTest() != 0) return 0;
    if (!(g.InkDensity <= 0.6)) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = xPlainCross();
        break;
    case 3:
        if (g.EndCount != 5) return 0;
        accepted = xThreeForksA() || xThreeForksB() || xThreeForksC() || xThreeForksD();
        break;
    case 4:
        if (g.EndCount != 6) return 0;
        accepted = xFourForksA() || xFourForksB() || xFourForksC() || xFourForksD() || xFourForksE() ||
                   xFourForksF();
        break;
    case 5:
        if (g.EndCount != 7) return 0;
        accepted = xFiveForksA() || xFiveForksB() || xFiveForksC() || xFiveForksD();
        break;
    case 6:
        if (g.EndCount != 8) return 0;
        accepted = xSixForks();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
