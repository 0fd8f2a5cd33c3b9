#pragma once
// Moving annotation labels apart: rectangles in the plane (x, y) pushed away from each other until
// none overlaps another; each gets the offset that moves it there.
#include "olmarek/Vector.h"

#include <vector>

class DeclutterRect
{
public:
    // a the upper left, b the lower left, c the lower right corner (z not used).
    DeclutterRect(const Vector& a, const Vector& b, const Vector& c) : A(a), B(b), C(c) {}

    Vector A, B, C;
    // Set by ComputeOffsetsToRemoveOverlap; (0, 0, 0) for a shape that need not move.
    Vector offset;

    double Left() const;
    double Right() const;
    double Bottom() const;
    double Top() const;
};

class DeclutterWrapper
{
public:
    // Gives every shape an offset in x and y so that no two shapes, moved by their offsets, overlap
    // (touching is allowed); shapes that overlap nothing keep offset 0. Each overlapping pair is
    // pushed apart along the axis of the smaller overlap, both by half of it, for at most
    // maxRounds rounds.
    static void ComputeOffsetsToRemoveOverlap(std::vector<DeclutterRect>& shapes, int maxRounds = 200);
};
