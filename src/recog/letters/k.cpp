// The k and the K: a stem on the left with an arm and a leg that meet at or
// near it. Serifs add forks and ends, so the fork count picks the layouts
// to try; each layout answers k (1) or K (2): the arm of a K reaches the
// top of the box, the arm of a k ends lower.
#include <limits>

#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

// Two forks, four ends.
bool smallKTwoForksLowArm();
bool smallKArmAndLegBar();
bool capitalKTwoForksHighArm();
bool capitalKArmAndLegOnStem();
// Three forks, five ends.
bool smallKFootSerif();
bool smallKArmSerif();
bool smallKLegSerif();
// Four forks, six ends.
bool smallKArmAndLegSerifs();
bool capitalKFootSerifs();
bool capitalKStemSerifs();
bool capitalKArmAndFootSerifs();
bool smallKArmAndFootSerifs();
// Five forks, seven ends.
bool capitalKTopAndStemFootSerifs();
bool capitalKStemAndLegFootSerifs();
bool capitalKTopAndLegFootSerifs();
// Six forks, eight ends.
bool capitalKAllSerifs();

namespace {

constexpr int32_t SmallK = 1;
constexpr int32_t CapitalK = 2;

using Codes = std::initializer_list<int32_t>;

const PointXY& E(int32_t k) { return g.EndPoints[k]; }
const PointXY& F(int32_t k) { return g.ForkPoints[k]; }

// Bounds on the chord's slope of the last trace; open by default.
struct Slope {
    double atLeast = -std::numeric_limits<double>::infinity();
    double atMost = std::numeric_limits<double>::infinity();
};
Slope atLeast(double v) { return Slope{v, std::numeric_limits<double>::infinity()}; }
Slope atMost(double v) { return Slope{-std::numeric_limits<double>::infinity(), v}; }

// The chord of the last trace lies within the bounds.
bool within(Slope slope) { return g.ChordSlope >= slope.atLeast && g.ChordSlope <= slope.atMost; }

// The stroke from p to q: joined, one of the shapes, ending in one of the
// quadrants, its chord's slope within the bounds.
bool line(const PointXY& p, const PointXY& q, Codes shapes, Codes quadrants, Slope slope = {}) {
    return traceFits(p, q, shapes, quadrants) && within(slope);
}

// The same for the branch between forks a and b (fork indices).
bool join(int32_t a, int32_t b, Codes shapes, Codes quadrants, Slope slope = {}) {
    return forkTraceFits(a, b, shapes, quadrants) && within(slope);
}

bool above(const PointXY& p, int32_t row) { return p.y <= row; }
bool below(const PointXY& p, int32_t row) { return p.y >= row; }

// The four traces that the two-fork layouts with the forks apart share: the
// stem's top down to the left fork, the arm's end down to the right fork,
// the stem's foot up to the left fork, the leg's foot up to the right fork.
bool stemArmAndLeg(const PointXY& Ea, const PointXY& Eb, const PointXY& Ec, const PointXY& Ed, const PointXY& Fa,
                   const PointXY& Fb) {
    if (!line(Ea, Fa, {0, 1}, {3, 4}, atLeast(2.0))) return false;
    if (!line(Eb, Fb, {0, 1}, {4})) return false;
    if (!line(Ec, Fa, {0, 2}, {1, 2}, atLeast(2.0))) return false;
    return line(Ed, Fb, {0, 2}, {1});
}

// What the two layouts with serifs on the arm's end and on the stem's foot
// share after their positions: the stem's top down to the stem fork, the
// arm serif's ends to their fork, the stem's foot serif, the leg's foot
// (with the shapes given), and the branches between the forks.
bool armSerifAndFootSerif(const ByX& S, const ByX& T, const LeftRight& f, Codes legShapes) {
    if (!line(E(S.at[0]), F(f.left), {0, 1}, {3, 4}, atLeast(1.2))) return false;
    if (!line(E(S.at[1]), F(0), {0}, {3})) return false;
    if (!line(E(S.at[2]), F(0), {0}, {4})) return false;
    if (!line(E(T.at[0]), F(3), {0}, {2})) return false;
    if (!line(E(T.at[1]), F(3), {0}, {1})) return false;
    if (!line(E(T.at[2]), F(f.right), legShapes, {1})) return false;
    if (!join(0, f.right, {0}, {4})) return false;
    if (!join(f.left, f.right, {0}, {2, 3})) return false;
    return join(f.left, 3, {0}, {3, 4}, atLeast(2.0));
}

// The serifs on the stem's top (fork a) and on the arm's end (fork b), four
// ends S ordered by x: two each, the fork below and between them.
bool topSerifs(const ByX& S, int32_t a, int32_t b) {
    if (!line(E(S.at[0]), F(a), {0}, {3})) return false;
    if (!line(E(S.at[1]), F(a), {0}, {4})) return false;
    if (!line(E(S.at[2]), F(b), {0}, {3})) return false;
    return line(E(S.at[3]), F(b), {0}, {4});
}

// A foot serif: its left end to the fork (up and right), its right end to
// the fork (up and left).
bool footSerif(const PointXY& leftEnd, const PointXY& rightEnd, const PointXY& fork) {
    if (!line(leftEnd, fork, {0}, {2})) return false;
    return line(rightEnd, fork, {0}, {1});
}

}  // namespace

// Two forks apart on the stem and on the leg, the arm's end in the
// middle rows on the right; the forks joined by a short level branch, or,
// when no single branch joins them, less than 4 columns apart.
bool smallKTwoForksLowArm() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone5(Fa), {10, 11, 15, 16})) return false;
    if (!isOneOf(zone5(Fb), {10, 11, 12, 16, 17})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = E(top.left);
    const PointXY& Eb = E(top.right);
    if (zone5(Ea) != 0 || !isOneOf(zone5(Eb), {8, 9})) return false;
    const LeftRight feet = endsLeftRight(2, 3);
    const PointXY& Ec = E(feet.left);
    const PointXY& Ed = E(feet.right);
    if (!isOneOf(zone5(Ec), {20, 21}) || !isOneOf(zone5(Ed), {23, 24})) return false;

    if (!stemArmAndLeg(Ea, Eb, Ec, Ed, Fa, Fb)) return false;
    Stroke st;
    if (forkTraceShape(f.left, f.right, st)) return isOneOf(st.s, {0}) && isOneOf(st.q, {2, 3}) && within({});
    return Fb.x - Fa.x < 4;
}

// Arm and leg meet in a short bar: the left fork on the stem, the right
// fork where the arm meets the leg.
bool smallKArmAndLegBar() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone4(Fa), {8, 9, 12, 13})) return false;
    if (!isOneOf(zone4(Fb), {5, 9, 10, 14})) return false;
    // The stem's top at the top left, the arm's end on the right.
    const PointXY& E0 = E(0);
    const PointXY& E1 = E(1);
    if (E0.x > g.BoxLeft + g.UnitWidth || !above(E0, g.BoxTop + 1)) return false;
    if (!isOneOf(zone4(E1), {3, 5, 6, 7})) return false;
    // The stem's foot and the leg's foot.
    const LeftRight feet = endsLeftRight(2, 3);
    const PointXY& Ec = E(feet.left);
    const PointXY& Ed = E(feet.right);
    if (Ec.x > g.BoxLeft + g.BoxWidth / 2 || !below(Ec, g.BoxBottom - g.UnitHeight)) return false;
    if (Ed.x < g.BoxRight - g.BoxWidth / 3 || !below(Ed, g.BoxBottom - g.UnitHeight)) return false;

    if (!line(E0, Fa, {0}, {3, 4})) return false;
    Stroke st;
    if (!traceShape(E1, Fb, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection != 1)) || !isOneOf(st.q, {3, 4})) return false;
    if (!traceShape(Ec, Fa, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection != -1)) || !isOneOf(st.q, {1, 2})) return false;
    if (!line(Ed, Fb, {0}, {1})) return false;
    return join(f.left, f.right, {0}, {2, 3});
}

// As smallKTwoForksLowArm, with the arm's end in the top row on the right.
bool capitalKTwoForksHighArm() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (zone5(Fa) != 10) return false;
    if (!isOneOf(zone5(Fb), {6, 7, 10, 11, 12})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = E(top.left);
    const PointXY& Eb = E(top.right);
    if (zone5(Ea) != 0 || !isOneOf(zone5(Eb), {3, 4})) return false;
    const LeftRight feet = endsLeftRight(2, 3);
    const PointXY& Ec = E(feet.left);
    const PointXY& Ed = E(feet.right);
    if (!isOneOf(zone5(Ec), {20, 21}) || !isOneOf(zone5(Ed), {23, 24})) return false;

    if (!stemArmAndLeg(Ea, Eb, Ec, Ed, Fa, Fb)) return false;
    return join(f.left, f.right, {0}, {2, 3});
}

// The arm meets the stem at the upper fork, the leg at the lower one.
bool capitalKArmAndLegOnStem() {
    if (!isOneOf(zone5(F(0)), {5, 10, 11})) return false;
    if (!isOneOf(zone5(F(1)), {10, 15, 16})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = E(top.left);
    const PointXY& Eb = E(top.right);
    if (zone5(Ea) != 0 || !isOneOf(zone5(Eb), {4, 8, 9})) return false;
    const LeftRight feet = endsLeftRight(2, 3);
    const PointXY& Ec = E(feet.left);
    const PointXY& Ed = E(feet.right);
    if (!isOneOf(zone5(Ec), {20, 21}) || !isOneOf(zone5(Ed), {23, 24})) return false;

    Stroke st;
    if (!traceShape(Ea, F(0), st)) return false;
    if (!(st.s == 0 || (st.s == 1 && g.ChordDirection == -1)) || !isOneOf(st.q, {3, 4})) return false;
    if (g.ChordSlope < 2.0) return false;
    if (!line(Eb, F(0), {0, 1}, {4})) return false;
    if (!traceShape(Ec, F(1), st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection >= 0)) || !isOneOf(st.q, {1, 2})) return false;
    if (g.ChordSlope < 2.0) return false;
    if (!line(Ed, F(1), {0, 2}, {1})) return false;
    return join(0, 1, {0}, {3, 4}, atLeast(0.6));
}

// A foot serif on the stem (F2); the arm's and the leg's forks at the
// middle height, close together.
bool smallKFootSerif() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    const PointXY& F2 = F(2);
    const int32_t upper = g.BoxTop + g.BoxHeight / 4;
    const int32_t lower = g.BoxBottom - g.BoxHeight / 4;
    if (Fa.x > g.BoxLeft + g.BoxWidth / 2) return false;
    if (Fa.y < upper || Fa.y > lower) return false;
    if (Fb.x > g.BoxRight - g.BoxWidth / 4) return false;
    if (Fb.y < upper || Fb.y > lower) return false;
    if (Fb.x - Fa.x > g.BoxWidth / 2) return false;
    const int32_t rise = F(1).y - F(0).y;
    if (rise > g.UnitHeight || -rise > g.UnitHeight) return false;
    if (F2.x > g.BoxLeft + g.BoxWidth / 2 || F2.y < lower) return false;
    const PointXY& E0 = E(0);
    const PointXY& E1 = E(1);
    if (E0.x > g.BoxLeft + 2 * g.UnitWidth || !above(E0, g.BoxTop + 1)) return false;
    if (E1.x < g.BoxRight - g.UnitWidth) return false;
    const ByX S = endsByX(2, 4);
    const PointXY& S1 = E(S.at[0]);
    const PointXY& S2 = E(S.at[1]);
    const PointXY& S3 = E(S.at[2]);
    if (S1.x > g.BoxLeft + g.UnitWidth) return false;
    if (S2.x > g.BoxRight - g.BoxWidth / 3) return false;
    if (S3.x < g.BoxRight - g.BoxWidth / 3) return false;
    const int32_t feet = g.BoxBottom - g.UnitHeight;
    if (!below(S1, feet) || !below(S2, feet) || !below(S3, feet)) return false;

    Stroke st;
    if (!traceShape(E0, Fa, st)) return false;
    if (!(st.s == 0 || (st.s == 1 && g.ChordDirection == 1)) || !isOneOf(st.q, {3, 4})) return false;
    if (g.ChordSlope < 1.5) return false;
    if (!line(E1, Fb, {0}, {4})) return false;
    if (!line(S1, F2, {0}, {2, 3})) return false;
    if (!line(S2, F2, {0}, {1, 4})) return false;
    if (!line(S3, Fb, {0}, {1})) return false;
    if (!join(f.left, f.right, {0}, {2, 3}, atMost(0.8))) return false;
    return join(f.left, 2, {0}, {3, 4}, atLeast(2.4));
}

// A serif on the arm's end (F0, top right); the stem's and the leg's
// forks in the middle at about one height.
bool smallKArmSerif() {
    if (!isOneOf(zone5(F(0)), {3, 7, 8, 13})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone5(Fa), {10, 15, 16}) || !isOneOf(zone5(Fb), {11, 16, 17})) return false;
    const int32_t rise = Fb.y - Fa.y;
    if (rise > g.UnitHeight || -rise > g.UnitHeight) return false;
    const ByX S = endsByX(0, 2);
    const PointXY& S1 = E(S.at[0]);
    const PointXY& S2 = E(S.at[1]);
    const PointXY& S3 = E(S.at[2]);
    if (!isOneOf(zone5(S1), {0, 1})) return false;
    if (!isOneOf(zone5(S2), {3, 6, 7, 8})) return false;
    if (!isOneOf(zone5(S3), {4, 8, 9})) return false;
    const LeftRight feet = endsLeftRight(3, 4);
    const PointXY& Ea = E(feet.left);
    const PointXY& Eb = E(feet.right);
    if (!isOneOf(zone5(Ea), {20, 21, 22}) || !isOneOf(zone5(Eb), {23, 24})) return false;

    if (!line(S1, Fa, {0, 1}, {3, 4}, atLeast(1.6))) return false;
    if (!line(S2, F(0), {0}, {3}, atMost(0.8))) return false;
    if (!line(S3, F(0), {0}, {4}, atMost(0.8))) return false;
    if (!line(Ea, Fa, {0, 2}, {1, 2}, atLeast(1.4))) return false;
    if (!line(Eb, Fb, {0, 1, 2}, {1})) return false;
    if (!join(0, f.right, {0}, {4})) return false;
    return join(f.left, f.right, {0}, {2, 3}, atMost(0.8));
}

// A serif on the leg's foot (F2, bottom right).
bool smallKLegSerif() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone4(Fa), {8, 9}) || !isOneOf(zone4(Fb), {9, 10})) return false;
    if (!isOneOf(zone4(F(2)), {14, 15})) return false;
    const PointXY& E0 = E(0);
    const PointXY& E1 = E(1);
    if (E0.x > g.BoxLeft + g.UnitWidth || !above(E0, g.BoxTop + 1)) return false;
    if (zone4(E1) != 7) return false;
    const ByX S = endsByX(2, 4);
    const PointXY& S1 = E(S.at[0]);
    const PointXY& S2 = E(S.at[1]);
    const PointXY& S3 = E(S.at[2]);
    if (S1.x > g.BoxLeft + g.UnitWidth) return false;
    if (S2.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (S3.x < g.BoxRight - g.BoxWidth / 4) return false;
    const int32_t feet = g.BoxBottom - g.UnitHeight;
    if (!below(S1, feet) || !below(S2, feet) || !below(S3, feet)) return false;

    if (!line(E0, Fa, {0}, {3, 4})) return false;
    if (!line(E1, Fb, {0}, {4})) return false;
    if (!line(S1, Fa, {0}, {1, 2})) return false;
    if (!line(S2, F(2), {0}, {2, 3})) return false;
    if (!line(S3, F(2), {0}, {1})) return false;
    if (!join(f.left, f.right, {0}, {2, 3})) return false;
    return join(f.right, 2, {0}, {3});
}

// Serifs on the arm's end (F0) and on the leg's foot (F3).
bool smallKArmAndLegSerifs() {
    if (!isOneOf(zone4(F(0)), {5, 6})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone4(Fa), {8, 9}) || !isOneOf(zone4(Fb), {9, 10})) return false;
    if (!isOneOf(zone4(F(3)), {14, 15})) return false;
    const PointXY& E0 = E(0);
    if (!above(E0, g.BoxTop + 1) || E0.x > g.BoxLeft + g.BoxWidth / 3) return false;
    // The arm serif's ends: the left one in the 5 x 5 grid, the right one in
    // the 4 x 4 grid.
    const LeftRight arm = endsLeftRight(1, 2);
    const PointXY& Ea = E(arm.left);
    const PointXY& Eb = E(arm.right);
    if (!isOneOf(zone5(Ea), {6, 7}) || !isOneOf(zone4(Eb), {6, 7})) return false;
    const ByX S = endsByX(3, 5);
    const PointXY& S1 = E(S.at[0]);
    const PointXY& S2 = E(S.at[1]);
    const PointXY& S3 = E(S.at[2]);
    if (!isOneOf(zone5(S1), {20, 21}) || !isOneOf(zone5(S2), {22, 23}) || zone5(S3) != 24) return false;

    if (!line(E0, Fa, {0, 1}, {3, 4})) return false;
    if (!line(Ea, F(0), {0}, {2, 3})) return false;
    if (!line(Eb, F(0), {0}, {1, 4})) return false;
    if (!line(S1, Fa, {0, 2}, {1, 2})) return false;
    if (!footSerif(S2, S3, F(3))) return false;
    if (!join(0, f.right, {0}, {4})) return false;
    return join(f.right, 3, {0}, {3});
}

// Foot serifs on the stem (Fc) and on the leg (Fd).
bool capitalKFootSerifs() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone5(Fa), {10, 11}) || !isOneOf(zone5(Fb), {11, 12})) return false;
    const LeftRight low = forksLeftRight(2, 3);
    const PointXY& Fc = F(low.left);
    const PointXY& Fd = F(low.right);
    if (!isOneOf(zone5(Fc), {20, 21}) || !isOneOf(zone5(Fd), {23, 24})) return false;
    if (!above(E(0), g.BoxTop)) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = E(top.left);
    const PointXY& Eb = E(top.right);
    if (!isOneOf(zone5(Ea), {0, 1}) || zone5(Eb) != 4) return false;
    const ByX S = endsByX(2, 5);
    const PointXY& S1 = E(S.at[0]);
    const PointXY& S2 = E(S.at[1]);
    const PointXY& S3 = E(S.at[2]);
    const PointXY& S4 = E(S.at[3]);
    if (S1.x > g.BoxLeft + g.UnitWidth || !below(S1, g.BoxBottom - g.UnitHeight)) return false;
    if (zone5(S2) != 21 || zone5(S3) != 23 || zone5(S4) != 24) return false;

    if (!line(Ea, Fa, {0, 1}, {3, 4}, atLeast(2.0))) return false;
    if (!line(Eb, Fb, {0}, {4})) return false;
    if (!footSerif(S1, S2, Fc)) return false;
    if (!footSerif(S3, S4, Fd)) return false;
    if (!join(f.left, f.right, {0}, {2, 3})) return false;
    if (!join(f.left, low.left, {0}, {3, 4}, atLeast(1.8))) return false;
    return join(f.right, low.right, {0}, {3});
}

// Serifs on the stem's top (F0) and on the stem's foot (F3).
bool capitalKStemSerifs() {
    if (zone5(F(0)) != 0) return false;
    const LeftRight f = forksLeftRight(1, 2);
    const PointXY& Fa = F(f.left);
    const PointXY& Fb = F(f.right);
    if (!isOneOf(zone5(Fa), {10, 11}) || !isOneOf(zone5(Fb), {11, 12})) return false;
    if (zone5(F(3)) != 20) return false;
    if (!above(E(0), g.BoxTop)) return false;
    const ByX S = endsByX(0, 2);
    const PointXY& S1 = E(S.at[0]);
    const PointXY& S2 = E(S.at[1]);
    const PointXY& S3 = E(S.at[2]);
    if (zone5(S1) != 0 || !isOneOf(zone5(S2), {1, 2}) || !isOneOf(zone5(S3), {3, 4})) return false;
    const ByX T = endsByX(3, 5);
    const PointXY& T1 = E(T.at[0]);
    const PointXY& T2 = E(T.at[1]);
    const PointXY& T3 = E(T.at[2]);
    if (zone5(T1) != 20 || zone5(T2) != 21 || !isOneOf(zone5(T3), {23, 24})) return false;

    if (!line(S1, F(0), {0}, {3})) return false;
    if (!line(S2, F(0), {0}, {4})) return false;
    if (!line(S3, Fb, {0}, {4})) return false;
    if (!footSerif(T1, T2, F(3))) return false;
    if (!line(T3, Fb, {0}, {1})) return false;
    if (!join(0, f.left, {0}, {3, 4}, atLeast(2.0))) return false;
    if (!join(f.left, f.right, {0}, {2, 3})) return false;
    return join(f.left, 3, {0}, {3, 4}, atLeast(2.0));
}

// Serifs on the arm's end (F0, top right) and on the stem's foot (F3).
bool capitalKArmAndFootSerifs() {
    if (!isOneOf(zone5(F(0)), {3, 4})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    if (!isOneOf(zone5(F(f.left)), {10, 11}) || !isOneOf(zone5(F(f.right)), {11, 12})) return false;
    if (zone5(F(3)) != 20) return false;
    if (!above(E(0), g.BoxTop)) return false;
    const ByX S = endsByX(0, 2);
    if (!isOneOf(zone5(E(S.at[0])), {0, 1}) || !isOneOf(zone5(E(S.at[1])), {2, 3}) || zone5(E(S.at[2])) != 4)
        return false;
    const ByX T = endsByX(3, 5);
    if (zone5(E(T.at[0])) != 20 || zone5(E(T.at[1])) != 21 || !isOneOf(zone5(E(T.at[2])), {23, 24})) return false;

    return armSerifAndFootSerif(S, T, f, {0, 1});
}

// As capitalKArmAndFootSerifs, with the arm's serif lower, on the right of
// the middle rows.
bool smallKArmAndFootSerifs() {
    if (!isOneOf(zone5(F(0)), {8, 9})) return false;
    const LeftRight f = forksLeftRight(1, 2);
    if (!isOneOf(zone5(F(f.left)), {15, 16}) || !isOneOf(zone5(F(f.right)), {16, 17})) return false;
    if (zone5(F(3)) != 20) return false;
    if (!above(E(0), g.BoxTop)) return false;
    const ByX S = endsByX(0, 2);
    if (!isOneOf(zone5(E(S.at[0])), {0, 1}) || !isOneOf(zone5(E(S.at[1])), {7, 8}) || zone5(E(S.at[2])) != 9)
        return false;
    const ByX T = endsByX(3, 5);
    if (zone5(E(T.at[0])) != 20 || !isOneOf(zone5(E(T.at[1])), {21, 22}) || !isOneOf(zone5(E(T.at[2])), {23, 24}))
        return false;

    return armSerifAndFootSerif(S, T, f, {0, 1, 2});
}

// Serifs on the stem's top (Fa), the arm's end (Fb) and the stem's
// foot (F4).
bool capitalKTopAndStemFootSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    if (zone5(F(top.left)) != 0 || !isOneOf(zone5(F(top.right)), {3, 4})) return false;
    const LeftRight mid = forksLeftRight(2, 3);
    if (!isOneOf(zone5(F(mid.left)), {10, 11}) || !isOneOf(zone5(F(mid.right)), {11, 12})) return false;
    if (zone5(F(4)) != 20) return false;
    const ByX S = endsByX(0, 3);
    if (zone5(E(S.at[0])) != 0 || !isOneOf(zone5(E(S.at[1])), {1, 2}) || !isOneOf(zone5(E(S.at[2])), {2, 3}) ||
        zone5(E(S.at[3])) != 4)
        return false;
    const ByX T = endsByX(4, 6);
    if (zone5(E(T.at[0])) != 20 || !isOneOf(zone5(E(T.at[1])), {21, 22}) ||
        !isOneOf(zone5(E(T.at[2])), {22, 23, 24}))
        return false;

    if (!topSerifs(S, top.left, top.right)) return false;
    if (!footSerif(E(T.at[0]), E(T.at[1]), F(4))) return false;
    if (!line(E(T.at[2]), F(mid.right), {0}, {1})) return false;
    if (!join(top.left, mid.left, {0}, {3, 4}, atLeast(1.8))) return false;
    if (!join(top.right, mid.right, {0}, {4})) return false;
    if (!join(mid.left, 4, {0}, {3, 4}, atLeast(1.8))) return false;
    return join(mid.left, mid.right, {0}, {2, 3}, atMost(0.3));
}

// Serifs on the stem's top (F0), the stem's foot (Fc) and the leg's
// foot (Fd).
bool capitalKStemAndLegFootSerifs() {
    if (zone5(F(0)) != 0) return false;
    const LeftRight mid = forksLeftRight(1, 2);
    if (!isOneOf(zone5(F(mid.left)), {10, 11}) || !isOneOf(zone5(F(mid.right)), {11, 12})) return false;
    const LeftRight low = forksLeftRight(3, 4);
    if (zone5(F(low.left)) != 20 || !isOneOf(zone5(F(low.right)), {23, 24})) return false;
    const ByX S = endsByX(0, 2);
    if (zone5(E(S.at[0])) != 0 || !isOneOf(zone5(E(S.at[1])), {1, 2}) || !isOneOf(zone5(E(S.at[2])), {3, 4}))
        return false;
    const ByX T = endsByX(3, 6);
    if (zone5(E(T.at[0])) != 20 || !isOneOf(zone5(E(T.at[1])), {21, 22}) ||
        !isOneOf(zone5(E(T.at[2])), {22, 23, 24}) || zone5(E(T.at[3])) != 24)
        return false;

    if (!line(E(S.at[0]), F(0), {0}, {3})) return false;
    if (!line(E(S.at[1]), F(0), {0}, {4})) return false;
    if (!line(E(S.at[2]), F(mid.right), {0}, {4})) return false;
    if (!footSerif(E(T.at[0]), E(T.at[1]), F(low.left))) return false;
    if (!footSerif(E(T.at[2]), E(T.at[3]), F(low.right))) return false;
    if (!join(0, mid.left, {0}, {3, 4}, atLeast(2.2))) return false;
    if (!join(mid.left, low.left, {0}, {3, 4}, atLeast(2.2))) return false;
    if (!join(mid.right, low.right, {0}, {3})) return false;
    return join(mid.left, mid.right, {0}, {2, 3}, atMost(0.3));
}

// Serifs on the stem's top (Fa), the arm's end (Fb) and the leg's foot
// (F4).
bool capitalKTopAndLegFootSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    if (zone5(F(top.left)) != 0 || !isOneOf(zone5(F(top.right)), {3, 4})) return false;
    const LeftRight mid = forksLeftRight(2, 3);
    if (!isOneOf(zone5(F(mid.left)), {10, 11}) || !isOneOf(zone5(F(mid.right)), {11, 12})) return false;
    if (!isOneOf(zone5(F(4)), {23, 24})) return false;
    const ByX S = endsByX(0, 3);
    if (zone5(E(S.at[0])) != 0 || !isOneOf(zone5(E(S.at[1])), {1, 2}) || !isOneOf(zone5(E(S.at[2])), {2, 3}) ||
        zone5(E(S.at[3])) != 4)
        return false;
    const ByX T = endsByX(4, 6);
    if (!isOneOf(zone5(E(T.at[0])), {20, 21, 22}) || !isOneOf(zone5(E(T.at[1])), {22, 23}) ||
        zone5(E(T.at[2])) != 24)
        return false;

    if (!topSerifs(S, top.left, top.right)) return false;
    if (!line(E(T.at[0]), F(mid.left), {0, 2}, {1, 2})) return false;
    if (!footSerif(E(T.at[1]), E(T.at[2]), F(4))) return false;
    if (!join(top.left, mid.left, {0}, {3, 4}, atLeast(2.2))) return false;
    if (!join(top.right, mid.right, {0}, {4})) return false;
    if (!join(mid.right, 4, {0}, {3})) return false;
    return join(mid.left, mid.right, {0}, {2, 3}, atMost(0.5));
}

// Serifs everywhere: the stem's top (Fa), the arm's end (Fb), the
// stem's foot (Fe) and the leg's foot (Ff).
bool capitalKAllSerifs() {
    const LeftRight top = forksLeftRight(0, 1);
    if (zone5(F(top.left)) != 0 || !isOneOf(zone5(F(top.right)), {3, 4})) return false;
    const LeftRight mid = forksLeftRight(2, 3);
    if (!isOneOf(zone5(F(mid.left)), {10, 11}) || !isOneOf(zone5(F(mid.right)), {11, 12})) return false;
    const LeftRight low = forksLeftRight(4, 5);
    if (zone5(F(low.left)) != 20 || !isOneOf(zone5(F(low.right)), {23, 24})) return false;
    const ByX S = endsByX(0, 3);
    if (zone5(E(S.at[0])) != 0 || !isOneOf(zone5(E(S.at[1])), {1, 2}) || !isOneOf(zone5(E(S.at[2])), {2, 3}) ||
        zone5(E(S.at[3])) != 4)
        return false;
    const ByX T = endsByX(4, 7);
    if (zone5(E(T.at[0])) != 20 || !isOneOf(zone5(E(T.at[1])), {21, 22}) || !isOneOf(zone5(E(T.at[2])), {22, 23}) ||
        zone5(E(T.at[3])) != 24)
        return false;

    if (!topSerifs(S, top.left, top.right)) return false;
    if (!footSerif(E(T.at[0]), E(T.at[1]), F(low.left))) return false;
    if (!footSerif(E(T.at[2]), E(T.at[3]), F(low.right))) return false;
    if (!join(top.left, mid.left, {0}, {3, 4}, atLeast(1.8))) return false;
    if (!join(top.right, mid.right, {0}, {4})) return false;
    if (!join(mid.left, low.left, {0}, {3, 4}, atLeast(1.8))) return false;
    return join(mid.right, low.right, {0}, {3});
}

int32_t recogniseK() {
    // The stem: at least two nearly full columns in the left quarter.
    if (fewFullLeftColumnsTest() == 1) return 0;
    if (g.HoleCount != 0) return 0;

    switch (g.ForkCount) {
    case 2:
        if (g.EndCount != 4) return 0;
        if (fullRightColumnTest() == 1) return 0;
        if (smallKTwoForksLowArm() || smallKArmAndLegBar()) return SmallK;
        if (capitalKTwoForksHighArm() || capitalKArmAndLegOnStem()) return CapitalK;
        return 0;
    case 3:
        if (g.EndCount != 5) return 0;
        if (smallKFootSerif() || smallKArmSerif() || smallKLegSerif()) return SmallK;
        return 0;
    case 4:
        if (g.EndCount != 6) return 0;
        if (smallKArmAndLegSerifs()) return SmallK;
        if (capitalKFootSerifs() || capitalKStemSerifs() || capitalKArmAndFootSerifs()) return CapitalK;
        if (smallKArmAndFootSerifs()) return SmallK;
        return 0;
    case 5:
        if (g.EndCount != 7) return 0;
        if (capitalKTopAndStemFootSerifs() || capitalKStemAndLegFootSerifs() || capitalKTopAndLegFootSerifs())
            return CapitalK;
        return 0;
    case 6:
        if (g.EndCount != 8) return 0;
        return capitalKAllSerifs() ? CapitalK : 0;
    default:
        return 0;
    }
}
