// The p: a bowl (one hole) in the upper part of the glyph and a stem that
// descends from the bowl's left side. With one fork the stem is plain; two
// forks come from a serif at its top or a foot serif at its bottom, three
// from both.
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

// 1 when a tall, narrow glyph shows the marks of a bowl that is not a p's:
// several skeleton columns of the right third that end four times, or a
// right edge that jumps out below the lowest pair of two-run rows.
int32_t narrowBowlTest();

namespace {

constexpr int32_t Accepted = 2;

// The bowl is high in the box, reaches its right side, and is big enough.
bool bowlHighAndRight() {
    const HoleRecord& hole = g.Holes[0];
    if ((hole.top + hole.bottom) / 2 > (g.BoxTop + g.BoxBottom) / 2) return false;
    if (hole.top > g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom > g.BoxBottom - g.BoxHeight / 6) return false;
    if (hole.left > g.BoxLeft + g.BoxWidth / 2) return false;
    if (hole.right < g.BoxRight - 1) return false;
    return holeAreaRatio() >= 0.17;
}

// The branch from the top-left fork down to the fork below it: a bow whose
// code goes with its chord (1 when the lower fork lies not left of the
// upper one, 2 when it lies left), ending below where it starts.
bool bowedDownBetween(int32_t upper, int32_t lower) {
    Stroke st;
    if (!forkTraceShape(upper, lower, st)) return false;
    const bool bowed = (st.s == 1 && g.ChordDirection != -1) || (st.s == 2 && g.ChordDirection == -1);
    return bowed && isOneOf(st.q, {3, 4});
}

// One fork where the stem meets the bowl, one end at the foot of the stem.
bool plainStem() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (g.Holes[0].top > g.BoxTop + 1) return false;
    if (!isOneOf(zone3(F0), {3, 6})) return false;
    if (E0.x > g.BoxLeft + g.BoxWidth / 3) return false;
    if (E0.y < g.BoxBottom - 1) return false;

    // The stem, from the foot up to the fork: the fork not below the foot.
    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (!isOneOf(st.s, {0, 1, 2})) return false;
    if (!isOneOf(st.q, {1, 2})) return false;
    return g.ChordSlope >= 0.6;
}

// Two forks: a serif at the top left of the stem (F0, end E0) and the fork
// where the bowl rejoins the stem (F1), the foot E1 below it.
bool topSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (!isOneOf(zone4(F0), {0, 1})) return false;
    if (!isOneOf(zone4(F1), {4, 5, 8, 9, 12, 13})) return false;
    if (E0.x > g.BoxLeft + g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    if (E1.x > g.BoxRight - g.BoxWidth / 3 || E1.y < g.BoxBottom - 1) return false;

    // The serif, from its tip down to the upper fork.
    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (st.s != 0 || st.q != 3) return false;

    // The stem, from the foot up to the lower fork.
    if (!traceShape(E1, F1, st)) return false;
    const bool stemUp = (st.s == 0 && isOneOf(st.q, {1, 2})) || (st.s == 2 && g.ChordDirection != -1 && st.q == 1);
    if (!stemUp) return false;

    return bowedDownBetween(0, 1);
}

// Two forks: where the bowl meets the stem (F0) and a foot serif across the
// stem's bottom (F1) with its two ends.
bool footSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (g.Holes[0].top > g.BoxTop + 1) return false;
    if (!isOneOf(zone5(F0), {10, 11, 16})) return false;
    if (!isOneOf(zone5(F1), {20, 21})) return false;
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& L = end(ends01.left);
    const PointXY& R = end(ends01.right);
    if (zone5(L) != 20) return false;
    if (!isOneOf(zone5(R), {21, 22})) return false;

    // The two halves of the foot serif, each running into the foot's fork.
    Stroke st;
    if (!traceShape(L, F1, st)) return false;
    if (st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, F1, st)) return false;
    if (st.s != 0 || st.q != 1) return false;

    // The stem between the two forks: straight and steep.
    if (!forkTraceShape(0, 1, st)) return false;
    if (st.s != 0 || !isOneOf(st.q, {3, 4})) return false;
    return g.ChordSlope >= 2.2;
}

// Three forks: a top serif (F0, end E0), the fork where the bowl rejoins
// the stem (F1), and a foot serif (F2) with its two ends.
bool twoSerifs() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone4(F0), {0, 1})) return false;
    if (!isOneOf(zone4(F1), {5, 8, 9, 13})) return false;
    if (!isOneOf(zone4(F2), {12, 13})) return false;
    if (E0.x > g.BoxLeft + g.UnitWidth || E0.y > g.BoxTop + g.UnitHeight) return false;
    const LeftRight ends12 = endsLeftRight(1, 2);
    const PointXY& L = end(ends12.left);
    const PointXY& R = end(ends12.right);
    if (L.x > g.BoxLeft + g.UnitWidth || L.y < g.BoxBottom - g.UnitHeight) return false;
    if (!isOneOf(zone3(R), {7, 8}) || R.y < g.BoxBottom - g.UnitHeight) return false;

    // The top serif: straight; a fork right of its tip must not lie above it.
    Stroke st;
    if (!traceShape(E0, F0, st)) return false;
    if (st.s != 0) return false;
    if (st.q == 2 && F0.y < E0.y) return false;

    // The two halves of the foot serif.
    if (!traceShape(L, F2, st)) return false;
    if (st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, F2, st)) return false;
    if (st.s != 0 || st.q != 1) return false;

    if (!bowedDownBetween(0, 1)) return false;

    // The stem from the bowl's lower fork down to the foot's fork.
    if (!forkTraceShape(1, 2, st)) return false;
    return st.s == 0 && isOneOf(st.q, {3, 4});
}

}  // namespace

int32_t narrowBowlTest() {
    const int32_t H = g.ImageHeight;

    int32_t fourEnds = 0;
    for (int32_t x = g.BoxLeft + (2 * g.BoxWidth) / 3; x <= g.BoxRight - 1; ++x)
        if (g.SkeletonColumnEnds[x] == 4) ++fourEnds;
    if (fourEnds > 1) return 1;

    // The lowest profile index (not 0, not below H - H/4) whose row and the
    // row above both have two runs; 0 when there is none.
    int32_t k = 0;
    for (int32_t i = H - H / 4; i >= 1; --i) {
        if (g.RowRuns[i] == 2 && g.RowRuns[i - 1] == 2) {
            k = i;
            break;
        }
    }
    return g.RightMargin[k + 1] - g.RightMargin[k] > 3 ? 1 : 0;
}

int32_t recogniseP() {
    // Topology: one hole, the bowl, high and reaching the right side.
    if (g.HoleCount != 1) return 0;
    if (!bowlHighAndRight()) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 1:
        if (g.EndCount != 1) return 0;
        if (g.AspectRatio > 2.0 && narrowBowlTest() == 1) return 0;
        accepted = plainStem();
        break;
    case 2:
        if (g.EndCount != 2) return 0;
        accepted = topSerif() || footSerif();
        break;
    case 3:
        if (g.EndCount != 3) return 0;
        accepted = twoSerifs();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
