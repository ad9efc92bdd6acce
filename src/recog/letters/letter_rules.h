// Small tests private to the letter recognisers that more than one of them
// needs. Each reads the shared recognition state only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "recog/state/state.h"

// Point k of EndPoints and of ForkPoints, as the rules name them.
inline const PointXY& end(int32_t k) { return g.EndPoints[k]; }
inline const PointXY& fork(int32_t k) { return g.ForkPoints[k]; }

// Clear the chord marks and trace the skeleton from p to q (0 on success,
// 1 when the skeleton does not join them), as every stroke test starts.
int32_t traceBetween(const PointXY& p, const PointXY& q);

// What the rules read of the trace just made: its shape code against a
// tolerance of one unit, and the quadrant in which its last point lies seen
// from its first.
struct Stroke {
    int32_t s;
    int32_t q;
};
Stroke readStroke();

// Trace p to q (clearing the marks first) and read its shape; false when the
// skeleton does not join them.
bool traceShape(const PointXY& p, const PointXY& q, Stroke& st);

// Trace the branch from fork a to fork b (fork indices); false unless the
// two are joined. The trace clears the marks itself.
bool forkTraceShape(int32_t a, int32_t b, Stroke& st);

// Clear the marks, walk from end point k to where its stroke stops (a
// junction or another end), and trace from the end point to that stop over
// the skeleton as the walk left it; false when that trace fails.
bool walkTraceShape(int32_t k, Stroke& st);

// The zone of a point in the n x n grid over the skeleton box.
int32_t zone3(const PointXY& p);
int32_t zone4(const PointXY& p);
int32_t zone5(const PointXY& p);

// The area of the largest hole over the area of the skeleton box. Like every
// ratio that is computed where it is tested (and not kept in a float
// measure), it is worked out in double precision, so 4/25 meets 0.16.
double holeAreaRatio();

// The same ratio for hole k of Holes (0 the largest, 1 the next).
double holeAreaRatioOf(int32_t k);

// True when v is one of the listed values (a zone or a shape code).
bool isOneOf(int32_t v, std::initializer_list<int32_t> values);

// Of two named points, true when `first` is the left one (the smaller x);
// on equal x, `firstOnTie` says which of the two counts as the left one.
bool leftIsFirst(const PointXY& first, const PointXY& second, bool firstOnTie);

// The ring of an o or a bare a: the largest hole reaches within a pixel of
// every side of the skeleton box, covers at least half of it, and no straight
// stem stands on the left.
bool ringFillsBox();

// A stroke of a listed shape: trace p to q (clearing the marks first), or
// the branch between forks a and b (fork indices), and require its shape
// code and the quadrant of its last point to be among the listed values;
// false as well when the skeleton does not join the two. The trace state is
// left for further tests of the same stroke.
bool traceFits(const PointXY& p, const PointXY& q, std::initializer_list<int32_t> shapes,
               std::initializer_list<int32_t> quadrants);
bool forkTraceFits(int32_t a, int32_t b, std::initializer_list<int32_t> shapes,
                   std::initializer_list<int32_t> quadrants);

// A straight stroke (shape code 0) from p to q, or the straight branch
// between forks a and b (fork indices), its last point in the quadrant:
// traceFits and forkTraceFits with one shape and one quadrant.
bool straightTo(const PointXY& p, const PointXY& q, int32_t quadrant);
bool straightForkTo(int32_t a, int32_t b, int32_t quadrant);

// The branch from fork a down to fork b: straight, its last point below its
// first (quadrant 3 or 4), its chord at least as steep as minSlope.
bool steepForkDown(int32_t a, int32_t b, double minSlope);

// The foot of a stem, from its end up to the fork above it: joined, at most
// three units of points, straight, the fork in quadrant 1 or 2.
bool shortFootUp(const PointXY& foot, const PointXY& fork);

// Two named points (indices i and j of EndPoints or ForkPoints) as the left
// one and the right one: the smaller x is left; on equal x the second
// named, j, is left.
struct LeftRight {
    int32_t left;
    int32_t right;
};
LeftRight endsLeftRight(int32_t i, int32_t j);
LeftRight forksLeftRight(int32_t i, int32_t j);

// The indices first..last of EndPoints (or ForkPoints) ordered by x, the
// leftmost first and equal x in list order, copied out of SortedIndex at
// once so that a later sort cannot change them. At most eight points.
struct ByX {
    int32_t at[8];
};
ByX endsByX(int32_t first, int32_t last);
ByX forksByX(int32_t first, int32_t last);

// The same order as points: the end points first..last from left to right
// written to out[0 .. last - first].
void sortedEndPoints(int32_t first, int32_t last, PointXY* out);
