#include "objects/BaseCurve.h"

IMPLEMENT_DYNAMIC(BaseCurve, Blob)
// Known by name, so that picks restricted to curves of any kind find their class.
static const platform::ClassRegistration g_baseCurveRegistration(RUNTIME_CLASS(BaseCurve));

bool BaseCurve::DistanceFromPoint(const Vector& point, double& distance, Vector& projected, double offset)
{
    return Blob::DistanceFromPoint(point, offset, projected, distance);
}

bool BaseCurve::IntersectCurve(const Vector&, const Vector&, Vector&, double&)
{
    return false;
}
