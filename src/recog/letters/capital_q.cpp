// The Q: a large bowl (one hole that fills most of the skeleton box) with a
// tail that leaves it at the bottom right. The tail ends outside the bowl
// (one fork), crosses its outline (two forks, one end inside the bowl), or
// cuts off a tiny second hole (two holes).
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The main hole reaches the top of the box and well into its lower third,
// reaches out to the given left and right limits, and covers at least the
// given share of the box.
bool bowlFillsBox(int32_t leftLimit, int32_t rightLimit, double areaLimit) {
    const HoleRecord& H0 = g.Holes[0];
    if (H0.top > g.BoxTop + 1) return false;
    if (H0.bottom < g.BoxBottom - g.BoxHeight / 3) return false;
    if (H0.left > leftLimit) return false;
    if (H0.right < rightLimit) return false;
    return holeAreaRatio() >= areaLimit;
}

// Two forks where the tail crosses the bowl's outline, both low in the box:
// E0 the tail's inner end inside the hole, E1 its outer end at the bottom
// right.
bool crossingTailQ() {
    if (!bowlFillsBox(g.BoxLeft + 1, g.BoxRight - g.UnitWidth, 0.4)) return false;
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone3(Fa), {7, 8})) return false;
    if (zone3(Fb) != 8) return false;

    const HoleRecord& H0 = g.Holes[0];
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];
    if (!(H0.left < E0.x && E0.x < H0.right)) return false;  // strictly inside the hole's box
    if (!(H0.top < E0.y && E0.y < H0.bottom)) return false;
    if (E1.y < g.BoxBottom) return false;
    if (zone5(E1) != 24) return false;

    if (!traceFits(E0, Fa, {0}, {3})) return false;
    return traceFits(E1, Fb, {0}, {1});
}

// Two forks: F0 where the tail leaves the bowl, F1 where it meets the
// bowl's bottom again; the ends left and right of F1 on the bottom row.
bool twoForkTailQ() {
    if (!bowlFillsBox(g.BoxLeft + g.UnitWidth, g.BoxRight - g.BoxWidth / 3, 0.3)) return false;
    if (zone5(g.ForkPoints[0]) != 17) return false;
    if (zone5(g.ForkPoints[1]) != 21) return false;
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone5(Ea) != 20) return false;
    if (zone5(Eb) != 24) return false;

    const PointXY& F1 = g.ForkPoints[1];
    if (!traceFits(Ea, F1, {0}, {2})) return false;
    if (!traceFits(Eb, F1, {2}, {1})) return false;
    return forkTraceFits(0, 1, {0}, {4});
}

// Two forks low in the box, each with an end on the bottom row: the tail
// splits into a left and a right stroke.
bool splitTailQ() {
    if (!bowlFillsBox(g.BoxLeft + g.UnitWidth, g.BoxRight - g.BoxWidth / 3, 0.3)) return false;
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& Fa = g.ForkPoints[f.left];
    const PointXY& Fb = g.ForkPoints[f.right];
    if (!isOneOf(zone5(Fa), {16, 17, 22})) return false;
    if (zone5(Fb) != 22) return false;
    const LeftRight e = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[e.left];
    const PointXY& Eb = g.EndPoints[e.right];
    if (zone5(Ea) != 20) return false;
    if (!isOneOf(zone5(Eb), {23, 24})) return false;

    if (!traceFits(Ea, Fa, {0}, {2})) return false;
    return traceFits(Eb, Fb, {0, 2}, {1});
}

// One fork on the bottom of the bowl, the tail's end at the bottom right.
bool plainTailQ() {
    if (!bowlFillsBox(g.BoxLeft + 1, g.BoxRight - g.BoxWidth / 3, 0.3)) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {21, 22, 23})) return false;
    if (E0.x < g.BoxRight - g.UnitWidth) return false;
    if (E0.y < g.BoxBottom - g.UnitHeight) return false;

    return traceFits(E0, F0, {0}, {1});
}

// Two holes: the tail cuts a tiny second hole off the bottom of the bowl,
// with three forks along the bowl's bottom and the tail's end at the bottom
// right.
bool smallHoleQ() {
    const HoleRecord& H0 = g.Holes[0];
    const HoleRecord& H1 = g.Holes[1];
    // The larger hole at least twenty times the smaller; compared as a
    // product, which gives the quotient's answer for any two hole areas and
    // needs no guard against an empty hole.
    if (!(static_cast<int32_t>(H0.area) >= 20 * static_cast<int32_t>(H1.area))) return false;
    if (!bowlFillsBox(g.BoxLeft + 1, g.BoxRight - g.BoxWidth / 3, 0.3)) return false;
    if (!(H1.top < H0.bottom)) return false;
    if (H1.left < H0.left) return false;
    if (H1.right > H0.right) return false;

    sortForkPointsByX(0, 2);
    const PointXY G1 = g.ForkPoints[g.SortedIndex[0]];
    const PointXY G2 = g.ForkPoints[g.SortedIndex[1]];
    const PointXY G3 = g.ForkPoints[g.SortedIndex[2]];
    if (zone5(G1) != 16) return false;
    if (zone5(G2) != 17) return false;
    if (zone5(G3) != 18) return false;
    const PointXY& E0 = g.EndPoints[0];
    if (zone5(E0) != 24) return false;

    return traceFits(E0, G3, {0}, {1});
}

}  // namespace

int32_t recogniseCapitalQ() {
    if (g.HoleCount == 1) {
        if (g.ForkCount == 2) {
            if (g.EndCount != 2) return 0;
            return crossingTailQ() || twoForkTailQ() || splitTailQ() ? Accepted : 0;
        }
        if (g.ForkCount == 1) {
            if (g.EndCount != 1) return 0;
            return plainTailQ() ? Accepted : 0;
        }
        return 0;
    }
    if (g.HoleCount == 2) {
        if (g.ForkCount != 3 || g.EndCount != 1) return 0;
        return smallHoleQ() ? Accepted : 0;
    }
    return 0;
}
