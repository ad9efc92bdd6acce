// The L: a stem on the left from the top of the glyph down to a foot that
// runs out to the bottom right, bare (no fork), with a serif at the foot or
// at the top (one fork), or with both (two forks).
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

// 1 when the left half holds fewer than two nearly full columns: no stem.
int32_t missingStemTest();

namespace {

constexpr int32_t Accepted = 2;

// No fork: E0 the top of the stem, E1 the tip of the foot, one stroke that
// runs down and then turns right.
bool bareL() {
    const PointXY& E0 = g.EndPoints[0];
    const PointXY& E1 = g.EndPoints[1];

    if (E0.y > g.BoxTop) return false;  // the stem starts on the top skeleton row
    if (E1.x < g.BoxRight - 2) return false;  // the foot reaches the right edge
    if (!isOneOf(zone5(E0), {0, 1})) return false;
    if (!isOneOf(zone5(E1), {14, 19, 24})) return false;

    if (!traceFits(E0, E1, {2, 6}, {3})) return false;
    return columnRunsTest() == 1;
}

// Two forks: a serif across the top of the stem (F0) and one at its foot
// (F1), the stem running straight and steep between them.
bool twoSerifL() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (!isOneOf(zone5(F0), {0, 1})) return false;
    if (!isOneOf(zone5(F1), {20, 21})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[top.left];
    const PointXY& Eb = g.EndPoints[top.right];
    if (zone5(Ea) != 0) return false;
    if (!isOneOf(zone5(Eb), {1, 2})) return false;
    const LeftRight foot = endsLeftRight(2, 3);
    const PointXY& Ec = g.EndPoints[foot.left];
    const PointXY& Ed = g.EndPoints[foot.right];
    if (zone5(Ec) != 20) return false;
    if (!isOneOf(zone5(Ed), {19, 24})) return false;

    if (!traceFits(Ea, F0, {0}, {3})) return false;
    if (!traceFits(Eb, F0, {0}, {4})) return false;
    if (!traceFits(Ec, F1, {0}, {2})) return false;
    if (!traceFits(Ed, F1, {0, 2}, {1, 4})) return false;
    if (!forkTraceFits(0, 1, {0}, {3, 4})) return false;
    return g.ChordSlope >= 3.0;
}

// One fork at the foot: E0 the top of the stem, the serif's left end and
// the foot's tip on either side of the fork.
bool footSerifL() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {20, 21})) return false;
    if (!isOneOf(zone5(E0), {0, 1, 2})) return false;
    const LeftRight foot = endsLeftRight(1, 2);
    const PointXY& Ea = g.EndPoints[foot.left];
    const PointXY& Eb = g.EndPoints[foot.right];
    if (zone5(Ea) != 20) return false;
    if (!isOneOf(zone5(Eb), {19, 24})) return false;

    // The stem: straight or slightly bowed, and steep.
    if (!traceFits(E0, F0, {0, 1}, {3, 4})) return false;
    if (!(g.ChordSlope >= 2.8)) return false;
    if (!traceFits(Ea, F0, {0}, {2})) return false;
    // The foot: nearly level.
    if (!traceFits(Eb, F0, {0, 2}, {1, 4})) return false;
    return g.ChordSlope <= 1.2;
}

// One fork at the top: a serif across the top of the stem, and E2 the tip
// of the foot, which bows up and left to the fork.
bool topSerifL() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    if (!isOneOf(zone5(F0), {0, 1})) return false;
    const LeftRight top = endsLeftRight(0, 1);
    const PointXY& Ea = g.EndPoints[top.left];
    const PointXY& Eb = g.EndPoints[top.right];
    if (zone5(Ea) != 0) return false;
    if (!isOneOf(zone5(Eb), {1, 2})) return false;
    if (!isOneOf(zone5(E2), {19, 24})) return false;

    if (!traceFits(Ea, F0, {0}, {3})) return false;
    if (!traceFits(Eb, F0, {0}, {4})) return false;
    Stroke st;
    if (!traceShape(E2, F0, st)) return false;
    if (st.s != 2) return false;
    return g.ChordDirection == -1 || st.q == 1;
}

}  // namespace

int32_t missingStemTest() {
    const int32_t H = g.ImageHeight;
    const int32_t n = g.ImageWidth / 2;
    if (n <= 1) return 1;
    int32_t full = 0;
    for (int32_t k = 1; k <= n - 1; ++k)  // image columns 2 .. W/2
        if (g.ColumnInk[k] > H - 4) ++full;
    return full >= 2 ? 0 : 1;
}

int32_t recogniseCapitalL() {
    // Topology: no hole, not too tall, not a blob, a stem on the left.
    if (g.HoleCount != 0) return 0;
    if (g.AspectRatio > 2.3) return 0;
    if (g.InkDensity > 0.78) return 0;
    if (missingStemTest() == 1) return 0;

    bool accepted = false;
    switch (g.ForkCount) {
    case 0:
        if (g.EndCount != 2) return 0;
        accepted = bareL();
        break;
    case 2:
        if (g.EndCount != 4) return 0;
        accepted = twoSerifL();
        break;
    case 1:
        if (g.EndCount != 3) return 0;
        accepted = footSerifL() || topSerifL();
        break;
    default:
        return 0;
    }
    return accepted ? Accepted : 0;
}
