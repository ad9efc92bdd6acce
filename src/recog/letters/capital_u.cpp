// The U: two upright arms joined by a round bottom, with no foot (which
// sets it apart from the u). Without serifs the skeleton is one open stroke
// from the top of one arm to the top of the other; a serif on an arm's top
// adds a fork and an end. The path must be long against its chord and the
// arms must stay upright.
#include "recog/letters/helpers.h"
#include "recog/letters/letter_rules.h"
#include "recog/letters/recognisers.h"
#include "recog/state/state.h"
#include "recog/strokes/strokes.h"

// Whether the arms stay upright along the last trace, judged at four of
// its points (i1 against j1 near its end, i2 against j2 near its start).
bool capitalUArmsUpright(int32_t i1, int32_t j1, int32_t i2, int32_t j2);
// Whether the ink of the second-to-last row spans at least 26 % of the width.
bool capitalUWideBottom();

namespace {

constexpr int32_t Accepted = 2;

// No fork: one stroke from the left arm's top to the right arm's top.
bool capitalUOpen() {
    const ByX e = endsByX(0, 1);
    const PointXY& S0 = end(e.at[0]);
    const PointXY& S1 = end(e.at[1]);
    if (!isOneOf(zone5(S0), {0, 1, 2}) || !isOneOf(zone5(S1), {2, 3, 4})) return false;

    Stroke st;
    if (!traceShape(S0, S1, st)) return false;
    if (!isOneOf(st.s, {2, 10, 15})) return false;
    if (isOneOf(st.q, {1, 4}) || g.ChordSlope > 0.4 || g.TraceLengthRatio < 2.8) return false;

    const int32_t n = g.TraceCount;
    const int32_t k = g.BoxHeight / 3;
    const int32_t U = g.Unit;
    if (!capitalUArmsUpright(n - U, n - U - k, U, U + k)) return false;
    return straightSideTest() != 0;
}

// One fork: a serif on the left arm's top. S0, S1 are the serif's ends and
// S2 the right arm's top.
bool capitalULeftSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const ByX e = endsByX(0, 2);
    const PointXY& S0 = end(e.at[0]);
    const PointXY& S1 = end(e.at[1]);
    const PointXY& S2 = end(e.at[2]);
    if (!isOneOf(zone5(F0), {0, 1})) return false;
    if (S0.x > g.BoxLeft || zone5(S0) != 0) return false;
    if (!isOneOf(zone5(S1), {1, 2}) || !isOneOf(zone5(S2), {3, 4})) return false;

    Stroke st;
    if (!traceShape(S0, F0, st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(S1, F0, st) || st.s != 0 || st.q != 4) return false;
    if (!traceShape(S2, F0, st)) return false;
    if (!isOneOf(st.s, {2, 15}) || !isOneOf(st.q, {1, 4})) return false;
    if (g.TraceLengthRatio < 2.6 || g.ChordSlope > 0.4) return false;
    return capitalUWideBottom();
}

// One fork: a serif on the right arm's top. S0 is the left arm's top, S1
// and S2 the serif's ends.
bool capitalURightSerif() {
    const PointXY& F0 = g.ForkPoints[0];
    const ByX e = endsByX(0, 2);
    const PointXY& S0 = end(e.at[0]);
    const PointXY& S1 = end(e.at[1]);
    const PointXY& S2 = end(e.at[2]);
    if (!isOneOf(zone5(F0), {3, 4})) return false;
    if (!isOneOf(zone5(S0), {0, 1}) || !isOneOf(zone5(S1), {2, 3}) || zone5(S2) != 4) return false;

    Stroke st;
    if (!traceShape(S0, F0, st)) return false;
    if (!isOneOf(st.s, {2, 15}) || !isOneOf(st.q, {2, 3})) return false;
    if (g.TraceLengthRatio < 2.6 || g.ChordSlope > 0.5) return false;
    if (!traceShape(S1, F0, st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(S2, F0, st) || st.s != 0 || st.q != 4) return false;
    return capitalUWideBottom();
}

// Two forks: a serif on each arm's top, joined by the long way round.
bool capitalUTwoSerifs() {
    const LeftRight forks01 = forksLeftRight(0, 1);
    const int32_t lf = forks01.left;
    const int32_t rf = forks01.right;
    const PointXY& LF = g.ForkPoints[lf];
    const PointXY& RF = g.ForkPoints[rf];
    const ByX e = endsByX(0, 3);
    const PointXY& S0 = end(e.at[0]);
    const PointXY& S1 = end(e.at[1]);
    const PointXY& S2 = end(e.at[2]);
    const PointXY& S3 = end(e.at[3]);
    if (!isOneOf(zone5(LF), {0, 1}) || !isOneOf(zone5(RF), {3, 4})) return false;
    if (S0.x > g.BoxLeft || zone5(S0) != 0) return false;
    if (!isOneOf(zone5(S1), {1, 2}) || !isOneOf(zone5(S2), {2, 3})) return false;
    if (zone5(S3) != 4 || S3.x < g.BoxRight) return false;

    // Each half of each serif, straight to its fork.
    Stroke st;
    if (!traceShape(S0, LF, st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(S1, LF, st) || st.s != 0 || st.q != 4) return false;
    if (!traceShape(S2, RF, st) || st.s != 0 || st.q != 3) return false;
    if (!traceShape(S3, RF, st) || st.s != 0 || st.q != 4) return false;

    // The U itself, from fork to fork.
    if (!forkTraceShape(lf, rf, st)) return false;
    if (!isOneOf(st.s, {2, 15}) || !isOneOf(st.q, {2, 3})) return false;
    if (g.ChordSlope > 0.3 || g.TraceLengthRatio < 2.6) return false;
    const int32_t n = g.TraceCount;
    const int32_t k = g.BoxHeight / 3;
    return capitalUArmsUpright(n - 2, n - k, 1, k);
}

}  // namespace

// The arms stay upright along the last trace: it fails when the stretch
// from j1 to i1 drifts right by more than 2 columns and so does the stretch
// from i2 to j2. A path too short to hold all four indices fails as well,
// rather than read points it does not have.
bool capitalUArmsUpright(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
    const int32_t n = g.TraceCount;
    for (const int32_t i : {i1, j1, i2, j2})
        if (i < 0 || i > n - 1) return false;
    return !(g.PathCol[i1] > g.PathCol[j1] + 2 && g.PathCol[i2] < g.PathCol[j2] - 2);
}

// The ink of the second-to-last row spans at least 26 % of the width.
bool capitalUWideBottom() {
    const int32_t H = g.ImageHeight;
    const int32_t W = g.ImageWidth;
    const int32_t span = W - g.LeftMargin[H - 2] - g.RightMargin[H - 2];
    return static_cast<double>(span) / static_cast<double>(W) >= 0.26;
}

int32_t recogniseCapitalU() {
    if (g.HoleCount != 0) return 0;

    switch (g.ForkCount) {
    case 0:
        return g.EndCount == 2 && capitalUOpen() ? Accepted : 0;
    case 1:
        return g.EndCount == 3 && (capitalULeftSerif() || capitalURightSerif()) ? Accepted : 0;
    case 2:
        return g.EndCount == 4 && capitalUTwoSerifs() ? Accepted : 0;
    default:
        return 0;
    }
}
