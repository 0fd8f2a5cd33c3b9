#pragma once
// What the notch and slot supports read alike from a notch or a closed slot: the centre plane and
// its ends.

#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Slots.h"

#include <vector>

namespace GDTAnalysis
{

// Through the centre, normal x length axis (the width direction); invalid for an invalid shape.
template <class Shape> CPlane ShapeCentrePlane(const Shape& shape)
{
    return CPlane(shape.GetCenter(), CVector(shape.GetNormal()).Cross(CVector(shape.GetLengthAxis())));
}

// The centre plane of a valid shape.
template <class Shape> bool ShapeCentrePlane(const Shape& shape, CPlane& plane)
{
    if (!shape.IsValid())
        return false;
    plane = ShapeCentrePlane(shape);
    return true;
}

// The line through the centre along the axis of a valid shape.
template <class Shape> bool ShapeAxisLine(const Shape& shape, CLine& line)
{
    if (!shape.IsValid())
        return false;
    line = CLine(shape.GetCenter(), CVector(shape.GetNormal()));
    return true;
}

// How much shorter a rounded-end length is between the end arcs' centres: a notch has one arc,
// a slot two.
inline double ArcCentreInset(const CNotch& notch)
{
    return notch.GetShape() == 0 ? notch.GetWidth() * 0.5 : 0.0;
}

inline double ArcCentreInset(const CClosedSlot& slot)
{
    return slot.GetShape() == 0 ? slot.GetWidth() : 0.0;
}

// The centre plane's ends along the length at the two axis end points: e1 + l L/2, e1 - l L/2,
// e2 + l L/2, e2 - l L/2.
template <class Shape> std::vector<CPoint> CentrePlaneCorners(const Shape& shape, const CPoint& e1, const CPoint& e2)
{
    const CVector half = CVector(shape.GetLengthAxis()) * (shape.GetLength() * 0.5);
    return {e1 + half, e1 + half * -1.0, e2 + half, e2 + half * -1.0};
}
} // namespace GDTAnalysis
