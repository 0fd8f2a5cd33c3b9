/*
 * Builds, combines, inverts and takes apart rigid transforms held as nine rotation elements row by
 * row, followed by the translation. The methods that compute a new transform collect its numbers
 * first and then go through a constructor. Inversion works by transposing, so it holds only while
 * the columns stay perpendicular and of unit length. Nothing here checks that.
 */
#include "gdtengine/model/Transform.h"

#include <cmath>

namespace GDTAnalysis
{

CTransform::CTransform() : m{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}
{
}

CTransform::CTransform(const double values[12])
{
    for (int i = 0; i < 12; ++i)
        m[i] = values[i];
}

CTransform::CTransform(const CPoint& origin, const CVector& x, const CVector& y)
{
    // Normalising drops the lengths of x and y, and the cross product gives a right-handed third
    // axis. A zero-length x or y leaves zero columns.
    CUnitVector ux(x), uy(y);
    CUnitVector uz(ux.Cross(uy));
    const CVector* columns[3] = {&ux, &uy, &uz};
    for (int c = 0; c < 3; ++c) {
        m[c] = columns[c]->GetX();
        m[3 + c] = columns[c]->GetY();
        m[6 + c] = columns[c]->GetZ();
    }
    m[9] = origin.GetX();
    m[10] = origin.GetY();
    m[11] = origin.GetZ();
}

CTransform::CTransform(double tx, double ty, double tz, double rx, double ry, double rz)
{
    double cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry), cz = std::cos(rz),
           sz = std::sin(rz);
    // These are the columns' signs when a positive angle turns clockwise: rz = π/2 alone sends the
    // x axis to (0, -1, 0). GetParameters reads back the same convention, so the two must change
    // together.
    double values[12] = {cy * cz,
                         cx * sz + sx * sy * cz,
                         sx * sz - cx * sy * cz,
                         -cy * sz,
                         cx * cz - sx * sy * sz,
                         cx * sy * sz + sx * cz,
                         sy,
                         -sx * cy,
                         cx * cy,
                         tx,
                         ty,
                         tz};
    *this = CTransform(values);
}

void CTransform::GetMatrix(double out[12]) const
{
    for (int i = 0; i < 12; ++i)
        out[i] = m[i];
}

void CTransform::GetParameters(double& tx, double& ty, double& tz, double& rx, double& ry, double& rz) const
{
    tx = m[9];
    ty = m[10];
    tz = m[11];
    rx = std::atan2(-R(2, 1), R(2, 2));
    rz = std::atan2(-R(1, 0), R(0, 0));
    // Here c is the size of cos(ry), divided by the larger of sin(rz) and cos(rz) to stay clear of
    // a division by zero. As c is not negative, ry comes back between -π/2 and π/2.
    double c = std::fabs(std::cos(rz)) < std::fabs(std::sin(rz)) ? -R(1, 0) / std::sin(rz) : R(0, 0) / std::cos(rz);
    ry = std::atan2(R(2, 0), c);
}

CTransform CTransform::GetInverse() const
{
    double values[12];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            values[r * 3 + c] = R(c, r);
    // The inverse translation is -t turned by the transposed rotation.
    CVector t = (CVector() - Translation()).InverseTransform(*this);
    values[9] = t.GetX();
    values[10] = t.GetY();
    values[11] = t.GetZ();
    return CTransform(values);
}

CTransform CTransform::Multiply(const CTransform& other) const
{
    double values[12];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            values[r * 3 + c] = other.R(r, 0) * R(0, c) + other.R(r, 1) * R(1, c) + other.R(r, 2) * R(2, c);
    // Transform on a vector applies only the rotation, so the other translation is added
    // separately.
    CVector t = Translation().Transform(other) + other.Translation();
    values[9] = t.GetX();
    values[10] = t.GetY();
    values[11] = t.GetZ();
    return CTransform(values);
}

CTransform CTransform::GetTransformTo(const CTransform& other) const
{
    // Undoes this transform, then applies `other`. The images of the origin and two unit points
    // fix the result, and subtracting the origin's image removes the translation from the axes.
    auto map = [&](const CPoint& p) { return p.InverseTransform(*this).Transform(other); };
    CPoint o = map(CPoint(0, 0, 0)), x = map(CPoint(1, 0, 0)), y = map(CPoint(0, 1, 0));
    return CTransform(o, CVector(o, x), CVector(o, y));
}

} // namespace GDTAnalysis
