// The b: a tall stem on the left whose lower part closes into a bowl on the
// right. The stem has a foot below the bowl (two forks, two ends) or ends in
// the bowl (one fork, one end).
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// A row of the top fifth inked almost across the glyph: a bar, not the top
// of a stem.
bool topBar() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    for (int32_t r = 1; r <= H / 5; ++r)
        if (g.RowInk[r - 1] > W - 3) return true;
    return false;
}

// The bowl lies low and to the right, and is big enough.
bool bowlLowAndRight() {
    const HoleRecord& hole = g.Holes[0];
    if ((hole.top + hole.bottom) / 2 < (g.BoxTop + g.BoxBottom) / 2) return false;
    if (hole.top < g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom < g.BoxBottom - g.BoxHeight / 4) return false;
    if (hole.left > g.BoxLeft + g.BoxWidth / 3) return false;
    if (hole.right < g.BoxRight - g.BoxWidth / 4) return false;
    return holeAreaRatio() >= 0.2;
}

// Two forks on the left where the bowl leaves and rejoins the stem, the
// stem's top on the top row and a short foot below the bowl.
int32_t stemWithFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    const int32_t M = g.BoxLeft + g.BoxWidth / 2;
    const int32_t T = g.BoxLeft + g.BoxWidth / 3;

    if (F0.x > M || F0.y > g.BoxBottom - g.BoxHeight / 3) return 0;
    if (F1.x > M || F1.y < g.BoxBottom - g.BoxHeight / 3) return 0;
    if (E0.x > T || E0.y > g.BoxTop + 1) return 0;
    if (E1.x > T || E1.y < g.BoxBottom - g.UnitHeight) return 0;

    // The stem, from its top down to the upper fork: straight.
    Stroke st;
    if (!traceShape(E0, F0, st)) return 0;
    if (st.s != 0 || st.q < 3) return 0;

    // The foot, from its end up to the lower fork: short and straight.
    return shortFootUp(E1, F1);
}

// One fork on the left where the bowl leaves the stem, the stem's top on
// the top row, and the stem straight down to the fork.
int32_t stemIntoBowl() {
    const PointXY& F = g.ForkPoints[0];
    const PointXY& E = g.EndPoints[0];
    if (F.x > g.BoxLeft + g.BoxWidth / 2) return 0;
    if (F.y > g.BoxBottom - g.BoxHeight / 3) return 0;
    if (E.x > g.BoxLeft + g.BoxWidth / 3) return 0;
    if (E.y > g.BoxTop + 1) return 0;

    Stroke st;
    if (!traceShape(E, F, st)) return 0;
    return st.s == 0 && st.q >= 3;
}

}  // namespace

int32_t recogniseB() {
    if (topBar()) return 0;

    // Topology: one hole, the bowl, low and to the right.
    if (g.HoleCount != 1) return 0;
    if (!bowlLowAndRight()) return 0;

    if (g.ForkCount == 2 && g.EndCount == 2) return stemWithFoot() ? Accepted : 0;
    if (g.ForkCount == 1 && g.EndCount == 1) return stemIntoBowl() ? Accepted : 0;
    return 0;
}
