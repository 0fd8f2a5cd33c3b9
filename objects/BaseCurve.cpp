#include "objects/BaseCurve.h"

IMPLEMENT_DYNAMIC(BaseCurve, Blob)

bool BaseCurve::DistanceFromPoint(const Vector& point, double& distance, Vector& projected, double offset)
{
    return Blob::DistanceFromPoint(point, offset, projected, distance);
}

bool BaseCurve::IntersectCurve(const Vector&, const Vector&, Vector&, double&)
{
    return false;
}
