// The E: a left stem with three arms to the right, plain or with serifs.
// There is no hole, and there are always two more end points than forks:
// one fork and three ends for the plain E, two to four forks where serifs
// add joins of their own. Each rule places every feature point in a
// cell of the grid over the box, then traces each arm and each stretch of
// the stem between two forks.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"

namespace {

constexpr int32_t Accepted = 2;

// Two forks, four ends: the middle arm ends in an upright serif. The top and
// bottom arms meet the stem at the left fork, the serif's two ends meet the
// arm at the right one.
bool middleSerifE() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);
    if (zone3(FL) != 3 || !isOneOf(zone3(FR), {4, 5})) return false;
    if (!isOneOf(zone5(end(0)), {3, 4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {7, 8})) return false;
    if (!isOneOf(zone5(end(2)), {12, 13, 17, 18})) return false;
    if (!isOneOf(zone5(end(3)), {19, 24})) return false;

    Stroke st;
    // The top arm bowing down into the stem.
    if (!traceShape(end(0), FL, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    // The serif's upper end down to its fork, its lower end up to it.
    if (!traceShape(end(1), FR, st) || st.s != 0 || st.q != 4) return false;
    if (!traceShape(end(2), FR, st) || st.s != 0 || st.q != 1) return false;
    // The bottom arm bowing up into the stem.
    if (!traceShape(end(3), FL, st) || st.s != 2 || g.ChordDirection != 1 || st.q != 1) return false;
    // The middle arm between its forks: level.
    if (!forkTraceShape(f.left, f.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= 0.3;
}

// Two forks: the middle arm's fork and a foot serif's fork at the bottom
// left, the foot serif's left end standing out.
bool footSerifE() {
    if (zone3(fork(0)) != 3 || zone3(fork(1)) != 6) return false;
    if (!isOneOf(zone5(end(0)), {3, 4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 11, 12, 13, 18})) return false;
    const LeftRight e = endsLeftRight(2, 3);
    const PointXY& L = end(e.left);
    const PointXY& R = end(e.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {19, 24})) return false;

    Stroke st;
    if (!traceShape(end(0), fork(0), st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), fork(0), st) || !isOneOf(st.s, {0, 1, 2}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.9) return false;
    if (!traceShape(L, fork(1), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork(1), st) || !isOneOf(st.s, {0, 2}) || !isOneOf(st.q, {1, 4})) return false;
    // The stem between the two forks: steep.
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.4;
}

// Two forks: a top serif's fork at the top left and the middle arm's fork,
// the top serif's left end standing out.
bool topSerifE() {
    if (zone3(fork(0)) != 0 || zone3(fork(1)) != 3) return false;
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& A = end(e.left);
    const PointXY& B = end(e.right);
    if (zone5(A) != 0 || !isOneOf(zone5(B), {4, 9})) return false;
    if (!isOneOf(zone5(end(2)), {7, 8, 12, 13, 17, 18})) return false;
    if (!isOneOf(zone5(end(3)), {19, 24})) return false;

    Stroke st;
    if (!traceShape(A, fork(0), st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(B, fork(0), st) || !isOneOf(st.s, {0, 1}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.9) return false;
    if (!traceShape(end(2), fork(1), st) || !isOneOf(st.s, {0, 1, 2}) || !isOneOf(st.q, {1, 4})) return false;
    if (!traceShape(end(3), fork(1), st) || st.s != 2 || !isOneOf(st.q, {1, 4})) return false;
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.4;
}

// One fork, three ends: the plain E. The top arm bows down into the stem,
// the middle arm leaves it flat at the fork, the bottom arm bows up into it.
bool plainE() {
    const PointXY& F0 = fork(0);
    if (zone3(F0) != 3) return false;
    if (!isOneOf(zone5(end(0)), {3, 4})) return false;
    if (!isOneOf(zone5(end(1)), {8, 12, 13, 14})) return false;
    if (!isOneOf(zone5(end(2)), {19, 23, 24})) return false;

    Stroke st;
    if (!traceShape(end(0), F0, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    // The fork must not lie below the middle arm's end.
    if (!traceShape(end(1), F0, st) || !isOneOf(st.s, {0, 1, 2}) || isOneOf(st.q, {2, 3})) return false;
    if (g.ChordSlope > 0.8) return false;
    return traceShape(end(2), F0, st) && st.s == 2 && g.ChordDirection == 1 && st.q == 1;
}

// One fork, three ends, for other placings of the arms' ends: the top arm's
// may turn down a cell, the middle arm's may stop short or lie lower; the
// middle arm need not be flat.
bool plainLooseE() {
    const PointXY& F0 = fork(0);
    if (zone3(F0) != 3) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 11, 12, 17})) return false;
    if (!isOneOf(zone5(end(2)), {19, 24})) return false;

    Stroke st;
    if (!traceShape(end(0), F0, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), F0, st) || !isOneOf(st.s, {0, 1, 2}) || isOneOf(st.q, {2, 3})) return false;
    return traceShape(end(2), F0, st) && st.s == 2 && g.ChordDirection == 1 && st.q == 1;
}

// Four forks, six ends: a top serif, an upright serif at the middle arm's
// end and a foot serif, each with its own fork.
bool allSerifsE() {
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (!isOneOf(zone5(fork(m.left)), {10, 11})) return false;
    if (!isOneOf(zone5(fork(m.right)), {12, 13})) return false;
    if (!isOneOf(zone5(fork(3)), {20, 21})) return false;
    const ByX top = endsByX(0, 2);
    const ByX bottom = endsByX(3, 5);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    const PointXY& T2 = end(bottom.at[2]);
    if (zone5(S0) != 0) return false;
    if (!isOneOf(zone5(S2), {4, 9})) return false;
    if (!isOneOf(zone5(S1), {7, 8, 9, 13})) return false;
    if (!isOneOf(zone5(T1), {13, 17, 18, 19})) return false;
    if (zone5(T0) != 20) return false;
    if (!isOneOf(zone5(T2), {19, 24})) return false;

    const PointXY& MR = fork(m.right);
    Stroke st;
    if (!traceShape(S0, fork(0), st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(S2, fork(0), st) || !isOneOf(st.s, {0, 1}) || isOneOf(st.q, {2, 3})) return false;
    if (!traceShape(S1, MR, st) || st.s != 0 || st.q != 4) return false;
    if (!traceShape(T1, MR, st) || st.s != 0 || st.q > 2) return false;
    if (!traceShape(T0, fork(3), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(T2, fork(3), st) || !isOneOf(st.s, {0, 2}) || isOneOf(st.q, {2, 3})) return false;
    if (!forkTraceShape(0, m.left, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.5) return false;
    if (!forkTraceShape(m.left, m.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.3) return false;
    if (!forkTraceShape(m.left, 3, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 1.5;
}

// Three forks, five ends: a top serif and a foot serif, the plain middle arm
// leaving the stem at the fork between them.
bool topAndFootSerifsE() {
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    if (!isOneOf(zone5(fork(1)), {6, 10, 11})) return false;
    if (!isOneOf(zone5(fork(2)), {20, 21})) return false;
    const LeftRight t = endsLeftRight(0, 1);
    const PointXY& A = end(t.left);
    const PointXY& B = end(t.right);
    if (zone5(A) != 0 || !isOneOf(zone5(B), {4, 9})) return false;
    if (!isOneOf(zone5(end(2)), {8, 12, 13, 18})) return false;
    const LeftRight b = endsLeftRight(3, 4);
    const PointXY& L = end(b.left);
    const PointXY& R = end(b.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {19, 24})) return false;

    Stroke st;
    if (!traceShape(A, fork(0), st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(B, fork(0), st) || !isOneOf(st.s, {0, 1}) || isOneOf(st.q, {2, 3})) return false;
    if (!traceShape(end(2), fork(1), st) || !isOneOf(st.s, {0, 1, 2}) || g.ChordSlope > 0.8) return false;
    if (isOneOf(st.q, {2, 3})) return false;
    if (!traceShape(L, fork(2), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork(2), st) || !isOneOf(st.s, {0, 2}) || isOneOf(st.q, {2, 3})) return false;
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.5) return false;
    if (!forkTraceShape(1, 2, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 1.5;
}

// Three forks, five ends: an upright serif at the middle arm's end and a
// foot serif; the top arm bows into the middle arm's left fork.
bool middleAndFootSerifsE() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& FL = fork(f.left);
    const PointXY& FR = fork(f.right);
    if (!isOneOf(zone5(FL), {10, 11}) || !isOneOf(zone5(FR), {12, 13})) return false;
    if (!isOneOf(zone5(fork(2)), {20, 21})) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 9, 13})) return false;
    if (!isOneOf(zone5(end(2)), {13, 18})) return false;
    const LeftRight b = endsLeftRight(3, 4);
    const PointXY& L = end(b.left);
    const PointXY& R = end(b.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {19, 24})) return false;

    Stroke st;
    if (!traceShape(end(0), FL, st) || st.s != 1 || st.q != 4) return false;
    if (!traceShape(end(1), FR, st) || st.s != 0 || st.q != 4) return false;
    if (!traceShape(end(2), FR, st) || st.s != 0 || st.q != 1) return false;
    if (!traceShape(L, fork(2), st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, fork(2), st) || !isOneOf(st.s, {0, 2}) || isOneOf(st.q, {2, 3})) return false;
    if (!forkTraceShape(f.left, f.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.5) return false;
    if (!forkTraceShape(f.left, 2, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 1.8;
}

// Three forks, five ends: a top serif whose right arm (the top arm) runs at
// least twice as long as its left, an upright serif at the middle arm's end
// no more than half as long as the top arm on either side, and a bottom arm
// as long as the top serif's two arms together.
bool topAndMiddleSerifsE() {
    if (!isOneOf(zone5(fork(0)), {0, 1})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    const PointXY& ML = fork(m.left);
    const PointXY& MR = fork(m.right);
    if (!isOneOf(zone5(ML), {10, 11}) || !isOneOf(zone5(MR), {12, 13})) return false;
    const LeftRight t = endsLeftRight(0, 1);
    const PointXY& A = end(t.left);
    const PointXY& B = end(t.right);
    if (zone5(A) != 0 || !isOneOf(zone5(B), {4, 9})) return false;
    if (!isOneOf(zone5(end(2)), {8, 13})) return false;
    if (!isOneOf(zone5(end(3)), {13, 18})) return false;
    if (!isOneOf(zone5(end(4)), {19, 24})) return false;

    Stroke st;
    if (!traceShape(A, fork(0), st) || st.s != 0 || st.q != 3) return false;
    const int32_t lenA = g.TraceCount;
    if (!traceShape(B, fork(0), st) || !isOneOf(st.s, {0, 1}) || !isOneOf(st.q, {1, 4})) return false;
    const int32_t lenB = g.TraceCount;
    if (lenB < 2 * lenA) return false;
    if (!traceShape(end(2), MR, st) || st.s != 0 || st.q != 4 || lenB < 2 * g.TraceCount) return false;
    if (!traceShape(end(3), MR, st) || st.s != 0 || st.q != 1 || lenB < 2 * g.TraceCount) return false;
    if (!traceShape(end(4), ML, st) || st.s != 2 || st.q != 1 || g.TraceCount < lenA + lenB) return false;
    if (!forkTraceShape(0, m.left, st) || st.s != 0 || st.q < 3 || g.ChordSlope < 1.8) return false;
    if (!forkTraceShape(m.left, m.right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= 0.3;
}

}  // namespace

int32_t recogniseCapitalE() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    if (g.ForkCount == 2 && g.EndCount == 4)
        accepted = middleSerifE() || footSerifE() || topSerifE();
    else if (g.ForkCount == 1 && g.EndCount == 3)
        accepted = plainE() || plainLooseE();
    else if (g.ForkCount == 4 && g.EndCount == 6)
        accepted = allSerifsE();
    else if (g.ForkCount == 3 && g.EndCount == 5)
        accepted = topAndFootSerifsE() || middleAndFootSerifsE() || topAndMiddleSerifsE();
    else
        return 0;
    return accepted ? Accepted : 0;
}
