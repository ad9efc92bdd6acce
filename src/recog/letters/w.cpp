// The w (small and capital): four strokes in a zigzag, down from the top
// left, up to a middle apex, down again and up to the top right. A plain
// zigzag is one stroke; apexes cut flat or keeping spurs give forks, serifs
// on the tops add a fork and an end each, and where the inner strokes
// overlap the skeleton may close one or two small holes. After a look at
// the rows that cross three strokes, the rules are picked by the number of
// holes, forks and ends.
#include <initializer_list>

#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

namespace {

// recogniseW returns this or 0. The vote moves only k's answer of 2 to a capital slot, so this 2
// stays in the small w slot and a capital W is voted as w.
constexpr int32_t Accepted = 2;

using Codes = std::initializer_list<int32_t>;

// Quadrants of a trace's last point seen from its first.
const Codes Below = {3, 4};
// The opposite pair to Below. steepRise uses it because it traces from a bottom end up to its
// fork, so the trace's last point lies above its first.
const Codes NotBelow = {1, 2};

// A straight stroke rising steeply from a bottom end to its fork.
bool steepRise(const PointXY& from, const PointXY& to, double slope) {
    // traceFits runs first so that ChordSlope is the chord of this trace. When the trace fails,
    // the slope is never read.
    return traceFits(from, to, {0}, NotBelow) && g.ChordSlope >= slope;
}

// The centre of a hole, with integer halves.
PointXY holeCentre(const HoleRecord& hole) { return PointXY{(hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2}; }

// More than two rows (of 2 .. H - 1) cross three strokes or more.
bool crossesThreeStrokes() {
    // Counts rows whose RowRuns entry exceeds 2. Those are rows that meet three strokes or more,
    // as the rows through the middle of a zigzag do.
    const int32_t H = g.ImageHeight;
    // An image two rows high or less has no inner rows to count, and the gate fails.
    if (H <= 2) return false;
    int32_t rows = 0;
    // Skips the first and last rows. For H = 10 it checks rows 1..8, and three of those need more
    // than two runs.
    for (int32_t i = 1; i <= H - 2; ++i)
        if (g.RowRuns[i] > 2) ++rows;
    // Requiring three such rows, not one, means a glyph with only a row or two of three crossings
    // does not count as a zigzag.
    return rows > 2;
}

// ---- No fork, two ends: the zigzag in one stroke.

bool wNoForkA() {
    // Rejects when end 0 lies below the box top, so that end must sit on the top row of the box.
    if (g.EndPoints[0].y > g.BoxTop) return false;
    // Orders the two ends by x. The zone checks below then know which end is meant to be on the
    // left.
    const LeftRight e = endsLeftRight(0, 1);
    // The 5 x 5 zones are numbered row by row from the top left, so cells 1 and 3 are the top
    // row's inner cells on either side of the middle.
    if (zone5(end(e.left)) != 1 || zone5(end(e.right)) != 3) return false;

    // Traces the whole zigzag from the left end to the right end in one go. The shape must be one
    // of the two listed codes and the end must lie in quadrant 2 or 3.
    if (!traceFits(end(e.left), end(e.right), {2, 15}, {2, 3})) return false;
    // Both values come from the trace just run. This rule wants a length ratio of 3.2, where
    // wNoForkB, which pins the ends to the box edges instead of to cells, asks only 1.4.
    return g.ChordSlope <= 0.3 && g.TraceLengthRatio >= 3.2;
}

// A variant of wNoForkA for ends that touch the side edges of the box. End 0 may sit up to one
// unit below the top.
bool wNoForkB() {
    const LeftRight e = endsLeftRight(0, 1);
    if (end(e.left).x > g.BoxLeft) return false;
    // With BoxTop 10 and UnitHeight 4, end 0 may lie on rows 10..14.
    if (g.EndPoints[0].y > g.BoxTop + g.UnitHeight) return false;
    // Together with the check on the left end, both ends must reach the box sides: the left at or
    // left of BoxLeft, the right at or right of BoxRight.
    if (end(e.right).x < g.BoxRight) return false;

    if (!traceFits(end(e.left), end(e.right), {2, 15}, {2, 3})) return false;
    return g.ChordSlope <= 0.3 && g.TraceLengthRatio >= 1.4;
}

// ---- One fork, three ends.

// The fork at the middle apex; the outer strokes bow down into it.
bool wOneForkA() {
    // The fork must lie in the middle column (cells 2, 7 or 12) within the top three rows, where
    // the middle apex of the zigzag rises.
    const PointXY& F0 = g.ForkPoints[0];
    if (!isOneOf(zone5(F0), {2, 7, 12})) return false;
    PointXY S[3];
    // S holds the three ends ordered from the left. S[1] is then the top of the middle apex
    // stroke.
    sortedEndPoints(0, 2, S);
    if (!isOneOf(zone5(S[0]), {0, 5})) return false;
    if (!isOneOf(zone5(S[1]), {1, 2, 3})) return false;
    if (!isOneOf(zone5(S[2]), {3, 4})) return false;

    Stroke st;
    // The one Stroke is reused, so each test of st.s and st.q reads the trace made just before it.
    if (!traceShape(S[0], F0, st)) return false;
    // The left outer stroke must be a bow (code 2) with chord direction 1. One unit along its
    // path, it must already have turned below its start.
    if (st.s != 2 || g.ChordDirection != 1 || quadrantFromStart(g.Unit) < 3) return false;
    if (g.TraceLengthRatio < 1.3) return false;
    // The middle end comes straight down into the fork. A slope under 1.2 means the stroke leans
    // too far to be the apex.
    if (!traceFits(S[1], F0, {0, 1}, Below) || g.ChordSlope < 1.2) return false;
    if (!traceShape(S[2], F0, st)) return false;
    // The right outer stroke mirrors the left one, with chord direction -1 in place of 1.
    if (st.s != 2 || g.ChordDirection != -1 || quadrantFromStart(g.Unit) < 3) return false;
    return g.TraceLengthRatio >= 1.3;
}

// The fork at the bottom right, with a foot below it.
bool wOneForkB() {
    // Ends 0 and 1 are taken as the top ends and end 2 as the foot. The zone checks reject the
    // glyph when the ends do not fall that way.
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    // Cells 18 and 23 are the fourth column's two bottom rows, so the fork sits low on the right.
    if (!isOneOf(zone5(F0), {18, 23})) return false;
    const LeftRight e = endsLeftRight(0, 1);
    if (!isOneOf(zone5(end(e.left)), {0, 5}) || !isOneOf(zone5(end(e.right)), {3, 4})) return false;
    if (zone5(E2) != 23) return false;

    Stroke st;
    if (!traceShape(end(e.left), F0, st)) return false;
    // The left end sweeps down into the low right fork. It may be a bow (2) or shape 4, but it
    // must keep chord direction 1 and end in quadrant 3.
    if (!isOneOf(st.s, {2, 4}) || g.ChordDirection != 1 || st.q != 3) return false;
    if (!traceFits(end(e.right), F0, {0, 1}, Below)) return false;
    // The foot under the fork must rise with a chord slope of at least 1.8, which is steeper than
    // the 1.2 asked of the foot in wOneForkC.
    return steepRise(E2, F0, 1.8);
}

// The fork at the bottom left, with a foot below it; the left arm short,
// the right arm at least twice as long, the foot no longer than that.
bool wOneForkC() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E2 = g.EndPoints[2];
    // Cells 16 and 21 sit in the second column of the two bottom rows, so this is the mirror
    // position to wOneForkB's fork.
    if (!isOneOf(zone5(F0), {16, 21})) return false;
    const LeftRight e = endsLeftRight(0, 1);
    if (!isOneOf(zone5(end(e.left)), {0, 5}) || !isOneOf(zone5(end(e.right)), {3, 4})) return false;
    if (zone5(E2) != 21) return false;

    // The left arm is traced first because its point count is the yardstick for the two strokes
    // that follow.
    if (!traceFits(end(e.left), F0, {0}, {3}) || g.ChordSlope < 0.8) return false;
    // The length is saved here, because the next trace replaces TraceCount. For example, a left
    // arm of 10 points makes a = 10.
    const int32_t a = g.TraceCount;
    // The right arm must be at least twice as long. With a = 10 it needs 20 points or more.
    if (!traceFits(end(e.right), F0, {2, 999}, {4}) || g.TraceCount < 2 * a) return false;
    if (!steepRise(E2, F0, 1.2)) return false;
    // TraceCount now belongs to the foot traced by steepRise. With a = 10 the foot may have at
    // most 20 points.
    return g.TraceCount <= 2 * a;
}

// ---- Two forks, four ends.

// The middle apex split at the top (F0), the lower fork F1; the four top
// ends, one in each cell of the top row of the 4 x 4 grid.
bool wTwoForksA() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    // In the 3 x 3 zones, cell 1 is the top middle. F1 must be in cell 4 or cell 7 of the middle
    // column, below F0.
    if (zone3(F0) != 1) return false;
    if (!isOneOf(zone3(F1), {4, 7})) return false;
    // End 0 must touch the box top. The four ends sorted next must then fill the four top cells of
    // the 4 x 4 grid in order.
    if (g.EndPoints[0].y > g.BoxTop) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone4(S[0]) != 0 || zone4(S[1]) != 1 || zone4(S[2]) != 2 || zone4(S[3]) != 3) return false;

    Stroke st;
    if (!traceShape(S[0], F1, st)) return false;  // a bow down to the right
    if (st.s != 2 || g.ChordDirection != 1 || st.q != 3) return false;
    // S[1] and S[2] are the two halves of the split apex top. Both are straight and run down into
    // F0, from opposite sides as quadrants 3 and 4 show.
    if (!traceFits(S[1], F0, {0}, {3})) return false;
    if (!traceFits(S[2], F0, {0}, {4})) return false;
    if (!traceShape(S[3], F1, st)) return false;  // a bow down to the left
    if (st.s != 2 || g.ChordDirection != -1 || st.q != 4) return false;

    // A straight, steep stroke down from the upper fork.
    return forkTraceFits(0, 1, {0}, Below) && g.ChordSlope >= 1.8;
}

// The apex fork F0 sits high in the middle column and a second fork F1 sits low on the right. A
// foot rises into F1 there, and the right outer stroke also ends at F1.
bool wTwoForksB() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (!isOneOf(zone5(F0), {2, 7, 12})) return false;
    if (!isOneOf(zone5(F1), {18, 23})) return false;
    if (g.EndPoints[0].y > g.BoxTop) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (!isOneOf(zone5(S[0]), {0, 5}) || !isOneOf(zone5(S[1]), {1, 2})) return false;
    // S is ordered only by x, so the foot in cell 23 falls third, between the middle top end and
    // the right top end.
    if (zone5(S[2]) != 23 || !isOneOf(zone5(S[3]), {3, 4})) return false;

    Stroke st;
    if (!traceShape(S[0], F0, st)) return false;
    // Besides the bow shape, the left stroke needs a length ratio of at least 1.2, read from this
    // same trace.
    if (st.s != 2 || g.ChordDirection != 1 || st.q != 3 || g.TraceLengthRatio < 1.2) return false;
    // The middle stroke may be straight or shape 1 or 2, but it must fall into F0 steeply (slope
    // 1.2 or more).
    if (!traceFits(S[1], F0, {0, 1, 2}, Below) || g.ChordSlope < 1.2) return false;
    if (!steepRise(S[2], F1, 1.8)) return false;
    if (!traceFits(S[3], F1, {0, 2}, {4})) return false;
    // The inner down stroke joins the two forks, straight and in quadrant 3.
    return forkTraceFits(0, 1, {0}, {3});
}

// Like wTwoForksB, but only three ends are sorted. End 3 is taken as the foot, so the rule holds
// only when the ends come in that order.
bool wTwoForksC() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E3 = g.EndPoints[3];
    if (!isOneOf(zone5(F0), {7, 12, 17})) return false;
    if (!isOneOf(zone5(F1), {18, 23})) return false;
    PointXY S[3];
    sortedEndPoints(0, 2, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {1, 2, 3}) || zone5(S[2]) != 4) return false;
    // The foot must be in cell 23 and reach at least the box's bottom row.
    if (zone5(E3) != 23 || E3.y < g.BoxBottom) return false;

    Stroke st;
    if (!traceShape(S[0], F0, st)) return false;
    if (st.s != 2 || g.ChordDirection != 1 || st.q != 3) return false;
    if (!traceFits(S[1], F0, {0}, Below)) return false;
    // The right top end runs into the lower fork F1, not into the apex fork.
    if (!traceFits(S[2], F1, {0}, {4})) return false;
    if (!steepRise(E3, F1, 1.8)) return false;
    return forkTraceFits(0, 1, {0}, {3});
}

// A looser variant with the low fork on the left (cells 15, 16, 17 or 21). The left top end traces
// down to that low fork.
bool wTwoForksD() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& E3 = g.EndPoints[3];
    if (!isOneOf(zone5(F0), {2, 7, 12, 13})) return false;
    if (!isOneOf(zone5(F1), {15, 16, 17, 21})) return false;
    PointXY S[3];
    sortedEndPoints(0, 2, S);
    if (!isOneOf(zone5(S[0]), {0, 1}) || !isOneOf(zone5(S[1]), {1, 2, 3, 7})) return false;
    if (!isOneOf(zone5(S[2]), {3, 4})) return false;
    if (!isOneOf(zone5(E3), {20, 21}) || E3.y < g.BoxBottom) return false;

    Stroke st;
    if (!traceShape(S[0], F1, st)) return false;
    // The left stroke may be straight (0), shape 1 only with chord direction -1, or a bow (2) only
    // with direction 0 or 1.
    const bool firstShape =
        st.s == 0 || (st.s == 1 && g.ChordDirection == -1) || (st.s == 2 && g.ChordDirection >= 0);
    if (!firstShape || !isOneOf(st.q, Below)) return false;
    if (!traceFits(S[1], F0, {0}, Below) || g.ChordSlope < 1.1) return false;
    // The right top end reaches the apex fork F0 as shape 2 or 6, and only with chord direction
    // -1.
    if (!traceFits(S[2], F0, {2, 6}, {4}) || g.ChordDirection != -1) return false;
    if (!steepRise(E3, F1, 1.8)) return false;
    // The down stroke between the forks must end in quadrant 4, where wTwoForksB and wTwoForksC
    // ask for 3, because here F1 lies on the other side.
    return forkTraceFits(0, 1, {0}, {4});
}

// Both forks at the bottom (LF, RF), joined by a shallow bow.
bool wTwoForksE() {
    // Orders the two forks by x. LF and RF then name the left and right fork, whichever index each
    // has.
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& LF = g.ForkPoints[f.left];
    const PointXY& RF = g.ForkPoints[f.right];
    // Cells 16 and 18 lie in the fourth row, in the second and fourth columns: both forks sit low,
    // one on each side of the middle.
    if (zone5(LF) != 16 || zone5(RF) != 18) return false;
    // Ends 0 and 1 are taken as the top ends and ends 2 and 3 as the feet. Each pair is ordered by
    // x on its own.
    const LeftRight top = endsLeftRight(0, 1);
    if (zone5(end(top.left)) != 0 || zone5(end(top.right)) != 4) return false;
    const LeftRight bottom = endsLeftRight(2, 3);
    if (zone5(end(bottom.left)) != 21 || zone5(end(bottom.right)) != 23) return false;

    if (!traceFits(end(top.left), LF, {0}, {3}) || g.ChordDirection != 1) return false;
    if (!traceFits(end(top.right), RF, {0}, {4})) return false;
    if (!steepRise(end(bottom.left), LF, 1.8)) return false;
    if (!steepRise(end(bottom.right), RF, 1.8)) return false;
    // The forks are joined through the middle apex by a shape 1 trace ending in quadrant 2 or 3. A
    // chord slope of at most 0.3 keeps the forks nearly level.
    return forkTraceFits(f.left, f.right, {1}, {2, 3}) && g.ChordSlope <= 0.3;
}

// Both forks at the top corners (LF, RF), joined by a shallow bow; the four
// top ends in pairs on them.
bool wTwoForksF() {
    const LeftRight f = forksLeftRight(0, 1);
    const PointXY& LF = g.ForkPoints[f.left];
    const PointXY& RF = g.ForkPoints[f.right];
    // Cells 0 or 5 and 4 or 9 are the outer columns of the top two rows, so both forks sit at the
    // top corners.
    if (!isOneOf(zone5(LF), {0, 5}) || !isOneOf(zone5(RF), {4, 9})) return false;
    if (g.EndPoints[0].y > g.BoxTop) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    // Two serif ends belong to each fork: cells 0 and 1 on the left, 3 and 4 on the right. Cell 2
    // stays empty.
    if (zone5(S[0]) != 0 || zone5(S[1]) != 1 || zone5(S[2]) != 3 || zone5(S[3]) != 4) return false;

    // Each serif arm must be flat, with a chord slope of 0.9 or less. Whole arms of the letter,
    // which are steeper, do not pass as serifs.
    if (!traceFits(S[0], LF, {0}, {3}) || g.ChordDirection != 1 || g.ChordSlope > 0.9) return false;
    if (!traceFits(S[1], LF, {0}, {4}) || g.ChordSlope > 0.9) return false;
    if (!traceFits(S[2], RF, {0}, {3}) || g.ChordDirection != 1 || g.ChordSlope > 0.9) return false;
    if (!traceFits(S[3], RF, {0}, {4}) || g.ChordSlope > 0.9) return false;
    // The whole zigzag between the two top forks is one bow (code 2) whose chord is nearly level.
    return forkTraceFits(f.left, f.right, {2}, {2, 3}) && g.ChordSlope <= 0.3;
}

// F0 is a serif fork in the top right corner and F1 is the middle apex fork. The left top end
// sweeps as a bow into F1, and the right arm bows down from F0 to F1.
bool wTwoForksG() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (zone5(F0) != 4 || !isOneOf(zone5(F1), {12, 17})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {1, 2, 3})) return false;
    if (zone5(S[2]) != 3 || zone5(S[3]) != 4) return false;

    if (!traceFits(S[0], F1, {2}, {3})) return false;
    // The middle end falls steeply into F1, with a slope of at least 0.9.
    if (!traceFits(S[1], F1, {0}, Below) || g.ChordSlope < 0.9) return false;
    if (!traceFits(S[2], F0, {0}, {3})) return false;
    if (!traceFits(S[3], F0, {0}, {4})) return false;
    return forkTraceFits(0, 1, {2}, {4});
}

// Close to a mirror image of wTwoForksG. The serif fork F0 is in the top left corner, and the
// right top end bows into the apex fork F1.
bool wTwoForksH() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    if (zone5(F0) != 0 || !isOneOf(zone5(F1), {2, 12, 17})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {0, 1})) return false;
    if (zone5(S[2]) != 2 || !isOneOf(zone5(S[3]), {3, 4})) return false;

    if (!traceFits(S[0], F0, {0}, {3})) return false;
    if (!traceFits(S[1], F0, {0}, {4})) return false;
    if (!traceFits(S[2], F1, {0}, Below) || g.ChordSlope < 0.9) return false;
    if (!traceFits(S[3], F1, {2}, {4})) return false;
    return forkTraceFits(0, 1, {2}, {3});
}

// ---- Three forks, five ends.

bool wThreeForksA() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E4 = g.EndPoints[4];
    // F0 and F1 both lie in the middle column (F0 in cells 2 or 7, F1 in 7 or 12). F2 is in the
    // bottom left or bottom middle cell of the 3 x 3 grid.
    if (!isOneOf(zone5(F0), {2, 7}) || !isOneOf(zone5(F1), {7, 12})) return false;
    if (!isOneOf(zone3(F2), {6, 7})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || zone5(S[1]) != 1 || zone5(S[2]) != 3 || zone5(S[3]) != 4) return false;
    // The fifth end, the foot, must reach the box bottom in the left half. With BoxLeft 0 and
    // BoxWidth 41, its x may be at most 20.
    if (E4.y < g.BoxBottom || E4.x > g.BoxLeft + g.BoxWidth / 2) return false;

    // The left top end reaches the low fork F2, not the apex. It may be straight or a bow but must
    // keep chord direction 1.
    if (!traceFits(S[0], F2, {0, 2}, {3}) || g.ChordDirection != 1) return false;
    if (!traceFits(S[1], F0, {0}, {3})) return false;
    if (!traceFits(S[2], F0, {0}, {4})) return false;
    if (!traceFits(S[3], F1, {2}, {4}) || g.ChordDirection != -1) return false;
    if (!steepRise(E4, F2, 1.8)) return false;
    // The apex's two forks are joined by a straight, steep stroke down from F0 to F1.
    if (!forkTraceFits(0, 1, {0}, Below) || g.ChordSlope < 1.8) return false;
    // The stroke from F1 on to F2 closes the left half of the zigzag.
    return forkTraceFits(1, 2, {0}, {4});
}

bool wThreeForksB() {
    // The three forks are ordered from the left. FA, FB and FC then index into ForkPoints; they
    // are not the points themselves.
    const ByX f = forksByX(0, 2);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2];
    if (!isOneOf(zone5(g.ForkPoints[FA]), {15, 16, 20, 21})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FB]), {2, 7, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FC]), {13, 18, 23})) return false;
    PointXY S[5];
    sortedEndPoints(0, 4, S);
    // All five ends are sorted together, so the two feet (cells 20/21 and 22/23) fall between the
    // top ends, at S[1] and S[3].
    if (!isOneOf(zone5(S[0]), {0, 1}) || !isOneOf(zone5(S[1]), {20, 21})) return false;
    if (!isOneOf(zone5(S[2]), {1, 2, 3, 7}) || !isOneOf(zone5(S[3]), {22, 23})) return false;
    if (!isOneOf(zone5(S[4]), {3, 4})) return false;

    if (!traceFits(S[0], g.ForkPoints[FA], {0, 2}, {3}) || g.ChordDirection != 1) return false;
    if (!steepRise(S[1], g.ForkPoints[FA], 1.8)) return false;
    if (!traceFits(S[2], g.ForkPoints[FB], {0}, Below) || g.ChordSlope < 0.9) return false;
    if (!steepRise(S[3], g.ForkPoints[FC], 1.8)) return false;
    if (!traceFits(S[4], g.ForkPoints[FC], {0, 2}, {4})) return false;
    // The fork-to-fork checks run from the low left fork up to the apex (quadrant 2) and then down
    // to the low right fork (quadrant 3).
    if (!forkTraceFits(FA, FB, {0}, {2})) return false;
    return forkTraceFits(FB, FC, {0}, {3});
}

// The mirror of wThreeForksA: the low fork F2 is on the right, and the foot lies in the right half
// of the box.
bool wThreeForksC() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E4 = g.EndPoints[4];
    if (!isOneOf(zone5(F0), {2, 7}) || !isOneOf(zone5(F1), {7, 12})) return false;
    if (!isOneOf(zone3(F2), {7, 8})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || zone5(S[1]) != 1 || !isOneOf(zone5(S[2]), {2, 3}) || zone5(S[3]) != 4) return false;
    // With BoxRight 40 and BoxWidth 41, the foot's x must be at least 20 (40 - 20).
    if (E4.y < g.BoxBottom || E4.x < g.BoxRight - g.BoxWidth / 2) return false;

    if (!traceFits(S[0], F1, {2}, {3}) || g.ChordDirection != 1) return false;
    if (!traceFits(S[1], F0, {0}, {3})) return false;
    if (!traceFits(S[2], F0, {0}, {4})) return false;
    if (!traceFits(S[3], F2, {0, 2}, {4}) || g.ChordDirection != -1) return false;
    if (!steepRise(E4, F2, 1.8)) return false;
    if (!forkTraceFits(0, 1, {0}, Below) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(1, 2, {0}, {3});
}

bool wThreeForksD() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    const PointXY& F2 = g.ForkPoints[2];
    const PointXY& E4 = g.EndPoints[4];
    // F0 is a serif fork in the top right, F1 is the apex in the middle column, and F2 sits in
    // cell 21 at the bottom left.
    if (!isOneOf(zone5(F0), {3, 4}) || !isOneOf(zone5(F1), {7, 12}) || zone5(F2) != 21) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (!isOneOf(zone5(S[0]), {0, 1}) || !isOneOf(zone5(S[1]), {1, 2, 3})) return false;
    if (zone5(S[2]) != 3 || zone5(S[3]) != 4) return false;
    if (zone5(E4) != 21 || E4.y < g.BoxBottom) return false;

    if (!traceFits(S[0], F2, {0, 2}, {3})) return false;
    if (!traceFits(S[1], F1, {0, 1}, Below) || g.ChordSlope < 0.8) return false;
    if (!traceFits(S[2], F0, {0}, {3})) return false;
    if (!traceFits(S[3], F0, {0}, {4})) return false;
    // The foot here needs a slope of only 1.4, not the 1.8 the other steep feet use.
    if (!steepRise(E4, F2, 1.4)) return false;
    // The right arm runs as a bow from the serif fork F0 down to the apex F1.
    if (!forkTraceFits(0, 1, {2}, {4})) return false;
    return forkTraceFits(1, 2, {0}, {4});
}

bool wThreeForksE() {
    // Forks ordered from the left. FA is a serif fork at the top left, FB lies in cell 21 at the
    // bottom, and FC is the apex in the middle.
    const ByX f = forksByX(0, 2);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2];
    const PointXY& E4 = g.EndPoints[4];
    if (!isOneOf(zone5(g.ForkPoints[FA]), {0, 1})) return false;
    if (zone5(g.ForkPoints[FB]) != 21) return false;
    if (!isOneOf(zone5(g.ForkPoints[FC]), {7, 12})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {0, 1})) return false;
    if (!isOneOf(zone5(S[2]), {1, 2, 3}) || !isOneOf(zone5(S[3]), {3, 4})) return false;
    if (zone5(E4) != 21 || E4.y < g.BoxBottom) return false;

    if (!traceFits(S[0], g.ForkPoints[FA], {0}, {3})) return false;
    if (!traceFits(S[1], g.ForkPoints[FA], {0}, {4})) return false;
    if (!traceFits(S[2], g.ForkPoints[FC], {0, 1}, Below)) return false;
    if (!traceFits(S[3], g.ForkPoints[FC], {2}, {4})) return false;
    if (!steepRise(E4, g.ForkPoints[FB], 1.4)) return false;
    if (!forkTraceFits(FA, FB, {0}, {3})) return false;
    // This trace starts at the apex FC and ends at the low fork FB, so its quadrant 4 is seen from
    // the apex.
    return forkTraceFits(FC, FB, {0}, {4});
}

// ---- Four forks, six ends.

bool wFourForksA() {
    // Only forks 0..2 are ordered by x. Fork 3 is used as it comes and must be the low fork that
    // the foot E5 rises into.
    const ByX f = forksByX(0, 2);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2];
    const PointXY& F3 = g.ForkPoints[3];
    const PointXY& E5 = g.EndPoints[5];
    if (!isOneOf(zone5(g.ForkPoints[FA]), {0, 5})) return false;
    if (zone5(g.ForkPoints[FB]) != 7 || zone5(g.ForkPoints[FC]) != 4) return false;
    PointXY S[5];
    sortedEndPoints(0, 4, S);
    // The outer top ends must touch the box sides and lie within a unit of the top, for example
    // rows BoxTop..BoxTop+4 when UnitHeight is 4.
    if (S[0].x > g.BoxLeft || S[0].y > g.BoxTop + g.UnitHeight) return false;
    if (S[4].x < g.BoxRight || S[4].y > g.BoxTop + g.UnitHeight) return false;
    if (zone5(S[1]) != 1 || zone5(S[2]) != 2 || zone5(S[3]) != 3) return false;

    if (!traceFits(S[0], g.ForkPoints[FA], {0}, {3})) return false;
    if (!traceFits(S[1], g.ForkPoints[FA], {0}, {4})) return false;
    if (!traceFits(S[2], g.ForkPoints[FB], {0}, Below) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S[3], g.ForkPoints[FC], {0}, {3})) return false;
    if (!traceFits(S[4], g.ForkPoints[FC], {0}, {4})) return false;
    if (!steepRise(E5, F3, 1.8)) return false;
    // The left serif fork joins the apex through a shallow bow. The slope must be at most 0.5 and
    // the length ratio at least 1.4.
    if (!forkTraceFits(FA, FB, {2}, {2, 3}) || g.ChordSlope > 0.5 || g.TraceLengthRatio < 1.4) return false;
    if (!forkTraceFits(FB, 3, {0}, {3})) return false;
    // The last leg rises from the low fork F3 to the right serif fork FC, so it ends in quadrant
    // 2.
    return forkTraceFits(3, FC, {0}, {2});
}

bool wFourForksB() {
    // All four forks are ordered by x. From the left they are the low left fork, the apex, the low
    // right fork and the top right serif fork.
    const ByX f = forksByX(0, 3);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2], FD = f.at[3];
    if (!isOneOf(zone5(g.ForkPoints[FA]), {15, 16})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FB]), {7, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FC]), {18, 23})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FD]), {3, 4})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (!isOneOf(zone5(S[0]), {0, 5}) || zone5(S[1]) != 2) return false;
    if (!isOneOf(zone5(S[2]), {3, 4}) || zone5(S[3]) != 4) return false;
    // Ends 4 and 5 are taken as the feet, ordered by x apart from the four top ends sorted above.
    const LeftRight bottom = endsLeftRight(4, 5);
    if (zone5(end(bottom.left)) != 20 || !isOneOf(zone5(end(bottom.right)), {22, 23})) return false;

    if (!traceFits(S[0], g.ForkPoints[FA], {0, 2}, {3})) return false;
    if (!traceFits(S[1], g.ForkPoints[FB], {0}, Below) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S[2], g.ForkPoints[FD], {0}, {3})) return false;
    if (!traceFits(S[3], g.ForkPoints[FD], {0}, {4})) return false;
    if (!steepRise(end(bottom.left), g.ForkPoints[FA], 1.8)) return false;
    if (!steepRise(end(bottom.right), g.ForkPoints[FC], 1.8)) return false;
    if (!forkTraceFits(FA, FB, {0}, {2})) return false;
    if (!forkTraceFits(FB, FC, {0}, {3})) return false;
    // The chain FA, FB, FC, FD goes up, down and up again (quadrants 2, 3, 2) along the zigzag.
    return forkTraceFits(FC, FD, {0}, {2});
}

bool wFourForksC() {
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    // F0 is the split apex top in cell 2 and F1 lies below it in the middle column. Forks 2 and 3
    // are the low forks, ordered by x next.
    if (zone5(F0) != 2 || !isOneOf(zone5(F1), {7, 12})) return false;
    const LeftRight lower = forksLeftRight(2, 3);
    const PointXY& LBF = g.ForkPoints[lower.left];
    const PointXY& RBF = g.ForkPoints[lower.right];
    if (!isOneOf(zone5(LBF), {16, 21}) || !isOneOf(zone5(RBF), {18, 23})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {1, 2})) return false;
    if (!isOneOf(zone5(S[2]), {2, 3}) || zone5(S[3]) != 4) return false;
    const LeftRight bottom = endsLeftRight(4, 5);
    if (!isOneOf(zone5(end(bottom.left)), {20, 21}) || !isOneOf(zone5(end(bottom.right)), {22, 23, 24})) return false;

    if (!traceFits(S[0], LBF, {0, 2}, {3})) return false;
    if (!traceFits(S[1], F0, {0}, {3})) return false;
    if (!traceFits(S[2], F0, {0}, {4})) return false;
    if (!traceFits(S[3], RBF, {0}, {4})) return false;
    if (!steepRise(end(bottom.left), LBF, 1.8)) return false;
    if (!steepRise(end(bottom.right), RBF, 1.8)) return false;
    // The apex stroke runs down from F0 to F1. From F1 the inner strokes fan out to both low
    // forks.
    if (!forkTraceFits(0, 1, {0}, Below)) return false;
    if (!forkTraceFits(1, lower.left, {0}, {4})) return false;
    return forkTraceFits(1, lower.right, {0}, {3});
}

bool wFourForksD() {
    // Forks ordered from the left: FA is a top left serif fork, FB is low left, FC is the apex,
    // and FD is low right.
    const ByX f = forksByX(0, 3);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2], FD = f.at[3];
    if (zone5(g.ForkPoints[FA]) != 0) return false;
    if (!isOneOf(zone5(g.ForkPoints[FB]), {16, 21})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FC]), {7, 12})) return false;
    if (!isOneOf(zone5(g.ForkPoints[FD]), {18, 23})) return false;
    PointXY S[4];
    sortedEndPoints(0, 3, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {0, 1})) return false;
    if (zone5(S[2]) != 2 || zone5(S[3]) != 4) return false;
    const LeftRight bottom = endsLeftRight(4, 5);
    if (zone5(end(bottom.left)) != 21 || zone5(end(bottom.right)) != 23) return false;

    if (!traceFits(S[0], g.ForkPoints[FA], {0}, {3})) return false;
    if (!traceFits(S[1], g.ForkPoints[FA], {0}, {4})) return false;
    if (!traceFits(S[2], g.ForkPoints[FC], {0}, Below) || g.ChordSlope < 1.8) return false;
    if (!traceFits(S[3], g.ForkPoints[FD], {0}, {4})) return false;
    if (!steepRise(end(bottom.left), g.ForkPoints[FB], 1.8)) return false;
    if (!steepRise(end(bottom.right), g.ForkPoints[FD], 1.8)) return false;
    if (!forkTraceFits(FA, FB, {0}, {3})) return false;
    if (!forkTraceFits(FB, FC, {0}, {2})) return false;
    return forkTraceFits(FC, FD, {0}, {3});
}

bool wFourForksE() {
    // Forks 0 and 1 are the top serif forks ordered by x. Fork 2 is the apex and F3 the low right
    // fork.
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& LF = g.ForkPoints[top.left];
    const PointXY& RF = g.ForkPoints[top.right];
    const PointXY& F3 = g.ForkPoints[3];
    const PointXY& E5 = g.EndPoints[5];
    if (zone5(LF) != 0 || !isOneOf(zone5(RF), {1, 2})) return false;
    if (!isOneOf(zone5(g.ForkPoints[2]), {7, 12}) || !isOneOf(zone5(F3), {18, 23})) return false;
    PointXY S[5];
    sortedEndPoints(0, 4, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {0, 1}) || !isOneOf(zone5(S[2]), {1, 2})) return false;
    if (!isOneOf(zone5(S[3]), {2, 3}) || zone5(S[4]) != 4) return false;
    if (zone5(E5) != 23) return false;

    // Four short serif arms into the two top forks.
    if (!traceFits(S[0], LF, {0}, {3}) || g.TraceCount > 3 * g.Unit) return false;
    // Each serif arm may have at most three units of points; with Unit 5 that is 15.
    if (!traceFits(S[1], LF, {0}, {4}) || g.TraceCount > 3 * g.Unit) return false;
    if (!traceFits(S[2], RF, {0}, {3}) || g.TraceCount > 3 * g.Unit) return false;
    if (!traceFits(S[3], RF, {0}, {4}) || g.TraceCount > 3 * g.Unit) return false;
    // The right top end is no serif. Its path to F3 must be at least two units long (10 points
    // when Unit is 5) and slope at least 1.1.
    if (!traceFits(S[4], F3, {0, 2}, {4}) || g.ChordSlope < 1.1 || g.TraceCount < 2 * g.Unit) return false;
    if (!steepRise(E5, F3, 1.8)) return false;
    // The left stroke bows from the left serif fork to the apex fork 2. The second top fork then
    // falls steeply into the same apex.
    if (!forkTraceFits(top.left, 2, {2}, {3})) return false;
    if (!forkTraceFits(top.right, 2, {0}, Below) || g.ChordSlope < 1.8) return false;
    return forkTraceFits(2, 3, {0}, {3});
}

// ---- Five forks, seven ends.

bool wFiveForksA() {
    // Forks 0 and 1 are the top serif forks and fork 2 is the apex in cell 7. Forks 3 and 4 are
    // the low forks, each pair ordered by x.
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& LF = g.ForkPoints[top.left];
    const PointXY& RF = g.ForkPoints[top.right];
    if (!isOneOf(zone5(LF), {0, 1}) || zone5(RF) != 2) return false;
    if (zone5(g.ForkPoints[2]) != 7) return false;
    const LeftRight lower = forksLeftRight(3, 4);
    const PointXY& LBF = g.ForkPoints[lower.left];
    const PointXY& RBF = g.ForkPoints[lower.right];
    if (!isOneOf(zone5(LBF), {16, 21}) || !isOneOf(zone5(RBF), {18, 23})) return false;
    PointXY S[5];
    sortedEndPoints(0, 4, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {1, 2}) || zone5(S[2]) != 2) return false;
    if (zone5(S[3]) != 3 || zone5(S[4]) != 4) return false;
    // Ends 5 and 6 are the feet. The five ends before them are the top ends, sorted from the left.
    const LeftRight bottom = endsLeftRight(5, 6);
    if (zone5(end(bottom.left)) != 21 || zone5(end(bottom.right)) != 23) return false;

    if (!traceFits(S[0], LF, {0}, {3})) return false;
    if (!traceFits(S[1], LF, {0}, {4})) return false;
    if (!traceFits(S[2], RF, {0}, {3})) return false;
    if (!traceFits(S[3], RF, {0}, {4})) return false;
    // The rightmost top end has no serif fork of its own and runs down to the low right fork.
    if (!traceFits(S[4], RBF, {0, 2}, {4})) return false;
    if (!steepRise(end(bottom.left), LBF, 1.8)) return false;
    if (!steepRise(end(bottom.right), RBF, 1.8)) return false;
    if (!forkTraceFits(top.left, lower.left, {0}, {3})) return false;
    if (!forkTraceFits(top.right, 2, {0}, Below)) return false;
    if (!forkTraceFits(2, lower.left, {0}, {4})) return false;
    // From the apex, fork 2, the inner strokes reach both low forks: quadrant 4 towards the left
    // one and 3 towards the right one.
    return forkTraceFits(2, lower.right, {0}, {3});
}

bool wFiveForksB() {
    const LeftRight top = forksLeftRight(0, 1);
    const PointXY& LF = g.ForkPoints[top.left];
    const PointXY& RF = g.ForkPoints[top.right];
    // Here the serifs sit on the middle top (cell 2) and the right top. The left top end is a
    // plain stroke down to the low left fork.
    if (zone5(LF) != 2 || !isOneOf(zone5(RF), {3, 4})) return false;
    if (!isOneOf(zone5(g.ForkPoints[2]), {7, 12})) return false;
    const LeftRight lower = forksLeftRight(3, 4);
    const PointXY& LBF = g.ForkPoints[lower.left];
    const PointXY& RBF = g.ForkPoints[lower.right];
    if (!isOneOf(zone5(LBF), {16, 21}) || !isOneOf(zone5(RBF), {18, 23})) return false;
    PointXY S[5];
    sortedEndPoints(0, 4, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {1, 2}) || !isOneOf(zone5(S[2]), {2, 3})) return false;
    if (zone5(S[3]) != 3 || zone5(S[4]) != 4) return false;
    const LeftRight bottom = endsLeftRight(5, 6);
    if (zone5(end(bottom.left)) != 21 || zone5(end(bottom.right)) != 23) return false;

    // The long left stroke, and four serif arms at most half as long.
    if (!traceFits(S[0], LBF, {0}, {3})) return false;
    // The long left stroke's length is kept as the yardstick. With a = 30, a serif arm of 16
    // points fails, because 30 < 32.
    const int32_t a = g.TraceCount;
    if (!traceFits(S[1], LF, {0}, {3}) || a < 2 * g.TraceCount) return false;
    if (!traceFits(S[2], LF, {0}, {4}) || a < 2 * g.TraceCount) return false;
    if (!traceFits(S[3], RF, {0}, {3}) || a < 2 * g.TraceCount) return false;
    if (!traceFits(S[4], RF, {0}, {4}) || a < 2 * g.TraceCount) return false;
    if (!steepRise(end(bottom.left), LBF, 1.8)) return false;
    if (!steepRise(end(bottom.right), RBF, 1.8)) return false;
    // The left serif fork drops steeply into the apex, and the right serif fork runs down to the
    // low right fork.
    if (!forkTraceFits(top.left, 2, {0}, Below) || g.ChordSlope < 1.8) return false;
    if (!forkTraceFits(top.right, lower.right, {0}, {4})) return false;
    if (!forkTraceFits(2, lower.left, {0}, {4})) return false;
    return forkTraceFits(2, lower.right, {0}, {3});
}

// ---- Six forks, eight ends: a serif on every top and a fork at every apex.

bool wSixForks() {
    // Forks 0..2, ordered from the left, are the three top serif forks. Fork 3 is the apex and
    // forks 4 and 5 the low forks.
    const ByX f = forksByX(0, 2);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2];
    if (!isOneOf(zone5(g.ForkPoints[FA]), {0, 1})) return false;
    if (zone5(g.ForkPoints[FB]) != 2) return false;
    if (!isOneOf(zone5(g.ForkPoints[FC]), {3, 4})) return false;
    if (!isOneOf(zone5(g.ForkPoints[3]), {7, 12, 17})) return false;
    const LeftRight lower = forksLeftRight(4, 5);
    const PointXY& LBF = g.ForkPoints[lower.left];
    const PointXY& RBF = g.ForkPoints[lower.right];
    if (!isOneOf(zone5(LBF), {16, 21}) || !isOneOf(zone5(RBF), {18, 23})) return false;
    PointXY S[6];
    // The six top ends sort into pairs, one pair for each serif fork. Ends 6 and 7 are the feet.
    sortedEndPoints(0, 5, S);
    if (zone5(S[0]) != 0 || !isOneOf(zone5(S[1]), {0, 1}) || !isOneOf(zone5(S[2]), {1, 2})) return false;
    if (!isOneOf(zone5(S[3]), {2, 3}) || zone5(S[4]) != 3 || zone5(S[5]) != 4) return false;
    const LeftRight bottom = endsLeftRight(6, 7);
    if (zone5(end(bottom.left)) != 21 || zone5(end(bottom.right)) != 23) return false;

    if (!traceFits(S[0], g.ForkPoints[FA], {0}, {3})) return false;
    if (!traceFits(S[1], g.ForkPoints[FA], {0}, {4})) return false;
    if (!traceFits(S[2], g.ForkPoints[FB], {0}, {3})) return false;
    if (!traceFits(S[3], g.ForkPoints[FB], {0}, {4})) return false;
    if (!traceFits(S[4], g.ForkPoints[FC], {0}, {3})) return false;
    if (!traceFits(S[5], g.ForkPoints[FC], {0}, {4})) return false;
    if (!steepRise(end(bottom.left), LBF, 1.8)) return false;
    if (!steepRise(end(bottom.right), RBF, 1.8)) return false;
    if (!forkTraceFits(FA, lower.left, {0}, {3})) return false;
    // The middle serif fork FB feeds the apex, fork 3, through a steep straight stroke.
    if (!forkTraceFits(FB, 3, {0}, Below) || g.ChordSlope < 1.8) return false;
    if (!forkTraceFits(FC, lower.right, {0}, {4})) return false;
    if (!forkTraceFits(3, lower.left, {0}, {4})) return false;
    return forkTraceFits(3, lower.right, {0}, {3});
}

// ---- Skeletons with holes, where the inner strokes overlap.

// The hole is a small one in the left part of the middle band.
bool holeOnLeft() {
    // Cell 3 of the 3 x 3 grid is the left cell of the middle band. The hole's centre must fall
    // there.
    if (zone3(holeCentre(g.Holes[0])) != 3) return false;
    // Only Holes[0] is tested. Its area ratio must be at least 0.08, so the hole may not be a
    // speck.
    return holeAreaRatioOf(0) >= 0.08;
}

// One hole, one fork and one end. The hole closes the left part, and the single end must sit in
// the top right corner within a unit of the top.
bool wHoleOneFork() {
    if (!holeOnLeft()) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& E0 = g.EndPoints[0];
    if (!isOneOf(zone5(F0), {7, 12})) return false;
    if (zone5(E0) != 4 || E0.x < g.BoxRight || E0.y > g.BoxTop + g.UnitHeight) return false;

    // That end bows down to the fork, with a length ratio of at least 1.3.
    return traceFits(E0, F0, {2}, {4}) && g.TraceLengthRatio >= 1.3;
}

bool wHoleTwoForks() {
    if (!holeOnLeft()) return false;
    const PointXY& F0 = g.ForkPoints[0];
    const PointXY& F1 = g.ForkPoints[1];
    // F0 is at the top middle (cell 2) and F1 is lower in the middle column. The left end lies in
    // the third top cell of the 4 x 4 grid.
    if (zone5(F0) != 2 || !isOneOf(zone5(F1), {7, 12})) return false;
    const LeftRight e = endsLeftRight(0, 1);
    if (zone4(end(e.left)) != 2) return false;
    if (end(e.right).x < g.BoxRight || end(e.right).y > g.BoxTop + g.UnitHeight) return false;

    if (!traceFits(end(e.left), F0, {0}, {4})) return false;
    // The right end reaches the lower fork as a bow, with a length ratio of at least 1.3.
    if (!traceFits(end(e.right), F1, {2}, {4}) || g.TraceLengthRatio < 1.3) return false;
    // The steep stroke between the two forks is the apex's down stroke.
    return forkTraceFits(0, 1, {0}, Below) && g.ChordSlope >= 1.8;
}

bool wTwoHoles() {
    // The two holes by their left sides; on equal sides Holes[1] (the
    // smaller) is the left one.
    const bool firstLeft = g.Holes[0].left < g.Holes[1].left;
    const HoleRecord& HL = firstLeft ? g.Holes[0] : g.Holes[1];
    const HoleRecord& HR = firstLeft ? g.Holes[1] : g.Holes[0];
    // Cells 5 and 6 of the 4 x 4 grid are the inner cells of the second row, so the two holes sit
    // side by side under the top.
    if (zone4(holeCentre(HL)) != 5 || zone4(holeCentre(HR)) != 6) return false;
    // The size bound is applied to Holes[1] only, whichever side it lies on.
    if (holeAreaRatioOf(1) < 0.08) return false;

    const ByX f = forksByX(0, 3);
    const int32_t FA = f.at[0], FB = f.at[1], FC = f.at[2], FD = f.at[3];
    // Forks 0..3 are ordered from the left. The outer two must be in the top corners of the 4 x 4
    // grid and the inner two in the top middle cell of the 3 x 3 grid.
    if (zone4(g.ForkPoints[FA]) != 0 || zone3(g.ForkPoints[FB]) != 1) return false;
    if (zone3(g.ForkPoints[FC]) != 1 || zone4(g.ForkPoints[FD]) != 3) return false;
    const LeftRight lower = forksLeftRight(4, 5);
    // Unlike the other rules, LBF and RBF here are fork indices, because the forkTraceFits calls
    // below take indices.
    const int32_t LBF = lower.left, RBF = lower.right;
    if (zone5(g.ForkPoints[LBF]) != 16 || zone5(g.ForkPoints[RBF]) != 18) return false;
    const LeftRight top = endsLeftRight(0, 1);
    if (end(top.left).x > g.BoxLeft || end(top.left).y > g.BoxTop + g.UnitHeight) return false;
    if (end(top.right).x < g.BoxRight || end(top.right).y > g.BoxTop + g.UnitHeight) return false;
    const LeftRight bottom = endsLeftRight(2, 3);
    if (zone5(end(bottom.left)) != 21 || zone5(end(bottom.right)) != 23) return false;

    if (!traceFits(end(top.left), g.ForkPoints[FA], {0}, {3})) return false;
    if (!traceFits(end(top.right), g.ForkPoints[FD], {0}, {4})) return false;
    if (!steepRise(end(bottom.left), g.ForkPoints[LBF], 1.8)) return false;
    if (!steepRise(end(bottom.right), g.ForkPoints[RBF], 1.8)) return false;
    if (!forkTraceFits(FA, LBF, {0}, {3})) return false;
    if (!forkTraceFits(FD, RBF, {0}, {4})) return false;

    // The middle apex: FU the upper and FW the lower of FB, FC (on equal
    // rows FC is the upper).
    const bool bUpper = g.ForkPoints[FB].y < g.ForkPoints[FC].y;
    const int32_t FU = bUpper ? FB : FC;
    const int32_t FW = bUpper ? FC : FB;
    // Both outer top forks must reach the upper apex fork along nearly level chords, slope 0.3 or
    // less.
    if (!forkTraceFits(FA, FU, {0}, {2, 3}) || g.ChordSlope > 0.3) return false;
    if (!forkTraceFits(FD, FU, {0}, {1, 4}) || g.ChordSlope > 0.3) return false;
    // The low forks rise to the lower apex fork, in quadrant 2 from the left and quadrant 1 from
    // the right.
    if (!forkTraceFits(LBF, FW, {0}, {2})) return false;
    return forkTraceFits(RBF, FW, {0}, {1});
}

// Tries the rules in list order and stops at the first that holds. Later rules then do not run,
// and their traces never touch the shared state.
bool anyHolds(std::initializer_list<bool (*)()> rules) {
    for (const auto rule : rules)
        if (rule()) return true;
    return false;
}

}  // namespace

// Tests the gate first, then picks the rule list by the exact numbers of holes, forks and ends.
// Any other combination returns 0 without tracing.
int32_t recogniseW() {
    // The row count runs before any trace, so glyphs without three-stroke rows are refused
    // cheaply.
    if (!crossesThreeStrokes()) return 0;

    const int32_t holes = g.HoleCount;
    const int32_t forks = g.ForkCount;
    const int32_t ends = g.EndCount;
    bool accepted = false;
    // Without holes, every case listed has exactly two more ends than forks, from (0, 2) up to (6,
    // 8).
    if (holes == 0 && forks == 0 && ends == 2) {
        accepted = anyHolds({wNoForkA, wNoForkB});
    } else if (holes == 0 && forks == 1 && ends == 3) {
        accepted = anyHolds({wOneForkA, wOneForkB, wOneForkC});
    } else if (holes == 0 && forks == 2 && ends == 4) {
        accepted = anyHolds(
            {wTwoForksA, wTwoForksB, wTwoForksC, wTwoForksD, wTwoForksE, wTwoForksF, wTwoForksG, wTwoForksH});
    } else if (holes == 0 && forks == 3 && ends == 5) {
        accepted = anyHolds({wThreeForksA, wThreeForksB, wThreeForksC, wThreeForksD, wThreeForksE});
    } else if (holes == 0 && forks == 4 && ends == 6) {
        accepted = anyHolds({wFourForksA, wFourForksB, wFourForksC, wFourForksD, wFourForksE});
    } else if (holes == 0 && forks == 5 && ends == 7) {
        accepted = anyHolds({wFiveForksA, wFiveForksB});
    } else if (holes == 0 && forks == 6 && ends == 8) {
        // Six forks and eight ends have a single rule, so it is called directly.
        accepted = wSixForks();
    } else if (holes == 1 && forks == 2 && ends == 2) {
        // With holes the counts no longer follow the two-more-ends pattern, because a closed loop
        // uses up ends.
        accepted = wHoleTwoForks();
    } else if (holes == 1 && forks == 1 && ends == 1) {
        accepted = wHoleOneFork();
    } else if (holes == 2 && forks == 6 && ends == 4) {
        accepted = wTwoHoles();
    }
    // Only the list chosen above decides; false from every rule in it gives 0.
    return accepted ? Accepted : 0;
}
