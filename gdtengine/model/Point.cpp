#include "gdtengine/model/Point.h"

#include "gdtengine/model/Transform.h"

#include <cmath>

namespace GDTAnalysis
{

double CPoint::DistanceTo(const CPoint& p) const
{
    return CVector(*this, p).Length();
}

CPoint CPoint::operator/(double d) const
{
    double f = 1.0 / d;
    return {x * f, y * f, z * f};
}

CPoint CPoint::Transform(const CTransform& t) const
{
    CVector rotated = CVector(x, y, z).Transform(t);
    return CPoint() + (rotated + t.Translation());
}

CPoint CPoint::InverseTransform(const CTransform& t) const
{
    return CPoint() + (CVector(x, y, z) - t.Translation()).InverseTransform(t);
}

} // namespace GDTAnalysis
