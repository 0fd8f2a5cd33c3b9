#pragma once
// What the two-stage frame routines share: the nominal frame and carrying its directions over.

#include "gdtengine/datums/DatumTolerances.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/Transform.h"

namespace GDTAnalysis::FrameStages
{

using DatumTolerances::ParallelCosine;
using DatumTolerances::PerpendicularCosine;

inline CVector Column(const CTransform& frame, int column)
{
    return CVector(frame.GetElement(column), frame.GetElement(column + 3), frame.GetElement(column + 6));
}

// The frame built from the nominal definitions, the identity until built, with its axes.
struct NominalFrame {
    CTransform frame;
    bool built = false;
    CVector x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    void Build(const CPoint& origin, const CVector& xAxis, const CVector& yAxis)
    {
        frame = CTransform(origin, xAxis, yAxis);
        x = Column(frame, 0), y = Column(frame, 1), z = Column(frame, 2);
        built = true;
    }
    // A nominal direction re-expressed in the actual orientation.
    CVector Carry(const CVector& direction, const CTransform& actualOrientation) const
    {
        return direction.InverseTransform(frame).Transform(actualOrientation);
    }
};

// The orientation of actual axes, at the part origin.
inline CTransform Orientation(const CVector& x, const CVector& y)
{
    return CTransform(CPoint(), x, y);
}

// The first point of a construction; false when it has none.
inline bool First(const PointList& points, CPoint& point)
{
    if (points.empty())
        return false;
    point = points.front();
    return true;
}

// Where the axis pierces the plane.
inline bool Piercing(const CLine& axis, const CPlane& plane, CPoint& point)
{
    return First(IntersectLinePlane(axis, plane), point);
}

} // namespace GDTAnalysis::FrameStages
