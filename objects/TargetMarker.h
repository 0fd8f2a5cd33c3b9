#pragma once
// The segments of a target's marker along the axes a, b and c: a cross for a nominal target; for a
// computed one the octahedron through p +- a, p +- b, p +- c as three squares and a half-size
// cross. Measured targets that are not computed have no marker.
#include "objects/Target.h"
#include "olmarek/Vector.h"

template <class Segment>
void ForEachMarkerSegment(const Target& target, const Vector& a, const Vector& b, const Vector& c, Segment segment)
{
    if (target.IsMeasured() && !target.IsComputed())
        return;
    const Vector& p = *target.GetPosition();
    if (!target.IsMeasured()) {
        segment(p - a, p + a);
        segment(p - b, p + b);
        segment(p - c, p + c);
        return;
    }
    const Vector squares[3][4] = {{p + a, p + c, p - a, p - c}, {p + b, p + c, p - b, p - c}, {p + b, p + a, p - b, p - a}};
    for (const auto& square : squares)
        for (int k = 0; k < 4; ++k)
            segment(square[k], square[(k + 1) % 4]);
    segment(p - a * 0.5, p + a * 0.5);
    segment(p - b * 0.5, p + b * 0.5);
    segment(p - c * 0.5, p + c * 0.5);
}
