// The f: a stem whose top bends right into a hook, crossed by a bar below
// the hook, with or without a foot serif. No hole. The bar gives one fork
// when it sticks out on one side only and two close forks when it crosses
// the stem; a foot serif adds forks at the bottom; a skeleton that keeps
// only the hooked stem has no fork at all.
#include <cstdlib>

#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// More than one nearly full column in the right third of a wide image: a
// shape with a stem on the right, never an f.
bool fullColumnsOnTheRight() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    if (W <= 24) return false;
    int32_t full = 0;
    for (int32_t x = 2 * W / 3 + 1; x <= W; ++x)
        if (g.ColumnInk[x - 1] > H - 3) ++full;
    return full > 1;
}

// A row where the bar may lie: from a unit below the top down to half the
// box further.
bool atBarHeight(const PointXY& p) {
    return p.y >= g.BoxTop + g.UnitHeight && p.y <= g.BoxTop + g.UnitHeight + g.BoxHeight / 2;
}

// The hook's end, top right, running down left into the stem: straight, or
// one bow with the lower end on the left; the stem lies below left.
bool hookIntoStem(const Stroke& st) {
    const bool shape = st.s == 0 || (st.s == 1 && g.ChordDirection == -1);
    return shape && st.q == 4;
}

// The fork of the bar, away from both sides and out of the bottom third; a
// pruned spur, when there is one, grew from the bottom quarter towards the
// right (its end right of its base).
bool barForkAndSpur() {
    const PointXY& F0 = g.ForkPoints[0];
    if (F0.x < g.BoxLeft + g.UnitWidth || F0.x > g.BoxRight - g.UnitWidth) return false;
    if (F0.y > g.BoxBottom - g.BoxHeight / 3) return false;
    if (g.SpurCount == 1) {
        if (g.Spurs[0].baseRow < g.BoxBottom - g.BoxHeight / 4) return false;
        if (isOneOf(spurQuadrant(0), {2, 3})) return false;
    }
    return true;
}

// One fork, three ends: the hook's end on the first two rows, the bar's end
// on the right, the foot at the bottom left.
bool fHookBarFoot() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = end(0);
    const PointXY& E1 = end(1);
    const PointXY& E2 = end(2);

    if (F0.x > g.BoxLeft + g.BoxWidth / 2 || F0.y > g.BoxBottom - g.BoxHeight / 3) return false;
    if (E0.x < g.BoxRight - g.BoxWidth / 2 || E0.y > g.BoxTop + 1) return false;
    Stroke st;
    if (!traceShape(E0, F0, st) || !hookIntoStem(st)) return false;

    if (E1.x < g.BoxRight - g.BoxWidth / 2 || !atBarHeight(E1)) return false;
    if (!traceShape(E1, F0, st) || st.s != 0 || isOneOf(st.q, {2, 3})) return false;

    if (E2.y < g.BoxBottom - 1 || E2.x > g.BoxLeft + g.UnitWidth) return false;
    if (!traceShape(E2, F0, st)) return false;
    return (st.s == 0 && st.q <= 2) || (st.s == 2 && g.ChordDirection == 1 && st.q == 1);
}

// One fork, three ends: the bar sticks out to the right, the hook bows into
// the stem, the stem runs straight or bowed to the left down to the bottom.
bool fRightBar() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = end(0);
    const PointXY& E1 = end(1);
    const PointXY& E2 = end(2);

    if (!barForkAndSpur()) return false;
    if (E0.x < g.BoxRight - g.BoxWidth / 2 || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    Stroke st;
    if (!traceShape(E0, F0, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;

    if (E1.x < g.BoxRight - g.BoxWidth / 2 || !atBarHeight(E1)) return false;
    if (!traceShape(E1, F0, st) || st.s != 0 || isOneOf(st.q, {2, 3})) return false;

    if (E2.y < g.BoxBottom - 1) return false;
    if (!traceShape(E2, F0, st)) return false;
    const bool shape = st.s == 0 || (st.s == 2 && g.ChordDirection == -1);
    return shape && st.q == 2;
}

// One fork, three ends: the bar sticks out to the left, flat and short; the
// hook runs at least as long as the bar, and the stem below the fork at
// least twice as long.
bool fLeftBar() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = end(0);
    const PointXY& E1 = end(1);
    const PointXY& E2 = end(2);

    if (!barForkAndSpur()) return false;
    if (E0.x < g.BoxRight - g.BoxWidth / 2 || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    Stroke st;
    // Straight or one bow, either way with its lower end on the left.
    if (!traceShape(E0, F0, st) || !isOneOf(st.s, {0, 1}) || g.ChordDirection != -1 || st.q != 4) return false;
    const int32_t lenA = g.TraceCount;

    if (E1.x > g.BoxLeft + g.UnitWidth || !atBarHeight(E1)) return false;
    if (!traceShape(E1, F0, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.3) return false;
    const int32_t lenB = g.TraceCount;

    if (E2.y < g.BoxBottom - 1) return false;
    if (!traceShape(E2, F0, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection == -1))) return false;
    if (!(st.q == 2 || (st.q == 1 && g.ChordSlope >= 6.6))) return false;
    return lenA >= lenB && g.TraceCount / 2 >= lenB;
}

// No fork, two ends: the hooked stem alone, its top at the right edge and
// its foot at the bottom left corner; the bar shows only in the profiles.
bool fHookedStemOnly() {
    const int32_t W = g.ImageWidth;
    const PointXY& E0 = end(0);
    const PointXY& E1 = end(1);
    if (E0.x < g.BoxRight || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    if (E1.x > g.BoxLeft + 1 || E1.y < g.BoxBottom) return false;

    Stroke st;
    if (!traceShape(E0, E1, st)) return false;
    const bool shape = st.s == 0 || (isOneOf(st.s, {1, 3, 11}) && g.ChordDirection == -1);
    if (!shape || st.q != 4) return false;
    if (rightColumnGapTest() != 0) return false;
    int32_t split = 0;
    for (int32_t x = W / 3 + 1; x <= W; ++x)
        if (g.ColumnRuns[x - 1] > 1) ++split;
    return split > 2;
}

// Two forks within two pixels of each other where the bar crosses the
// stem, four ends: the hook's, the bar's two and the foot's. Each of the
// last three is traced to where its stroke stops. The foot must stand in
// the left half (leftFoot) or the right half; a foot bowed to the side
// (code 2) must lean the way footDirection says.
bool fCrossedBar(bool leftFoot, int32_t footDirection) {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E0 = end(0);
    const PointXY& E3 = end(3);

    if (F0.x < g.BoxLeft + g.UnitWidth || F0.x > g.BoxRight - g.UnitWidth) return false;
    if (F0.y > g.BoxBottom - g.BoxHeight / 3) return false;
    if (std::abs(F1.x - F0.x) > 2 || std::abs(F1.y - F0.y) > 2) return false;
    if (g.SpurCount == 1 && g.Spurs[0].baseRow < g.BoxBottom - g.BoxHeight / 4) return false;
    if (E0.x < g.BoxRight - 2 * g.UnitWidth || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    const LeftRight bar = endsLeftRight(1, 2);
    const PointXY& L = end(bar.left);
    const PointXY& R = end(bar.right);
    if (L.x > g.BoxLeft + g.UnitWidth || !atBarHeight(L)) return false;

    Stroke st;
    if (!traceShape(E0, F0, st) || !hookIntoStem(st)) return false;
    // The bar's left part, traced to where it stops: straight, the stop not
    // left of the end; when steep, the end must lie less than a unit below
    // the bar's right end.
    if (!walkTraceShape(bar.left, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.8 && L.y >= R.y + g.UnitHeight) return false;

    if (R.x < g.BoxRight - g.BoxWidth / 2 || !atBarHeight(R)) return false;
    if (!walkTraceShape(bar.right, st) || st.s != 0 || isOneOf(st.q, {2, 3})) return false;

    if (E3.y < g.BoxBottom - 1) return false;
    if (leftFoot ? E3.x > g.BoxLeft + g.BoxWidth / 2 : E3.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (!walkTraceShape(3, st)) return false;
    const bool shape = st.s == 0 || (st.s == 2 && g.ChordDirection == footDirection);
    return shape && st.q <= 2;
}

// Crossed bar, the foot in the left half.
bool fCrossedBarFootLeft() { return fCrossedBar(true, -1); }

// Crossed bar, the foot in the right half.
bool fCrossedBarFootRight() { return fCrossedBar(false, 1); }

// Two forks, four ends: the bar sticks out to the right from the upper fork,
// a foot serif spreads both ways from the lower fork.
bool fRightBarFootSerif() {
    if (!isOneOf(zone5(g.ForkPoints[0]), {6, 11})) return false;
    if (zone5(g.ForkPoints[1]) != 21) return false;
    if (!isOneOf(zone5(end(0)), {4, 9})) return false;
    if (!isOneOf(zone5(end(1)), {8, 9})) return false;
    const LeftRight foot = endsLeftRight(2, 3);
    const PointXY& L = end(foot.left);
    const PointXY& R = end(foot.right);
    if (zone5(L) != 20 || !isOneOf(zone5(R), {22, 23})) return false;

    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    Stroke st;
    if (!traceShape(end(0), F0, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!traceShape(end(1), F0, st) || st.s != 0 || !isOneOf(st.q, {1, 4}) || g.ChordSlope > 0.5) return false;
    if (!traceShape(L, F1, st) || st.s != 0 || st.q != 2) return false;
    if (!traceShape(R, F1, st) || st.s != 0 || st.q != 1) return false;
    // The stem between the two forks: steep.
    if (!forkTraceShape(0, 1, st) || st.s != 0 || st.q < 3) return false;
    return g.ChordSlope >= 2.2;
}

// Two to four forks, five ends: the bar crosses the stem and a foot serif
// spreads both ways. The forks split into an upper group (the bar's) and a
// lower group (the foot's) at the first gap of more than a unit's height;
// every arm is traced from its end to where its stroke stops.
bool fCrossedBarFootSerif() {
    const int32_t n = g.ForkCount;
    int32_t lastUpper = n - 1;
    for (int32_t i = 0; i <= n - 2; ++i) {
        if (g.ForkPoints[i + 1].y - g.ForkPoints[i].y > g.UnitHeight) {
            lastUpper = i;
            break;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        const PointXY& F = g.ForkPoints[i];
        if (F.x < g.BoxLeft + g.UnitWidth || F.x > g.BoxRight - g.UnitWidth) return false;
        if (i <= lastUpper ? F.y > g.BoxBottom - g.BoxHeight / 3 : F.y < g.BoxBottom - 2 * g.UnitHeight)
            return false;
    }
    const PointXY& E0 = end(0);
    if (E0.x < g.BoxRight - g.BoxWidth / 2 || E0.y > g.BoxTop + 2 * g.UnitHeight) return false;
    const LeftRight bar = endsLeftRight(1, 2);
    const PointXY& L = end(bar.left);
    const PointXY& R = end(bar.right);
    if (L.x > g.BoxLeft + g.BoxWidth / 3 || R.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (!atBarHeight(L) || !atBarHeight(R)) return false;
    const LeftRight foot = endsLeftRight(3, 4);
    const PointXY& LF = end(foot.left);
    const PointXY& RF = end(foot.right);
    if (LF.x > g.BoxLeft + g.BoxWidth / 3 || RF.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (LF.y < g.BoxBottom - g.UnitHeight || RF.y < g.BoxBottom - g.UnitHeight) return false;

    Stroke st;
    if (!walkTraceShape(0, st) || st.s != 1 || g.ChordDirection != -1 || st.q != 4) return false;
    if (!walkTraceShape(bar.left, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (!walkTraceShape(bar.right, st) || st.s != 0 || isOneOf(st.q, {2, 3})) return false;
    if (!walkTraceShape(foot.left, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    return walkTraceShape(foot.right, st) && st.s == 0 && !isOneOf(st.q, {2, 3});
}

}  // namespace

int32_t recogniseF() {
    if (g.HoleCount != 0) return 0;
    if (fullColumnsOnTheRight()) return 0;

    bool accepted = false;
    if (g.ForkCount >= 2 && g.ForkCount <= 4 && g.EndCount == 5)
        accepted = fCrossedBarFootSerif();
    else if (g.ForkCount == 1 && g.EndCount == 3)
        accepted = fHookBarFoot() || fRightBar() || fLeftBar();
    else if (g.ForkCount == 0 && g.EndCount == 2)
        accepted = g.IsolatedCount == 0 && fHookedStemOnly();
    else if (g.ForkCount == 2 && g.EndCount == 4)
        accepted = fCrossedBarFootLeft() || fCrossedBarFootRight() || fRightBarFootSerif();
    else
        return 0;
    return accepted ? Accepted : 0;
}
