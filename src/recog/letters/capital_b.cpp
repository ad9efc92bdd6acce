// The B: a left stem with two bowls on its right, one above the other, so
// the skeleton always has two holes. The bare letter has two forks where
// the middle bar leaves the stem and meets the bowls; serifs that stick out
// at the stem's top or bottom add a fork and an end each.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

bool capitalBBare();
bool capitalBBothSerifs();
bool capitalBFootSerif();
bool capitalBTopSerif();

namespace {

constexpr int32_t Accepted = 2;

// Index of the largest right margin in first..last, the first on equal
// values.
int32_t widestRightMargin(int32_t first, int32_t last) {
    int32_t best = first;
    for (int32_t k = first + 1; k <= last; ++k)
        if (g.RightMargin[k] > g.RightMargin[best]) best = k;
    return best;
}

// Index of the smallest right margin from `from` stepping by `step` while
// the index stays within 0..H-1, the first met on equal values.
int32_t narrowestRightMargin(int32_t from, int32_t step) {
    int32_t best = from;
    for (int32_t k = from + step; k >= 0 && k < g.ImageHeight; k += step)
        if (g.RightMargin[k] < g.RightMargin[best]) best = k;
    return best;
}

// Fires (true) when the glyph is no B by its profiles: no stem on the left,
// or, with a nearly full column on the right, no clear waist between the
// bowls on the right contour.
bool waistRejects() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;

    // The stem: at least two nearly full columns in the left third.
    if (W / 3 <= 0) return true;
    int32_t stemColumns = 0;
    for (int32_t x = 1; x <= W / 3; ++x)
        if (g.ColumnInk[x - 1] > H - 4) ++stemColumns;
    if (stemColumns < 2) return true;

    // Without a nearly full column in the right third there is no waist to
    // look for.
    bool rightColumn = false;
    for (int32_t k = W - 1; k >= 2 * W / 3 + 1; --k) {
        if (g.ColumnInk[k] > H - 5) {
            rightColumn = true;
            break;
        }
    }
    if (!rightColumn) return false;

    // The first two-run row of the middle (the two bowls side by side with
    // the stem), then the first one-run row below it (the waist).
    int32_t k0 = 2 * H / 3;
    for (int32_t k = H / 4; k < 2 * H / 3; ++k) {
        if (g.RowRuns[k] == 2) {
            k0 = k;
            break;
        }
    }
    int32_t m = 3 * H / 4;
    for (int32_t k = k0 + 1; k < 3 * H / 4; ++k) {
        if (g.RowRuns[k] == 1) {
            m = k;
            break;
        }
    }

    // The deepest point of the waist near that row.
    const int32_t first = m - 3 < 0 ? 0 : m - 3;
    const int32_t last = m + 3 > H - 1 ? H - 1 : m + 3;
    const int32_t j = widestRightMargin(first, last);
    if (g.RightMargin[j] < 3) return true;

    // The bowls' outermost points above and below it.
    const int32_t jU = narrowestRightMargin(j, -1);
    const int32_t jD = narrowestRightMargin(j, +1);
    if (jU < H / 8 || jD > H - H / 8) return true;
    if (g.RightMargin[jU] >= g.RightMargin[j]) return true;
    return g.RightMargin[jD] > g.RightMargin[j] - 2;
}

// The upper and the lower hole: the upper has the smaller top (Holes[1] on
// equal tops).
struct Bowls {
    const HoleRecord* upper;
    const HoleRecord* lower;
};

Bowls bowls() {
    if (g.Holes[0].top < g.Holes[1].top) return {&g.Holes[0], &g.Holes[1]};
    return {&g.Holes[1], &g.Holes[0]};
}

int32_t centreOf(const HoleRecord& h) { return (h.top + h.bottom) / 2; }
int32_t boxCentre() { return (g.BoxTop + g.BoxBottom) / 2; }

// The hole tests every form with serifs shares, with the upper hole's top
// at most `upperTopSlack` below the box top.
bool bowlsInPlace(const Bowls& b, int32_t upperTopSlack) {
    const HoleRecord& U = *b.upper;
    const HoleRecord& D = *b.lower;
    if (centreOf(U) > boxCentre()) return false;
    if (U.top > g.BoxTop + upperTopSlack) return false;
    if (U.bottom > g.BoxTop + g.BoxHeight / 2 + g.UnitHeight) return false;
    if (U.right < g.BoxRight - 2 * g.UnitWidth) return false;
    if (centreOf(D) < boxCentre()) return false;
    if (D.top < g.BoxTop + g.BoxHeight / 2 - g.UnitHeight) return false;
    if (D.bottom < g.BoxBottom - g.UnitHeight) return false;
    return D.right >= g.BoxRight - g.UnitWidth;
}

// The middle bar from the left fork a to the right fork b: of the given
// shape, not ending above its start, and at most as steep as given.
bool barBetween(int32_t a, int32_t b, int32_t shape, double maxSlope) {
    Stroke st;
    if (!forkTraceShape(a, b, st)) return false;
    if (st.s != shape) return false;
    if (isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= maxSlope;
}

// The upper bowl from the fork at the stem's top round to fork b: one bow,
// its end below and right of its start.
bool upperBowl(int32_t top, int32_t b) {
    Stroke st;
    if (!forkTraceShape(top, b, st)) return false;
    return st.s == 1 && st.q == 3;
}

// The lower bowl from the middle bar's right fork a round to the fork b at
// the stem's foot: one bow the other way, its end below and left.
bool lowerBowl(int32_t a, int32_t b) {
    Stroke st;
    if (!forkTraceShape(a, b, st)) return false;
    return st.s == 2 && st.q == 4 && g.ChordDirection == -1;
}

}  // namespace

// Two forks, no end: the middle bar leaves the stem at the left fork and
// meets the bowls at the right one.
bool capitalBBare() {
    const Bowls b = bowls();
    const HoleRecord& U = *b.upper;
    const HoleRecord& D = *b.lower;

    if (centreOf(U) > boxCentre()) return false;
    if (U.top > g.BoxTop + 1) return false;
    if (U.bottom > g.BoxTop + g.BoxHeight / 2 + g.UnitHeight) return false;
    if (U.left > g.BoxLeft + g.UnitWidth) return false;
    if (U.right < g.BoxRight - 2 * g.UnitWidth) return false;
    if (holeAreaRatioOf(1) < 0.2) return false;
    if (centreOf(D) < boxCentre()) return false;
    if (D.top < g.BoxTop + g.BoxHeight / 2 - g.UnitHeight) return false;
    if (D.bottom < g.BoxBottom - 1) return false;
    if (D.left > g.BoxLeft + g.UnitWidth) return false;
    if (D.right < g.BoxRight - g.UnitWidth) return false;

    const LeftRight f = forksLeftRight(0, 1);
    if (zone5(g.ForkPoints[f.left]) != 10) return false;
    if (!isOneOf(zone5(g.ForkPoints[f.right]), {7, 12, 13, 14})) return false;

    // The middle bar: a single bow or a long flat path, nearly level.
    Stroke st;
    if (!forkTraceShape(f.left, f.right, st)) return false;
    if (!isOneOf(st.s, {1, 15})) return false;
    if (isOneOf(st.q, {1, 4})) return false;
    return g.ChordSlope <= 0.3;
}

// Four forks, two ends: serifs stick out left at the stem's top (E0 at F0)
// and bottom (E1 at F3); the middle bar runs from F1/F2's left to right.
bool capitalBBothSerifs() {
    const Bowls b = bowls();
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F3 = g.ForkPoints[3];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    const LeftRight mid = forksLeftRight(1, 2);

    if (holeAreaRatioOf(1) < 0.2) return false;
    if (!bowlsInPlace(b, g.UnitHeight)) return false;
    if (zone3(F0) != 0) return false;
    if (!isOneOf(zone5(g.ForkPoints[mid.left]), {11, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[mid.right]), {8, 13, 14})) return false;
    if (zone3(F3) != 6) return false;
    if (E0.x > g.BoxLeft + g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    if (E1.x > g.BoxLeft + g.UnitWidth || E1.y < g.BoxBottom - g.UnitHeight) return false;

    if (!straightTo(E0, F0, 3)) return false;
    if (!straightTo(E1, F3, 2)) return false;
    if (!steepForkDown(0, mid.left, 2.2)) return false;
    if (!barBetween(mid.left, mid.right, 0, 0.3)) return false;
    if (!steepForkDown(mid.left, 3, 2.2)) return false;
    Stroke st;
    if (!forkTraceShape(0, mid.right, st)) return false;
    if (st.s != 1 || st.q != 3 || g.ChordDirection != 1) return false;
    return lowerBowl(mid.right, 3);
}

// Three forks, one end: a serif sticks out left at the stem's foot (E0 at
// F2); F0/F1 are where the middle bar leaves the stem and meets the bowls.
bool capitalBFootSerif() {
    const Bowls b = bowls();
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight bar = forksLeftRight(0, 1);

    if (holeAreaRatioOf(1) < 0.1) return false;
    if (!bowlsInPlace(b, 1)) return false;
    if (!isOneOf(zone5(g.ForkPoints[bar.left]), {10, 11, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[bar.right]), {8, 13, 14})) return false;
    if (zone3(F2) != 6) return false;
    if (E0.x > g.BoxLeft || E0.y < g.BoxBottom - g.UnitHeight) return false;

    if (!straightTo(E0, F2, 2)) return false;
    if (!barBetween(bar.left, bar.right, 1, 0.3)) return false;
    if (!steepForkDown(bar.left, 2, 2.2)) return false;
    return lowerBowl(bar.right, 2);
}

// Three forks, one end: a serif sticks out left at the stem's top (E0 at
// F0); the middle bar runs from F1/F2's left to right.
bool capitalBTopSerif() {
    const Bowls b = bowls();
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    const LeftRight mid = forksLeftRight(1, 2);

    if (holeAreaRatioOf(1) < 0.1) return false;
    if (!bowlsInPlace(b, 1)) return false;
    if (!isOneOf(zone5(F0), {0, 1})) return false;
    if (!isOneOf(zone5(g.ForkPoints[mid.left]), {11, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[mid.right]), {8, 13, 14})) return false;
    if (E0.x > g.BoxLeft || E0.y > g.BoxTop + g.UnitHeight) return false;

    if (!straightTo(E0, F0, 3)) return false;
    if (!upperBowl(0, mid.right)) return false;
    if (!steepForkDown(0, mid.left, 2.2)) return false;
    Stroke st;
    if (!forkTraceShape(mid.left, mid.right, st)) return false;
    if (st.s != 0 || !isOneOf(st.q, {2, 3})) return false;
    return g.ChordSlope <= 0.4;
}

int32_t recogniseCapitalB() {
    if (waistRejects()) return 0;
    if (g.HoleCount != 2) return 0;

    bool accepted = false;
    if (g.ForkCount == 2 && g.EndCount == 0)
        accepted = capitalBBare();
    else if (g.ForkCount == 4 && g.EndCount == 2)
        accepted = capitalBBothSerifs();
    else if (g.ForkCount == 3 && g.EndCount == 1)
        accepted = capitalBFootSerif() || capitalBTopSerif();
    return accepted ? Accepted : 0;
}
