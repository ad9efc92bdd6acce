// The d: the mirror image of b, a tall stem on the right with a bowl in its
// lower part on the left. The stem has a foot below the bowl (two forks, two
// ends) or ends in the bowl (one fork, one end).
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The bowl lies low, reaches both sides, and is big enough.
bool bowlLow() {
    const HoleRecord& hole = g.Holes[0];
    if ((hole.top + hole.bottom) / 2 < (g.BoxTop + g.BoxBottom) / 2) return false;
    if (hole.top < g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom < g.BoxBottom - g.BoxHeight / 4) return false;
    if (hole.left > g.BoxLeft + g.BoxWidth / 4) return false;
    if (hole.right < g.BoxRight - g.BoxWidth / 3) return false;
    return holeAreaRatio() >= 0.2;
}

// The stem from its top down to the upper fork: straight, or bowed without
// its lower point running left of its upper one, and heading down.
bool stemDown(const Stroke& st) {
    const bool straightOrBowed = st.s == 0 || (st.s == 1 && g.ChordDirection != -1);
    return straightOrBowed && st.q >= 3;
}

// Two forks on the right where the bowl leaves and rejoins the stem, the
// stem's top on the top row and a short foot at the bottom right.
int32_t stemWithFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    const int32_t R = g.BoxRight - g.BoxWidth / 2;

    if (F0.x < R || F0.y > g.BoxBottom - g.BoxHeight / 3) return 0;
    if (F1.x < R || F1.y < g.BoxBottom - g.BoxHeight / 3) return 0;
    if (E0.x < g.BoxLeft + g.BoxWidth / 3 || E0.y > g.BoxTop + 1) return 0;
    if (E1.x < g.BoxRight - g.BoxWidth / 3 || E1.y < g.BoxBottom - g.UnitHeight) return 0;

    Stroke st;
    if (!traceShape(E0, F0, st)) return 0;
    if (!stemDown(st)) return 0;

    // The foot, from its end up to the lower fork: short and straight.
    return shortFootUp(E1, F1);
}

// One fork on the right where the bowl leaves the stem, the stem's top on
// the top row; the stem down to the fork is nearly as short as its chord,
// or else steep.
int32_t stemIntoBowl() {
    const PointXY& F = g.ForkPoints[0];
    const PointXY& E = g.EndPoints[0];
    if (F.x < g.BoxRight - g.BoxWidth / 2) return 0;
    if (F.y > g.BoxBottom - g.BoxHeight / 3) return 0;
    if (E.x < g.BoxLeft + g.BoxWidth / 3) return 0;
    if (E.y > g.BoxTop + 1) return 0;

    Stroke st;
    if (!traceShape(E, F, st)) return 0;
    if (!stemDown(st)) return 0;
    if (g.TraceLengthRatio <= 1.2) return 1;
    return g.ChordSlope >= 1.8;
}

}  // namespace

int32_t recogniseD() {
    // Topology: one hole, the bowl, low in the box.
    if (g.HoleCount != 1) return 0;
    if (!bowlLow()) return 0;

    if (g.ForkCount == 2 && g.EndCount == 2) return stemWithFoot() ? Accepted : 0;
    if (g.ForkCount == 1 && g.EndCount == 1) return stemIntoBowl() ? Accepted : 0;
    return 0;
}
