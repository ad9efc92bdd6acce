// Small tests private to the letter recognisers that more than one of them
// needs. Each reads the shared recognition state only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "recog/state/state.h"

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

// Left and right of two named points by index, for the rules of letters
// with several arms (E, F, H, f): the first named is the left one only when
// its x is strictly smaller, so on equal x the second named is the left.
struct LeftRight {
    int32_t left;
    int32_t right;
};
LeftRight leftRightOfEnds(int32_t first, int32_t second);
LeftRight leftRightOfForks(int32_t first, int32_t second);

// End points first..last ordered by x, leftmost first (equal x keeps list
// order), copied into out[0 .. last - first] right after the sort.
void endsByX(int32_t first, int32_t last, int32_t* out);
