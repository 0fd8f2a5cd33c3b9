#pragma once
// Base of the curve objects (lines, circles, ellipses): no data of its own, it marks the object as a
// curve and adds the two questions every curve answers.
#include "objects/Blob.h"

class BaseCurve : public Blob
{
    DECLARE_DYNAMIC(BaseCurve)
public:
    bool IsCurve() override { return true; }
    // The offset-corrected distance of the point from the curve and its nearest point.
    virtual bool DistanceFromPoint(const Vector& point, double& distance, Vector& projected, double offset);
    // The curve's closest approach to the line from start to end: the point on the curve and the
    // distance. The base answers false and writes nothing.
    virtual bool IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance);
};
