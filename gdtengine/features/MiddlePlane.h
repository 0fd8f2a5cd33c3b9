#pragma once

#include "gdtengine/model/Plane.h"

namespace GDTAnalysis
{

// The direction midway between two: each with its part along their common perpendicular removed
// (nothing removed when they are parallel), the second turned to agree with the first, summed.
inline CVector MiddleDirection(const CVector& first, const CVector& second)
{
    const CUnitVector w(first.Cross(second));
    CVector a = first, b = second;
    if (w.IsValid()) {
        a = CUnitVector(CVector(CUnitVector(CVector(w).Cross(first))).Cross(w));
        b = CUnitVector(CVector(CUnitVector(CVector(w).Cross(second))).Cross(w));
    }
    if (b.Dot(a) < 0.0)
        b = b * -1.0;
    return a + b;
}

// The plane midway between two faces, through the middle of their points.
inline CPlane MiddlePlane(const CPlane& first, const CPlane& second)
{
    return CPlane((first.GetPoint() + second.GetPoint()) / 2.0, MiddleDirection(first.GetNormal(), second.GetNormal()));
}
} // namespace GDTAnalysis
