// The h: a tall stem on the left whose top reaches the top of the glyph, and
// an arch that leaves the stem at a fork and comes down on the right. Serifs
// at the feet add forks and ends; feet whose serifs run into each other close
// the room under the arch into a hole; a stem top pruned as a spur leaves one
// open stroke.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

constexpr int32_t Accepted = 2;

// The middle column of the skeleton box.
int32_t middleX() { return g.BoxLeft + g.BoxWidth / 2; }

// The arch's fork: left of the middle, at least `unitsDown` unit rows below
// the top, and not in the bottom third.
bool archForkOnTheLeft(int32_t unitsDown) {
    const PointXY& F0 = g.ForkPoints[0];
    if (F0.x > middleX()) return false;
    if (F0.y < g.BoxTop + unitsDown * g.UnitHeight) return false;
    return F0.y <= g.BoxBottom - g.BoxHeight / 3;
}

// The stem's top: within `unitsIn` unit columns of the left edge and on one
// of the first two skeleton rows.
bool stemTopAtTopLeft(int32_t unitsIn) {
    const PointXY& E0 = g.EndPoints[0];
    return E0.x <= g.BoxLeft + unitsIn * g.UnitWidth && E0.y <= g.BoxTop + 1;
}

// A point within the last unit row of the skeleton.
bool onTheBottom(const PointXY& p) { return p.y >= g.BoxBottom - g.UnitHeight; }

// A fork low in the glyph: within two unit rows of the bottom.
bool lowFork(const PointXY& p) { return p.y >= g.BoxBottom - 2 * g.UnitHeight; }

// The two low forks of a serifed h, ForkPoints[1] and [2] as
// forksLeftRight(1, 2) orders them: the left one under the stem, the other
// under the arch.
bool footForksInPlace(const LeftRight& f) {
    const PointXY& FL = g.ForkPoints[f.left];
    const PointXY& FR = g.ForkPoints[f.right];
    return FL.x <= middleX() && FR.x >= middleX() && lowFork(FL) && lowFork(FR);
}

// The three feet among EndPoints[1 .. 3]: the one with the smallest x and
// the one with the largest x (each the first met on equal values), and the
// first that is neither. When all three share one x, both extremes are end
// 1 and the middle one is end 2.
struct ThreeFeet {
    int32_t lo, mid, hi;  // indices into EndPoints
};

ThreeFeet threeFeet() {
    ThreeFeet f{1, 1, 1};
    for (int32_t k = 2; k <= 3; ++k) {
        if (g.EndPoints[k].x < g.EndPoints[f.lo].x) f.lo = k;
        if (g.EndPoints[k].x > g.EndPoints[f.hi].x) f.hi = k;
    }
    for (int32_t k = 1; k <= 3; ++k) {
        if (k != f.lo && k != f.hi) {
            f.mid = k;
            break;
        }
    }
    return f;
}

// Trace p to q; true when the skeleton joins them along a straight stroke.
bool straight(const PointXY& p, const PointXY& q, Stroke& st) { return traceShape(p, q, st) && st.s == 0; }

// The stem from its top down to the arch's fork: straight, going down.
bool stemDownToArch() {
    Stroke st;
    return straight(g.EndPoints[0], g.ForkPoints[0], st) && st.q >= 3;
}

// A straight stroke from p to q with q not to the left of p (the left half
// of a serif, the fork right of its end).
bool straightToTheRight(const PointXY& p, const PointXY& q) {
    Stroke st;
    return straight(p, q, st) && !isOneOf(st.q, {1, 4});
}

// A straight stroke from p to q with q to the left of p (the right half of
// a serif).
bool straightToTheLeft(const PointXY& p, const PointXY& q) {
    Stroke st;
    return straight(p, q, st) && !isOneOf(st.q, {2, 3});
}

// The arch's right leg, from its foot up to the fork: a bow (code 1, or 5
// where `endBowToo`) whose lower end lies right of its upper end, the fork
// up and to the left.
bool rightLegUpToArch(const PointXY& foot, bool endBowToo) {
    Stroke st;
    if (!traceShape(foot, g.ForkPoints[0], st)) return false;
    if (!(st.s == 1 || (endBowToo && st.s == 5))) return false;
    return g.ChordDirection == 1 && st.q == 1;
}

// One hole, three forks and three ends: the serifs of the two feet run into
// each other under the arch, closing it; the outer serif ends remain.
bool hClosedFeet() {
    if (!archForkOnTheLeft(2)) return false;
    const LeftRight f = forksLeftRight(1, 2);
    if (!footForksInPlace(f)) return false;
    if (!stemTopAtTopLeft(1)) return false;
    const LeftRight ends12 = endsLeftRight(1, 2);
    const int32_t l = ends12.left;
    const int32_t r = ends12.right;
    const PointXY& L = g.EndPoints[l];
    const PointXY& R = g.EndPoints[r];
    if (L.x > g.BoxLeft + g.BoxWidth / 3) return false;
    if (R.x < g.BoxRight - g.BoxWidth / 3) return false;
    if (!onTheBottom(L) || !onTheBottom(R)) return false;

    if (!stemDownToArch()) return false;
    // Each outer serif end, out to where its stroke meets the skeleton.
    Stroke st;
    if (!walkTraceShape(l, st) || st.s != 0 || isOneOf(st.q, {1, 4})) return false;
    if (!walkTraceShape(r, st) || st.s != 0 || isOneOf(st.q, {2, 3})) return false;
    return true;
}

// The plain h: one fork, the stem's top and two feet.
bool hPlain() {
    if (!archForkOnTheLeft(1)) return false;
    if (!stemTopAtTopLeft(2)) return false;
    const LeftRight ends12 = endsLeftRight(1, 2);
    const PointXY& L = end(ends12.left);
    const PointXY& R = end(ends12.right);
    if (L.x > middleX() || !onTheBottom(L)) return false;
    if (R.x < g.BoxRight - g.BoxWidth / 2 || !onTheBottom(R)) return false;

    const PointXY& F0 = g.ForkPoints[0];
    Stroke st;
    if (!straight(g.EndPoints[0], F0, st) || st.q < 3 || g.ChordSlope < 1.2) return false;

    // The stem's lower part, from its foot up to the fork: straight, or a
    // bow that does not lean left at the bottom.
    if (!traceShape(L, F0, st)) return false;
    if (!(st.s == 0 || (st.s == 2 && g.ChordDirection != -1))) return false;
    if (st.q > 2 || g.ChordSlope < 1.4) return false;

    if (!rightLegUpToArch(R, true)) return false;
    return fewBusyLowerRowsTest() == 1 && topRowRightTest() == 0;
}

// Two forks, four ends: a plain stem foot and a serif under the arch's leg,
// the right serif end on the right edge.
bool hSerifUnderArch() {
    if (!archForkOnTheLeft(2)) return false;
    const PointXY& F1 = g.ForkPoints[1];
    if (F1.x < middleX() || !lowFork(F1)) return false;
    if (!stemTopAtTopLeft(1)) return false;
    const ThreeFeet f = threeFeet();
    const PointXY& Lo = g.EndPoints[f.lo];
    const PointXY& Mid = g.EndPoints[f.mid];
    const PointXY& Hi = g.EndPoints[f.hi];
    if (Lo.x > g.BoxLeft + g.BoxWidth / 3) return false;
    if (Mid.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (Hi.x < g.BoxRight - 1) return false;
    if (!onTheBottom(Lo) || !onTheBottom(Mid) || !onTheBottom(Hi)) return false;

    if (!stemDownToArch()) return false;
    // The stem's foot, straight up to the arch's fork.
    Stroke st;
    if (!straight(Lo, g.ForkPoints[0], st) || st.q > 2) return false;
    if (!straightToTheRight(Mid, F1)) return false;
    if (!straightToTheLeft(Hi, F1)) return false;
    // The arch, from its fork on the stem round to the serif's fork.
    if (!forkTraceShape(0, 1, st)) return false;
    return st.s == 1 && g.ChordDirection != -1 && st.q == 3;
}

// Two forks, four ends: a serif under the stem, the arch's leg plain.
bool hSerifUnderStem() {
    if (!archForkOnTheLeft(1)) return false;
    const PointXY& F1 = g.ForkPoints[1];
    if (F1.x > middleX() || !lowFork(F1)) return false;
    if (!stemTopAtTopLeft(2)) return false;
    const ThreeFeet f = threeFeet();
    const PointXY& Lo = g.EndPoints[f.lo];
    const PointXY& Mid = g.EndPoints[f.mid];
    const PointXY& Hi = g.EndPoints[f.hi];
    if (Lo.x > g.BoxLeft + g.BoxWidth / 3) return false;
    if (Mid.x > g.BoxRight - g.BoxWidth / 3) return false;
    if (Hi.x < g.BoxRight - g.UnitWidth) return false;
    if (!onTheBottom(Lo) || !onTheBottom(Mid) || !onTheBottom(Hi)) return false;

    if (!stemDownToArch()) return false;
    if (!straightToTheRight(Lo, F1)) return false;
    if (!straightToTheLeft(Mid, F1)) return false;
    if (!rightLegUpToArch(Hi, true)) return false;
    // The stem's lower part, from the arch's fork down to the serif's fork.
    Stroke st;
    return forkTraceShape(0, 1, st) && st.s == 0 && st.q >= 3;
}

// Two forks, four ends: a serif under the stem, the feet taken in x order;
// the fork lower than in the serif-under-stem form and the arch's leg a
// plain bow.
bool hSerifUnderStemByX() {
    if (!archForkOnTheLeft(2)) return false;
    const PointXY& F1 = g.ForkPoints[1];
    if (F1.x > middleX() || !lowFork(F1)) return false;
    if (!stemTopAtTopLeft(2)) return false;
    sortEndPointsByX(1, 3);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[2]];
    if (S0.x > g.BoxLeft + g.UnitWidth) return false;
    if (S1.x > g.BoxRight - g.BoxWidth / 3) return false;
    if (S2.x < g.BoxRight - g.BoxWidth / 2) return false;
    if (!onTheBottom(S0) || !onTheBottom(S1) || !onTheBottom(S2)) return false;

    if (!stemDownToArch()) return false;
    if (!straightToTheRight(S0, F1)) return false;
    if (!straightToTheLeft(S1, F1)) return false;
    if (!rightLegUpToArch(S2, false)) return false;
    Stroke st;
    return forkTraceShape(0, 1, st) && st.s == 0 && st.q >= 3;
}

// Three forks, five ends: a serif under the stem and one under the arch's
// leg.
bool hTwoFootSerifs() {
    if (!archForkOnTheLeft(2)) return false;
    const LeftRight f = forksLeftRight(1, 2);
    if (!footForksInPlace(f)) return false;
    if (!stemTopAtTopLeft(1)) return false;
    sortEndPointsByX(1, 4);
    const PointXY S0 = g.EndPoints[g.SortedIndex[0]];
    const PointXY S1 = g.EndPoints[g.SortedIndex[1]];
    const PointXY S2 = g.EndPoints[g.SortedIndex[2]];
    const PointXY S3 = g.EndPoints[g.SortedIndex[3]];
    if (S0.x > g.BoxLeft + g.UnitWidth) return false;
    if (S1.x < g.BoxLeft + 2 * g.UnitWidth || S1.x > g.BoxRight - g.BoxWidth / 3) return false;
    if (S2.x < g.BoxLeft + g.BoxWidth / 3 || S2.x > g.BoxRight - g.UnitWidth) return false;
    if (S3.x < g.BoxRight - g.UnitWidth) return false;
    if (!onTheBottom(S0) || !onTheBottom(S1) || !onTheBottom(S2) || !onTheBottom(S3)) return false;

    const PointXY& FL = g.ForkPoints[f.left];
    const PointXY& FR = g.ForkPoints[f.right];
    if (!straightToTheRight(S0, FL)) return false;
    if (!straightToTheLeft(S1, FL)) return false;
    if (!straightToTheRight(S2, FR)) return false;
    if (!straightToTheLeft(S3, FR)) return false;
    // The stem down to its serif, then the arch round to the other serif.
    Stroke st;
    if (!forkTraceShape(0, f.left, st) || st.s != 0 || st.q < 3) return false;
    if (!forkTraceShape(0, f.right, st)) return false;
    return st.s == 1 && g.ChordDirection == 1 && st.q == 3;
}

// No fork, two ends and one pruned spur: the stem's top went with the spur,
// leaving one stroke from the stem's foot over the arch to the right foot.
bool hStemTopPruned() {
    const SpurRecord& spur = g.Spurs[0];
    if (spur.endRow > g.BoxTop || spur.endCol > g.BoxLeft + g.UnitWidth) return false;
    const LeftRight ends01 = endsLeftRight(0, 1);
    const PointXY& A = end(ends01.left);
    const PointXY& B = end(ends01.right);
    if (A.x > g.BoxLeft + g.UnitWidth || !onTheBottom(A)) return false;
    if (B.x < g.BoxRight - g.UnitWidth || !onTheBottom(B)) return false;

    Stroke st;
    if (!traceShape(A, B, st)) return false;
    if (st.s != 1 || isOneOf(st.q, {1, 4})) return false;
    if (g.ChordSlope > 0.3 || g.TraceLengthRatio < 2.0) return false;

    // A nearly full column in the left third (the stem), and the fourth row
    // empty for at least 3W/5 columns from the right.
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    bool stem = false;
    for (int32_t x = 1; x <= W / 3 && !stem; ++x) stem = g.ColumnInk[x - 1] >= H - 1;
    if (!stem) return false;
    return g.RightMargin[3] >= 3 * W / 5;
}

// A single hole under the arch's leg: centred low, starting at least a unit
// row below the top, reaching the bottom quarter, spanning the box from the
// left third to the right third, and large enough.
bool holeUnderArch() {
    const HoleRecord& hole = g.Holes[0];
    if ((hole.top + hole.bottom) / 2 < (g.BoxTop + g.BoxBottom) / 2) return false;
    if (hole.top < g.BoxTop + g.UnitHeight) return false;
    if (hole.bottom < g.BoxBottom - g.BoxHeight / 4) return false;
    if (hole.left > g.BoxLeft + g.BoxWidth / 3) return false;
    if (hole.right < g.BoxRight - g.BoxWidth / 3) return false;
    return holeAreaRatio() >= 0.2;
}

}  // namespace

int32_t recogniseH() {
    if (g.HoleCount == 1) {
        if (!holeUnderArch()) return 0;
        if (g.ForkCount == 3 && g.EndCount == 3) return hClosedFeet() ? Accepted : 0;
        return 0;
    }
    if (g.HoleCount != 0) return 0;

    if (g.ForkCount == 1 && g.EndCount == 3) return hPlain() ? Accepted : 0;
    if (g.ForkCount == 2 && g.EndCount == 4)
        return hSerifUnderArch() || hSerifUnderStem() || hSerifUnderStemByX() ? Accepted : 0;
    if (g.ForkCount == 3 && g.EndCount == 5) return hTwoFootSerifs() ? Accepted : 0;
    if (g.ForkCount == 0 && g.EndCount == 2 && g.SpurCount == 1) return hStemTopPruned() ? Accepted : 0;
    return 0;
}
