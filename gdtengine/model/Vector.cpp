/*
 * Turns vectors by the rotation part of a transform, leaving its translation out, and derives unit
 * directions from them. The derived directions pass through CUnitVector, whose Normalise records
 * whether there was a length to divide by.
 */
#include "gdtengine/model/Vector.h"

#include "gdtengine/model/Transform.h"

#include <cmath>

namespace GDTAnalysis
{

CVector::CVector(const CPoint& from, const CPoint& to)
    : x(to.GetX() - from.GetX()), y(to.GetY() - from.GetY()), z(to.GetZ() - from.GetZ())
{
}

double CVector::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

CVector CVector::Transform(const CTransform& t) const
{
    return {t.R(0, 0) * x + t.R(0, 1) * y + t.R(0, 2) * z, t.R(1, 0) * x + t.R(1, 1) * y + t.R(1, 2) * z,
            t.R(2, 0) * x + t.R(2, 1) * y + t.R(2, 2) * z};
}

// Multiplies by the transposed matrix, which undoes Transform only for perpendicular unit columns.
CVector CVector::InverseTransform(const CTransform& t) const
{
    return {t.R(0, 0) * x + t.R(1, 0) * y + t.R(2, 0) * z, t.R(0, 1) * x + t.R(1, 1) * y + t.R(2, 1) * z,
            t.R(0, 2) * x + t.R(1, 2) * y + t.R(2, 2) * z};
}

CVector CVector::GetPerpendicular() const
{
    const CVector xAxis(1, 0, 0), yAxis(0, 1, 0);
    // Crossing with whichever of X and Y the vector leans on less avoids a parallel pair: (0, 5,
    // 0) gives (0, 0, 1), and (0, 0, 1) gives (1, 0, 0).
    if (std::fabs(yAxis.Dot(*this)) > std::fabs(xAxis.Dot(*this)))
        return CUnitVector(xAxis.Cross(*this));
    return CUnitVector(yAxis.Cross(*this));
}

CUnitVector CVector::GetUnitPerpendicular() const
{
    return CUnitVector(GetPerpendicular());
}

CUnitVector CVector::UnitSum(const CVector& v) const
{
    return CUnitVector(*this + v);
}

CVector CVector::RotateAbout(const CVector& axis, double angle) const
{
    CVector w = axis.Cross(*this);
    // A zero vector, or one parallel to the axis, has no direction to turn in and yields the zero
    // vector.
    if (w.Length() == 0.0)
        return {};
    CTransform frame(CPoint(), *this, w);
    return CVector(std::cos(angle), std::sin(angle), 0).Transform(frame);
}

CUnitVector& CUnitVector::operator=(const CVector& v)
{
    CVector::operator=(v);
    Normalise();
    return *this;
}

void CUnitVector::Normalise()
{
    double length = std::sqrt(std::fabs(x * x + y * y + z * z));
    // The components stay zero; only the flag tells.
    if (length == 0.0) {
        valid = false;
        return;
    }
    double inverse = 1.0 / length;
    x *= inverse;
    y *= inverse;
    z *= inverse;
    valid = true;
}

} // namespace GDTAnalysis
