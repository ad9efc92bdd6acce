// The H: two upright stems joined by a crossbar, plain or with serifs at
// any of the four stem ends. No hole, and two more end points than forks:
// the crossbar's two forks and four stem ends for the plain H, and a fork
// and two more ends for each serif. The crossbar's forks are always ML and
// MR, the left and right one.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"

namespace {

constexpr int32_t Accepted = 2;

// The crossbar between its two forks: straight, its right end not to the
// left, nearly level.
bool crossbar(int32_t left, int32_t right, double maxSlope) {
    Stroke st;
    if (!forkTraceShape(left, right, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= maxSlope;
}

// Two forks, four ends: the plain H. Each half-stem runs from its end to
// the crossbar's fork on its side, steep and straight or slightly bowed.
bool plainH() {
    const LeftRight m = forksLeftRight(0, 1);
    const PointXY& FL = fork(m.left);
    const PointXY& FR = fork(m.right);
    if (!isOneOf(zone5(FL), {5, 6, 10, 11}) || !isOneOf(zone5(FR), {9, 13, 14})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& A = end(top.left);
    const PointXY& B = end(top.right);
    if (!isOneOf(zone5(A), {0, 1}) || !isOneOf(zone5(B), {3, 4})) return false;
    const LeftRight feet = endsLeftRight(2, 3);
    const PointXY& L = end(feet.left);
    const PointXY& R = end(feet.right);
    if (!isOneOf(zone5(L), {20, 21}) || !isOneOf(zone5(R), {23, 24})) return false;

    Stroke st;
    if (!traceShape(A, FL, st) || !isOneOf(st.s, {0, 1, 2}) || st.q < 3 || g.ChordSlope < 1.5) return false;
    if (!traceShape(B, FR, st) || !isOneOf(st.s, {0, 1, 2}) || st.q < 3 || g.ChordSlope < 1.5) return false;
    if (!traceShape(L, FL, st) || !isOneOf(st.s, {0, 1, 2}) || st.q > 2 || g.ChordSlope < 1.5) return false;
    if (!traceShape(R, FR, st) || !isOneOf(st.s, {0, 1, 2}) || st.q > 2 || g.ChordSlope < 1.5) return false;
    return crossbar(m.left, m.right, 0.2);
}

// Five forks, seven ends: serifs on both stem tops and on the left foot;
// the right stem's lower half ends bare, bowed with its foot to the left.
bool serifsTopsAndLeftFoot() {
    const LeftRight t = forksLeftRight(0, 1);
    if (zone5(fork(t.left)) != 0 || zone5(fork(t.right)) != 4) return false;
    const LeftRight m = forksLeftRight(2, 3);
    if (zone5(fork(m.left)) != 11 || zone5(fork(m.right)) != 13) return false;
    if (zone5(fork(4)) != 20) return false;
    const ByX top = endsByX(0, 3);
    const ByX bottom = endsByX(4, 6);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    const PointXY& S3 = end(top.at[3]);
    if (S0.x > g.BoxLeft + g.UnitWidth || S0.y > g.BoxTop + g.UnitHeight) return false;
    if (zone5(S1) != 1 || zone5(S2) != 3) return false;
    if (S3.x < g.BoxRight - g.UnitWidth || S3.y > g.BoxTop + g.UnitHeight) return false;
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    const PointXY& T2 = end(bottom.at[2]);
    if (T0.x > g.BoxLeft + g.UnitWidth || T0.y < g.BoxBottom - g.UnitHeight) return false;
    if (zone5(T1) != 21 || zone5(T2) != 23) return false;

    if (!straightTo(S0, fork(t.left), 3) || !straightTo(S1, fork(t.left), 4)) return false;
    if (!straightTo(S2, fork(t.right), 3) || !straightTo(S3, fork(t.right), 4)) return false;
    if (!straightTo(T0, fork(4), 2) || !straightTo(T1, fork(4), 1)) return false;
    Stroke st;
    if (!traceShape(T2, fork(m.right), st) || st.s != 2 || g.ChordDirection != -1 || st.q != 2) return false;
    if (g.ChordSlope < 2.2) return false;
    if (!steepForkDown(t.left, m.left, 2.2) || !steepForkDown(t.right, m.right, 2.2)) return false;
    if (!steepForkDown(m.left, 4, 2.2)) return false;
    return crossbar(m.left, m.right, 0.2);
}

// Five forks, seven ends: serifs on the right stem's top and on both feet;
// the left stem's top ends bare.
bool serifsRightTopAndFeet() {
    if (!isOneOf(zone5(fork(0)), {3, 4})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (zone5(fork(m.left)) != 11 || zone5(fork(m.right)) != 13) return false;
    const LeftRight b = forksLeftRight(3, 4);
    if (!isOneOf(zone5(fork(b.left)), {20, 21}) || !isOneOf(zone5(fork(b.right)), {23, 24})) return false;
    const ByX top = endsByX(0, 2);
    const ByX bottom = endsByX(3, 6);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    if (!isOneOf(zone5(S0), {0, 1, 2}) || !isOneOf(zone5(S1), {2, 3}) || zone5(S2) != 4) return false;
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    const PointXY& T2 = end(bottom.at[2]);
    const PointXY& T3 = end(bottom.at[3]);
    if (zone5(T0) != 20 || !isOneOf(zone5(T1), {21, 22})) return false;
    if (!isOneOf(zone5(T2), {22, 23}) || zone5(T3) != 24) return false;

    Stroke st;
    if (!traceShape(S0, fork(m.left), st) || !isOneOf(st.s, {0, 1}) || st.q < 3) return false;
    if (g.ChordSlope < 1.0) return false;
    if (!straightTo(S1, fork(0), 3) || !straightTo(S2, fork(0), 4)) return false;
    if (!straightTo(T0, fork(b.left), 2) || !straightTo(T1, fork(b.left), 1)) return false;
    if (!straightTo(T2, fork(b.right), 2) || !straightTo(T3, fork(b.right), 1)) return false;
    if (!steepForkDown(0, m.right, 2.2) || !steepForkDown(m.left, b.left, 2.2)) return false;
    if (!steepForkDown(m.right, b.right, 2.2)) return false;
    return crossbar(m.left, m.right, 0.3);
}

// The two bare feet of a glyph with three or four forks: each from its end
// up to the crossbar's fork on its side, steep, straight or bowed (codes
// listed in `codes`).
bool bareFoot(const PointXY& foot, const PointXY& f, std::initializer_list<int32_t> codes, double minSlope) {
    Stroke st;
    return traceShape(foot, f, st) && isOneOf(st.s, codes) && st.q <= 2 && g.ChordSlope >= minSlope;
}

// Three forks, five ends: a serif on the left stem's top only.
bool serifLeftTop() {
    if (zone5(fork(0)) != 0) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (!isOneOf(zone5(fork(m.left)), {6, 11}) || !isOneOf(zone5(fork(m.right)), {8, 13})) return false;
    const ByX top = endsByX(0, 2);
    const ByX bottom = endsByX(3, 4);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    if (S0.x > g.BoxLeft + g.UnitWidth || S0.y > g.BoxTop + g.UnitHeight) return false;
    if (zone5(S1) != 1 || !isOneOf(zone5(S2), {3, 4})) return false;
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    if (!isOneOf(zone5(T0), {20, 21}) || !isOneOf(zone5(T1), {23, 24})) return false;

    Stroke st;
    if (!traceShape(S0, fork(0), st) || st.s != 0 || !isOneOf(st.q, {2, 3})) return false;
    if (!straightTo(S1, fork(0), 4)) return false;
    if (!traceShape(S2, fork(m.right), st) || !isOneOf(st.s, {0, 1, 2}) || st.q < 3) return false;
    if (g.ChordSlope < 1.8) return false;
    if (!bareFoot(T0, fork(m.left), {0, 1, 2}, 2.2) || !bareFoot(T1, fork(m.right), {0, 1, 2}, 2.2)) return false;
    if (!steepForkDown(0, m.left, 2.2)) return false;
    return crossbar(m.left, m.right, 0.2);
}

// Three forks, five ends: a serif on the right stem's top only.
bool serifRightTop() {
    if (!isOneOf(zone5(fork(0)), {3, 4})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (!isOneOf(zone5(fork(m.left)), {6, 10, 11}) || !isOneOf(zone5(fork(m.right)), {8, 13})) return false;
    const ByX top = endsByX(0, 2);
    const ByX bottom = endsByX(3, 4);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    if (!isOneOf(zone5(S0), {0, 1}) || !isOneOf(zone5(S1), {2, 3, 4}) || zone5(S2) != 4) return false;
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    if (!isOneOf(zone5(T0), {20, 21}) || !isOneOf(zone5(T1), {23, 24})) return false;

    Stroke st;
    if (!traceShape(S0, fork(m.left), st) || !isOneOf(st.s, {0, 1}) || st.q < 3) return false;
    if (!straightTo(S1, fork(0), 3) || !straightTo(S2, fork(0), 4)) return false;
    if (!bareFoot(T0, fork(m.left), {0, 2}, 1.4) || !bareFoot(T1, fork(m.right), {0, 2}, 1.4)) return false;
    if (!steepForkDown(0, m.right, 2.2)) return false;
    return crossbar(m.left, m.right, 0.2);
}

// Four forks, six ends: serifs on both stem tops, bare feet.
bool serifsBothTops() {
    const LeftRight t = forksLeftRight(0, 1);
    if (zone5(fork(t.left)) != 0 || zone5(fork(t.right)) != 4) return false;
    const LeftRight m = forksLeftRight(2, 3);
    if (zone5(fork(m.left)) != 11 || zone5(fork(m.right)) != 13) return false;
    const ByX top = endsByX(0, 3);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    const PointXY& S3 = end(top.at[3]);
    if (zone5(S0) != 0 || zone5(S1) != 1 || zone5(S2) != 3 || zone5(S3) != 4) return false;
    // The feet by the left/right rule of two named points, not by a sort.
    const LeftRight feet = endsLeftRight(4, 5);
    const PointXY& L = end(feet.left);
    const PointXY& R = end(feet.right);
    if (!isOneOf(zone5(L), {20, 21}) || !isOneOf(zone5(R), {23, 24})) return false;

    if (!straightTo(S0, fork(t.left), 3) || !straightTo(S1, fork(t.left), 4)) return false;
    if (!straightTo(S2, fork(t.right), 3) || !straightTo(S3, fork(t.right), 4)) return false;
    if (!bareFoot(L, fork(m.left), {0, 2}, 2.0) || !bareFoot(R, fork(m.right), {0, 2}, 2.0)) return false;
    if (!steepForkDown(t.left, m.left, 2.2) || !steepForkDown(t.right, m.right, 2.2)) return false;
    return crossbar(m.left, m.right, 0.3);
}

// Four forks, six ends: serifs on the right stem's top and foot; the left
// stem is bare at both ends.
bool serifsRightStem() {
    if (!isOneOf(zone5(fork(0)), {3, 4})) return false;
    const LeftRight m = forksLeftRight(1, 2);
    if (!isOneOf(zone5(fork(m.left)), {10, 11}) || !isOneOf(zone5(fork(m.right)), {13, 14})) return false;
    if (!isOneOf(zone5(fork(3)), {23, 24})) return false;
    const ByX top = endsByX(0, 2);
    const ByX bottom = endsByX(3, 5);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    if (!isOneOf(zone5(S0), {0, 1}) || !isOneOf(zone5(S1), {2, 3}) || zone5(S2) != 4) return false;
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    const PointXY& T2 = end(bottom.at[2]);
    if (!isOneOf(zone5(T0), {20, 21}) || !isOneOf(zone5(T1), {22, 23}) || zone5(T2) != 24) return false;

    Stroke st;
    if (!traceShape(S0, fork(m.left), st) || !isOneOf(st.s, {0, 1}) || st.q < 3) return false;
    if (g.ChordSlope < 1.4) return false;
    if (!straightTo(S1, fork(0), 3) || !straightTo(S2, fork(0), 4)) return false;
    if (!bareFoot(T0, fork(m.left), {0, 2}, 1.4)) return false;
    if (!straightTo(T1, fork(3), 2) || !straightTo(T2, fork(3), 1)) return false;
    if (!steepForkDown(0, m.right, 2.2) || !steepForkDown(m.right, 3, 2.2)) return false;
    return crossbar(m.left, m.right, 0.3);
}

// Six forks, eight ends: serifs at all four stem ends.
bool serifsEverywhere() {
    const LeftRight t = forksLeftRight(0, 1);
    if (!isOneOf(zone5(fork(t.left)), {0, 1}) || !isOneOf(zone5(fork(t.right)), {3, 4})) return false;
    const LeftRight m = forksLeftRight(2, 3);
    if (!isOneOf(zone5(fork(m.left)), {10, 11}) || !isOneOf(zone5(fork(m.right)), {13, 14})) return false;
    const LeftRight b = forksLeftRight(4, 5);
    if (!isOneOf(zone5(fork(b.left)), {20, 21}) || !isOneOf(zone5(fork(b.right)), {23, 24})) return false;
    const ByX top = endsByX(0, 3);
    const ByX bottom = endsByX(4, 7);
    const PointXY& S0 = end(top.at[0]);
    const PointXY& S1 = end(top.at[1]);
    const PointXY& S2 = end(top.at[2]);
    const PointXY& S3 = end(top.at[3]);
    if (zone5(S0) != 0 || !isOneOf(zone5(S1), {1, 2})) return false;
    if (!isOneOf(zone5(S2), {2, 3}) || zone5(S3) != 4) return false;
    const PointXY& T0 = end(bottom.at[0]);
    const PointXY& T1 = end(bottom.at[1]);
    const PointXY& T2 = end(bottom.at[2]);
    const PointXY& T3 = end(bottom.at[3]);
    if (zone5(T0) != 20 || !isOneOf(zone5(T1), {21, 22})) return false;
    if (!isOneOf(zone5(T2), {22, 23}) || zone5(T3) != 24) return false;

    if (!straightTo(S0, fork(t.left), 3) || !straightTo(S1, fork(t.left), 4)) return false;
    if (!straightTo(S2, fork(t.right), 3) || !straightTo(S3, fork(t.right), 4)) return false;
    if (!straightTo(T0, fork(b.left), 2) || !straightTo(T1, fork(b.left), 1)) return false;
    if (!straightTo(T2, fork(b.right), 2) || !straightTo(T3, fork(b.right), 1)) return false;
    if (!steepForkDown(t.left, m.left, 2.2) || !steepForkDown(t.right, m.right, 2.2)) return false;
    if (!steepForkDown(m.left, b.left, 2.2)) return false;
    if (!crossbar(m.left, m.right, 0.2)) return false;
    return steepForkDown(m.right, b.right, 2.2);
}

}  // namespace

int32_t recogniseCapitalH() {
    if (g.HoleCount != 0) return 0;

    bool accepted = false;
    if (g.ForkCount == 2 && g.EndCount == 4)
        accepted = plainH();
    else if (g.ForkCount == 5 && g.EndCount == 7)
        accepted = serifsTopsAndLeftFoot() || serifsRightTopAndFeet();
    else if (g.ForkCount == 3 && g.EndCount == 5)
        accepted = serifLeftTop() || serifRightTop();
    else if (g.ForkCount == 4 && g.EndCount == 6)
        accepted = serifsBothTops() || serifsRightStem();
    else if (g.ForkCount == 6 && g.EndCount == 8)
        accepted = serifsEverywhere();
    else
        return 0;
    return accepted ? Accepted : 0;
}
