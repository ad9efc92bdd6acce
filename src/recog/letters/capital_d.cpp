// The D: a straight left stem closed on the right by one large bow, so the
// skeleton has one hole that fills most of the box. Serifs that stick out
// left at the stem's top or foot add a fork and an end each.
#include <cstdlib>

#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

bool capitalDBothSerifs();
bool capitalDRing();
bool capitalDTopSerif();
bool capitalDFootSerif();

namespace {

constexpr int32_t Accepted = 2;

// Index of the one-run row with the smallest right margin, scanning from
// `from` by `step` within 0..H-1 (the first met on equal values); -1 when
// no one-run row has a margin below W.
int32_t narrowestOneRunRow(int32_t from, int32_t step) {
    int32_t best = -1;
    int32_t smallest = g.ImageWidth;
    for (int32_t k = from; k >= 0 && k < g.ImageHeight; k += step) {
        if (g.RowRuns[k] == 1 && g.RightMargin[k] < smallest) {
            smallest = g.RightMargin[k];
            best = k;
        }
    }
    return best;
}

// A full-width row among row indices first..last.
bool wideRowIn(int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k)
        if (g.RowInk[k] > g.ImageWidth - 3) return true;
    return false;
}

// Fires (true) when the right side of the ring bulges the wrong way (it
// dents inward between its outermost rows above and below the middle), or
// when the ring is a rectangular frame.
bool bulgeRejects() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    const int32_t m = H / 2;

    // The outermost one-run rows of the right side, above and below the
    // middle row.
    const int32_t jU = narrowestOneRunRow(m, -1);
    if (jU < 0) return true;
    const int32_t jL = narrowestOneRunRow(m, +1);
    if (jL < 0) return true;

    // The innermost point of the right contour between them.
    int32_t M = 0;
    int32_t jM = m;
    for (int32_t k = jU; k <= jL; ++k) {
        if (g.RightMargin[k] > M) {
            M = g.RightMargin[k];
            jM = k;
        }
    }

    if (std::abs(jM - jU) >= 3 && std::abs(jM - jL) >= 2) {
        const int32_t upDent = M - g.RightMargin[jU];
        const int32_t downDent = M - g.RightMargin[jL];
        if (upDent > 1 && downDent > 1) return true;
        if (upDent > 3 && downDent > 0 && jM > m) return true;
    }

    // A rectangular frame: full rows at the top and bottom and a nearly
    // full column at the right.
    if (!wideRowIn(0, H / 5 - 1) || !wideRowIn(4 * H / 5, H - 1)) return false;
    for (int32_t k = 4 * W / 5; k <= W - 1; ++k)
        if (g.ColumnInk[k] > H - 3) return true;
    return false;
}

// The zone in the 5 x 5 grid of the hole's centre.
int32_t holeCentreZone() {
    const HoleRecord& hole = g.Holes[0];
    return zoneOf(5, (hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2);
}

}  // namespace

// Two forks, two ends: serifs stick out left at the stem's top (E0 at F0)
// and foot (E1 at F1).
bool capitalDBothSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];

    if (!isOneOf(holeCentreZone(), {12, 13})) return false;
    if (zone3(F0) != 0 || zone3(F1) != 6) return false;
    if (E0.x > g.BoxLeft + g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    if (E1.x > g.BoxLeft + g.UnitWidth || E1.y < g.BoxBottom - g.UnitHeight) return false;

    if (!straightTo(E0, F0, 3)) return false;
    if (!straightTo(E1, F1, 2)) return false;

    // The branch between the two forks: a single bow, bulging to the side
    // its chord's lean allows (code 1 unless the chord runs down to the
    // left, code 2 unless it runs down to the right), and nearly vertical.
    Stroke st;
    if (!forkTraceShape(0, 1, st)) return false;
    const bool bow = (st.s == 1 && g.ChordDirection != -1) || (st.s == 2 && g.ChordDirection != 1);
    if (!bow) return false;
    return g.ChordSlope >= 8.0;
}

// No fork, no end: a ring reaching every side of the box, with a straight
// stem on its left.
bool capitalDRing() {
    const HoleRecord& hole = g.Holes[0];
    if (hole.top > g.BoxTop + 1) return false;
    if (hole.bottom < g.BoxBottom - 1) return false;
    if (hole.left > g.BoxLeft + 1) return false;
    if (hole.right < g.BoxRight - 1) return false;
    return leftStemTest() == 0;
}

// One fork, one end: a serif sticks out left at the stem's top.
bool capitalDTopSerif() {
    const HoleRecord& hole = g.Holes[0];
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];

    if (hole.top > g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom < g.BoxBottom - 1) return false;
    if (holeAreaRatio() < 0.4) return false;
    if (!isOneOf(holeCentreZone(), {12, 13})) return false;
    if (zone3(F0) != 0) return false;
    if (E0.x > g.BoxLeft || E0.y > g.BoxTop + 2) return false;

    return straightTo(E0, F0, 3);
}

// One fork, one end: a serif sticks out left at the stem's foot.
bool capitalDFootSerif() {
    const HoleRecord& hole = g.Holes[0];
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];

    if (hole.top > g.BoxTop + 1) return false;
    if (hole.bottom < g.BoxBottom - g.UnitHeight) return false;
    if (holeAreaRatio() < 0.4) return false;
    if (!isOneOf(holeCentreZone(), {12, 13})) return false;
    if (zone3(F0) != 6) return false;
    if (E0.x > g.BoxLeft + 1 || E0.y < g.BoxBottom - 1) return false;

    return straightTo(E0, F0, 2);
}

int32_t recogniseCapitalD() {
    if (!(g.InkDensity <= 0.7)) return 0;

    // One hole that fills the box: from the top to the bottom, from the left
    // third to the right edge.
    if (g.HoleCount == 1) {
        const HoleRecord& hole = g.Holes[0];
        if (hole.top > g.BoxTop + g.UnitHeight) return 0;
        if (hole.bottom < g.BoxBottom - g.UnitHeight) return 0;
        if (hole.left > g.BoxLeft + g.BoxWidth / 3) return 0;
        if (hole.right < g.BoxRight - 1) return 0;
        if (holeAreaRatio() < 0.28) return 0;
    }

    if (bulgeRejects()) return 0;
    if (g.HoleCount != 1) return 0;

    bool accepted = false;
    if (g.ForkCount == 2 && g.EndCount == 2)
        accepted = capitalDBothSerifs();
    else if (g.ForkCount == 0 && g.EndCount == 0)
        accepted = capitalDRing();
    else if (g.ForkCount == 1 && g.EndCount == 1)
        accepted = capitalDTopSerif() || capitalDFootSerif();
    return accepted ? Accepted : 0;
}
