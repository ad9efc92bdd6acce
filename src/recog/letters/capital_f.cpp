// The F: a left stem with a top arm and a middle arm to the right, plain or
// with serifs. No hole, and two more end points than forks: one fork and
// three ends for the plain F, two to four forks where serifs add joins of
// their own. Each rule places every feature point in a cell of the grid
// over the box, then traces each arm and each stretch of the stem between
// two forks.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"

namespace {

constexpr int32_t Accepted = 2;

// One fork, three ends: the plain F. The top arm bows down into the stem,
// the middle arm leaves it flat at the fork, the stem runs down to its foot.
bool plainF() {
    const PointXY& F0 = fork(0);
    const PointXY& E2 = end(2);
    if (zone3(F0) != 3) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 9, 12, 13, 17, 18, 19})) return false;
    if (E2.y < g.BoxBottom || E2.x > g.BoxLeft + g.BoxWidth / 2 + g.UnitWidth) return false;

    Stroke st;
    if (!traceShape(end(0), F0, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), F0, st) || !isOneOf(st.s, {0, 1, 2}) || isOneOf(st.q, {2, 3})) return false;
    if (g.ChordSlope > 0.6) return false;
    // The stem from its foot up to the fork: straight and steep, or bowed
    // without its lower end on the left.
    if (!traceShape(E2, F0, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection >= 0)) || st.q > 2) return false;
    return st.s != 0 || g.ChordSlope >= 2.4;
}

// Three forks, five ends: an upright serif at the middle arm's end (its two
// ends meet the arm at the right fork) and a foot serif; the top arm bows
// into the middle arm's left fork, the foot serif's left end on the left
// edge.
bool middleAndFootSerifsF() {
    const LeftRight f = forksLeftRight(0, 1);
    if (!isOneOf(zone5(fork(f.left)), {10, 11}) || !isOneOf(zone5(fork(f.right)), {12, 13})) return false;
    if (!isOneOf(zone5(fork(2)), {20, 21})) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 9})) return false;
    if (!isOneOf(zone5(end(2)), {13, 18})) return false;
    const LeftRight b = endsLeftRight(3, 4);
    const PointXY& L = end(b.left);
    const PointXY& R = end(b.right);
    if (L.x > g.BoxLeft || L.y < g.BoxBottom - g.UnitHeight) return false;
    if (!isOneOf(zone5(R), {21, 22})) return false;

    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);
    Stroke st;
    if (!traceShape(end(0), FL, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), FR, st) || st.s != 0 || st.q != 4) return false;
    if (!traceShape(end(2), FR, st) || st.s != 0 || st.q > 2) return false;
    if (!traceShape(L, fork(2), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork(2), st) || st.s != 0 || st.q != 1) return false;
    if (!forkTraceShape(f.left, f.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.3) return false;
    if (!forkTraceShape(f.left, 2, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.2;
}

// Three forks, five ends: a top serif and a foot serif, the plain middle arm
// leaving the stem at the fork between them.
bool topAndFootSerifsF() {
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    if (!isOneOf(zone5(fork(1)), {6, 11})) return false;
    if (!isOneOf(zone5(fork(2)), {20, 21})) return false;
    const LeftRight t = endsLeftRight(0, 1);
    const PointXY& A = end(t.left);
    const PointXY& B = end(t.right);
    if (zone5(A) != 0 || !isOneOf(zone5(B), {4, 9})) return false;
    if (!isOneOf(zone5(end(2)), {8, 9, 13, 18})) return false;
    const LeftRight b = endsLeftRight(3, 4);
    const PointXY& L = end(b.left);
    const PointXY& R = end(b.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {21, 22})) return false;

    Stroke st;
    if (!traceShape(A, fork(0), st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(B, fork(0), st) || !isOneOf(st.s, {0, 1}) || g.ChordSlope > 0.5) return false;
    if (!isOneOf(st.q, {1, 4})) return false;
    if (!traceShape(end(2), fork(1), st) || !isOneOf(st.s, {0, 1, 2}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.8) return false;
    if (!traceShape(L, fork(2), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork(2), st) || st.s != 0 || st.q != 1) return false;
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.8) return false;
    if (!forkTraceShape(1, 2, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.2;
}

// Three forks, five ends: a top serif with a short left arm (at most two
// units) and a long right one (the top arm, at least three), an upright
// serif at the middle arm's end, and the stem running on to its foot.
bool topAndMiddleSerifsF() {
    const int32_t U = g.Unit;
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (!isOneOf(zone5(fork(m.left)), {6, 10, 11}) || !isOneOf(zone5(fork(m.right)), {12, 13})) return false;
    const LeftRight t = endsLeftRight(0, 1);
    const PointXY& A = end(t.left);
    const PointXY& B = end(t.right);
    if (zone5(A) != 0 || !isOneOf(zone5(B), {4, 9})) return false;
    if (!isOneOf(zone5(end(2)), {8, 9, 13})) return false;
    if (!isOneOf(zone5(end(3)), {13, 17, 18})) return false;
    if (!isOneOf(zone5(end(4)), {20, 21, 22})) return false;

    const PointXY& ML = fork(m.left);
    const PointXY& MR = fork(m.right);
    Stroke st;
    if (!traceShape(A, fork(0), st) || st.s != 0 || st.q != 3 || g.TraceCount > 2 * U) return false;
    if (!traceShape(B, fork(0), st) || !isOneOf(st.s, {0, 1}) || g.ChordSlope > 0.8) return false;
    if (!isOneOf(st.q, {1, 4}) || g.TraceCount < 3 * U) return false;
    if (!traceShape(end(2), MR, st) || st.s != 0 || st.q != 4 || g.ChordSlope < 0.3) return false;
    if (g.TraceCount > 2 * U) return false;
    if (!traceShape(end(3), MR, st) || st.s != 0 || st.q != 1 || g.ChordSlope < 0.4) return false;
    if (g.TraceCount > 2 * U) return false;
    if (!traceShape(end(4), ML, st) || !isOneOf(st.s, {0, 2}) || st.q > 2 || g.TraceCount < 2 * U) return false;
    if (!forkTraceShape(0, m.left, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.8) return false;
    if (g.TraceCount < 2 * U) return false;
    if (!forkTraceShape(m.left, m.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= 0.3;
}

// Two forks, four ends: the plain arms and a foot serif at its own fork.
bool footSerifF() {
    if (!isOneOf(zone5(fork(0)), {6, 10, 11})) return false;
    if (!isOneOf(zone5(fork(1)), {20, 21})) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 9})) return false;
    const LeftRight b = endsLeftRight(2, 3);
    const PointXY& L = end(b.left);
    const PointXY& R = end(b.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {21, 22})) return false;

    Stroke st;
    if (!traceShape(end(0), fork(0), st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), fork(0), st) || !isOneOf(st.s, {0, 1, 2}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.8) return false;
    if (!traceShape(L, fork(1), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork(1), st) || st.s != 0 || st.q != 1) return false;
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 1.8;
}

// Two forks, four ends: an upright serif at the middle arm's end; the top
// arm bows into the middle arm's left fork, the stem runs down from it.
bool middleSerifF() {
    const LeftRight f = forksLeftRight(0, 1);
    if (!isOneOf(zone5(fork(f.left)), {10, 11}) || !isOneOf(zone5(fork(f.right)), {12, 13})) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {7, 8, 9, 13})) return false;
    if (!isOneOf(zone5(end(2)), {12, 13, 17, 18})) return false;
    if (!isOneOf(zone5(end(3)), {20, 21})) return false;

    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);
    Stroke st;
    if (!traceShape(end(0), FL, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), FR, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.4) return false;
    if (!traceShape(end(2), FR, st) || st.s != 0 || st.q != 1 || g.ChordSlope < 1.2) return false;
    if (!traceShape(end(3), FL, st) || !isOneOf(st.s, {0, 2}) || st.q > 2 || g.ChordSlope < 1.8) return false;
    if (!forkTraceShape(f.left, f.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= 0.5;
}

// Two forks, four ends: a top serif and the plain middle arm, the stem
// running on to its foot.
bool topSerifF() {
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    if (!isOneOf(zone5(fork(1)), {10, 11})) return false;
    const LeftRight t = endsLeftRight(0, 1);
    const PointXY& A = end(t.left);
    const PointXY& B = end(t.right);
    if (zone5(A) != 0 || !isOneOf(zone5(B), {4, 9})) return false;
    if (!isOneOf(zone5(end(2)), {8, 9, 13, 14, 18, 19})) return false;
    if (!isOneOf(zone5(end(3)), {20, 21, 22})) return false;

    Stroke st;
    if (!traceShape(A, fork(0), st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(B, fork(0), st) || !isOneOf(st.s, {0, 1}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.8) return false;
    if (!traceShape(end(2), fork(1), st) || !isOneOf(st.s, {0, 1, 2}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.8) return false;
    if (!traceShape(end(3), fork(1), st) || !isOneOf(st.s, {0, 2}) || st.q > 2 || g.ChordSlope < 1.8) return false;
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.2;
}

// Four forks, six ends: a top serif, an upright serif at the middle arm's
// end and a foot serif, each with its own fork.
bool allSerifsF() {
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (!isOneOf(zone5(fork(m.left)), {10, 11}) || !isOneOf(zone5(fork(m.right)), {12, 13})) return false;
    if (!isOneOf(zone5(fork(3)), {20, 21})) return false;
    const ByX top = endsByX(0, 2);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    if (zone5(S0) != 0 || !isOneOf(zone5(S2), {4, 9}) || !isOneOf(zone5(S1), {8, 9})) return false;
    if (!isOneOf(zone5(end(3)), {13, 14, 17, 18, 19})) return false;
    const LeftRight b = endsLeftRight(4, 5);
    const PointXY& L = end(b.left);
    const PointXY& R = end(b.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {21, 22})) return false;

    const PointXY& MR = fork(m.right);
    Stroke st;
    if (!traceShape(S0, fork(0), st) || st.s != 0 || st.q != 3 || g.ChordSlope > 0.8) return false;
    if (!traceShape(S2, fork(0), st) || !isOneOf(st.s, {0, 1}) || g.ChordSlope > 0.8) return false;
    if (!isOneOf(st.q, {1, 4})) return false;
    if (!traceShape(S1, MR, st) || st.s != 0 || st.q != 4 || g.ChordSlope < 1.1) return false;
    if (!traceShape(end(3), MR, st) || st.s != 0 || st.q != 1 || g.ChordSlope < 1.1) return false;
    if (!traceShape(L, fork(3), st) || st.s != 0 || st.q != 2 || g.ChordSlope > 0.8) return false;
    if (!traceShape(R, fork(3), st) || st.s != 0 || st.q != 1 || g.ChordSlope > 0.8) return false;
    if (!forkTraceShape(0, m.left, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.8) return false;
    if (!forkTraceShape(m.left, m.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.3) return false;
    if (!forkTraceShape(m.left, 3, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 1.8;
}

}  // namespace

int32_t recogniseCapitalF() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    if (g.ForkCount == 1 && g.EndCount == 3)
        accepted = plainF();
    else if (g.ForkCount == 3 && g.EndCount == 5)
        accepted = middleAndFootSerifsF() || topAndFootSerifsF() || topAndMiddleSerifsF();
    else if (g.ForkCount == 2 && g.EndCount == 4)
        accepted = footSerifF() || middleSerifF() || topSerifF();
    else if (g.ForkCount == 4 && g.EndCount == 6)
        accepted = allSerifsF();
    else
        return 0;
    return accepted ? Accepted : 0;
}
