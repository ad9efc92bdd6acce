// The g: the single-storey g, a bowl high in the box with a tail that
// leaves it on the right, descends and turns left (one hole), and the
// two-storey g, an upper bowl over a lower loop (two holes).
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"

namespace {

constexpr int32_t Accepted = 2;

int32_t holeCentre(const HoleRecord& h) { return (h.top + h.bottom) / 2; }
int32_t boxCentre() { return (g.BoxTop + g.BoxBottom) / 2; }
int32_t middleColumn() { return g.BoxLeft + g.BoxWidth / 2; }

// One hole, one fork, one end: the bowl fills the upper part, the tail
// leaves it at a fork on the right and ends low on the left, bowing under
// the bowl.
bool singleStorey() {
    const HoleRecord& bowl = g.Holes[0];
    if (holeCentre(bowl) > boxCentre()) return false;
    if (bowl.top > g.BoxTop + g.UnitHeight) return false;
    if (bowl.bottom > g.BoxBottom - g.BoxHeight / 4) return false;
    if (bowl.left > g.BoxLeft + g.BoxWidth / 3) return false;
    if (bowl.right < g.BoxRight - g.BoxWidth / 3) return false;
    if (holeAreaRatio() < 0.22) return false;

    const PointXY& F0 = g.ForkPoints[0];
    if (F0.x < g.BoxRight - g.BoxWidth / 2 || F0.y > g.BoxBottom - g.BoxHeight / 4) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (E0.x > g.BoxLeft + g.BoxWidth / 3 || E0.y < g.BoxBottom - 2 * g.UnitHeight) return false;

    Stroke st;
    return traceShape(E0, F0, st) && st.s == 2 && g.ChordDirection == -1 && st.q == 2;
}

// One hole, two forks, two ends: the bowl and an ear at its top right (the
// ear's end E0, its fork F0), and a tail that leaves the bowl at a second
// fork F1 and ends at E1 on the left. The bowl's tests and those of the ear
// are shared; the tail's fork and end differ between the two forms.
bool bowlWithEar() {
    const HoleRecord& bowl = g.Holes[0];
    if (holeCentre(bowl) > boxCentre()) return false;
    if (bowl.top > g.BoxTop + g.UnitHeight) return false;
    if (bowl.bottom > g.BoxBottom - g.BoxHeight / 3) return false;
    if (bowl.left > g.BoxLeft + g.BoxWidth / 3) return false;
    if (bowl.right < g.BoxRight - g.BoxWidth / 2) return false;
    if (holeAreaRatio() < 0.1) return false;
    const PointXY& F0 = g.ForkPoints[0];
    return F0.x >= g.BoxRight - g.BoxWidth / 2 && F0.y <= g.BoxTop + g.BoxHeight / 3;
}

// The ear, from its end down to its fork: straight, the fork not on its left.
bool earToFork() {
    Stroke st;
    return traceShape(g.EndPoints[0], g.ForkPoints[0], st) && st.s == 0 && !isOneOf(st.q, {2, 3});
}

// The tail leaves the bowl on the left, in the upper half, and loops round
// below it to end in the middle rows on the left: a long trace that runs
// past its chord.
bool earAndLoopingTail() {
    if (!bowlWithEar()) return false;
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    const int32_t M = middleColumn();
    if (F1.x > M) return false;
    if (F1.y < g.BoxTop + 2 * g.UnitHeight || F1.y > g.BoxTop + g.UnitHeight + g.BoxHeight / 2) return false;
    if (E0.x < M || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    if (E1.x > M) return false;
    if (E1.y < g.BoxTop + g.BoxHeight / 2 - g.UnitHeight || E1.y > g.BoxBottom - g.UnitHeight) return false;

    if (!earToFork()) return false;
    Stroke st;
    if (!traceShape(E1, g.ForkPoints[1], st) || g.TraceLengthRatio < 2.5) return false;
    return st.s == 10 && g.ChordDirection == -1 && !isOneOf(st.q, {3, 4});
}

// The tail leaves the bowl on the right, in the upper half, and bows down
// and left to end on the bottom rows.
bool earAndFallingTail() {
    if (!bowlWithEar()) return false;
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    const int32_t M = middleColumn();
    if (F1.x < M) return false;
    if (F1.y < g.BoxTop + 2 * g.UnitHeight || F1.y > g.BoxTop + g.UnitHeight + g.BoxHeight / 2) return false;
    if (E0.x < M || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    if (E1.x > M) return false;
    if (E1.y < g.BoxBottom - g.UnitHeight) return false;

    if (!earToFork()) return false;
    Stroke st;
    return traceShape(E1, g.ForkPoints[1], st) && st.s == 2 && g.ChordDirection == -1 && st.q == 2;
}

// The two holes of a two-storey g: U the upper (the smaller top; Holes[1]
// on equal tops), D the other; as indices into Holes.
struct Storeys {
    int32_t upper;
    int32_t lower;
};

Storeys storeys() {
    if (g.Holes[0].top < g.Holes[1].top) return {0, 1};
    return {1, 0};
}

// The upper bowl: centred high, reaching the top (within `topReach` rows),
// not below the middle by more than a unit, across the middle, and at least
// a tenth of the box.
bool upperBowl(int32_t k, int32_t topReach) {
    const HoleRecord& U = g.Holes[k];
    if (holeCentre(U) > boxCentre()) return false;
    if (U.top > g.BoxTop + topReach) return false;
    if (U.bottom > g.BoxTop + g.BoxHeight / 2 + g.UnitHeight) return false;
    if (U.left > g.BoxLeft + g.BoxWidth / 2) return false;
    if (U.right < g.BoxRight - g.BoxWidth / 2) return false;
    return holeAreaRatioOf(k) >= 0.1;
}

// The lower loop: centred low, from about the middle down to the bottom
// (within `bottomReach` rows), wide, and at least 12 % of the box.
bool lowerLoop(int32_t k, int32_t bottomReach) {
    const HoleRecord& D = g.Holes[k];
    if (holeCentre(D) < boxCentre()) return false;
    if (D.top < g.BoxTop + g.BoxHeight / 2 - g.UnitHeight) return false;
    if (D.bottom < g.BoxBottom - bottomReach) return false;
    if (D.left > g.BoxLeft + g.BoxWidth / 3) return false;
    if (D.right < g.BoxRight - g.BoxWidth / 3) return false;
    return holeAreaRatioOf(k) >= 0.12;
}

// Two holes, three forks, one end: the ear's fork at the top right, two
// forks where the link between the storeys meets them, and the ear straight
// down to its fork.
bool twoStoreysWithEar() {
    const Storeys s = storeys();
    if (!upperBowl(s.upper, g.UnitHeight)) return false;
    if (!lowerLoop(s.lower, g.UnitHeight)) return false;
    if (!isOneOf(zone5(g.ForkPoints[0]), {3, 4})) return false;
    if (!isOneOf(zone5(g.ForkPoints[1]), {5, 6, 7, 10, 11, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[2]), {10, 11, 12, 15, 16})) return false;
    if (zone5(g.EndPoints[0]) != 4) return false;

    Stroke st;
    return traceShape(g.EndPoints[0], g.ForkPoints[0], st) && st.s == 0 && !isOneOf(st.q, {2, 3});
}

// Two holes, two forks, no end: the storeys touch the top and the bottom
// rows, and the link between them runs steeply down on the left.
bool twoStoreysClosed() {
    const Storeys s = storeys();
    if (!upperBowl(s.upper, 1)) return false;
    if (!lowerLoop(s.lower, 1)) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const int32_t M = middleColumn();
    if (F0.x > M) return false;
    if (F0.y < g.BoxTop + 2 * g.UnitHeight || F0.y > g.BoxTop + g.BoxHeight / 2 + g.UnitHeight) return false;
    if (F1.x > M) return false;
    if (F1.y < g.BoxTop + g.BoxHeight / 2 - g.UnitHeight || F1.y > g.BoxBottom - g.UnitHeight) return false;

    Stroke st;
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 1.4;
}

}  // namespace

int32_t recogniseG() {
    bool accepted = false;
    if (g.HoleCount == 1 && g.ForkCount == 1 && g.EndCount == 1)
        accepted = singleStorey();
    else if (g.HoleCount == 1 && g.ForkCount == 2 && g.EndCount == 2)
        accepted = earAndLoopingTail() || earAndFallingTail();
    else if (g.HoleCount == 2 && g.ForkCount == 3 && g.EndCount == 1)
        accepted = twoStoreysWithEar();
    else if (g.HoleCount == 2 && g.ForkCount == 2 && g.EndCount == 0)
        accepted = twoStoreysClosed();
    else
        return 0;
    return accepted ? Accepted : 0;
}
