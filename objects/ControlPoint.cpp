/*
 * Converts between homogeneous and stored Cartesian coordinates, and adds, scales and archives all
 * four components. Homogeneous (2, 4, 6, 2) is stored as (1, 2, 3) with weight 2, and multiplying
 * by the weight gives it back.
 */
#include "objects/ControlPoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ControlPoint, Vector, 0)

void ControlPoint::SetHomogeneous(double X, double Y, double Z, double W)
{
    x = X / W;
    y = Y / W;
    z = Z / W;
    w = W;
}

void ControlPoint::GetHomogeneous(double& X, double& Y, double& Z, double& W) const
{
    X = x * w;
    Y = y * w;
    Z = z * w;
    W = w;
}

ControlPoint& ControlPoint::operator+=(const ControlPoint& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    w += other.w;
    return *this;
}

void ControlPoint::Scale(double factor)
{
    Vector::Scale(factor);
    w *= factor;
}

void ControlPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << w;
    } else {
        BYTE version;
        // The weight precedes the base record, matching the order of writing.
        ar >> version >> w;
    }
    Vector::Serialize(ar);
}
