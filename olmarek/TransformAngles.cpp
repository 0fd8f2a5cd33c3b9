// The rotation of a transform in its angle forms (see Transform.h for the conventions).
#include "olmarek/GenVec.h"
#include "olmarek/Matrix3.h"
#include "olmarek/Transform.h"
#include "platform/core/Exceptions.h"

#include <cmath>

using olmarek::Matrix3;
using olmarek::RotationX;
using olmarek::RotationY;
using olmarek::RotationZ;

namespace
{
// Below this cosine of the middle angle the first and last turns share one axis (gimbal lock): the first
// angle is then taken as 0 (ZYZ: the last).
constexpr double kGimbal = 1e-12;

// Angles (a, b, c) of R = Rz(c) Ry(b) Rx(a).
Vector AnglesOfZYX(const Matrix3& r)
{
    const auto& m = r.m;
    double cosB = std::hypot(m[0][0], m[1][0]);
    double b = std::atan2(-m[2][0], cosB);
    if (cosB < kGimbal)
        return Vector(0.0, b, std::atan2(-m[0][1], m[1][1])) * RTD;
    return Vector(std::atan2(m[2][1], m[2][2]), b, std::atan2(m[1][0], m[0][0])) * RTD;
}

// Angles (a, b, c) of R = Rx(a) Ry(b) Rz(c).
Vector AnglesOfXYZ(const Matrix3& r)
{
    const auto& m = r.m;
    double cosB = std::hypot(m[0][0], m[0][1]);
    double b = std::atan2(m[0][2], cosB);
    if (cosB < kGimbal)
        return Vector(std::atan2(m[2][1], m[1][1]), b, 0.0) * RTD;
    return Vector(std::atan2(-m[1][2], m[2][2]), b, std::atan2(-m[0][1], m[0][0])) * RTD;
}

// Angles (a, b, c) of R = Rz(a) Ry(b) Rz(c).
Vector AnglesOfZYZ(const Matrix3& r)
{
    const auto& m = r.m;
    double sinB = std::hypot(m[2][0], m[2][1]);
    double b = std::atan2(sinB, m[2][2]);
    if (sinB < kGimbal) {
        double sign = m[2][2] < 0 ? -1.0 : 1.0;
        return Vector(std::atan2(sign * m[1][0], sign * m[0][0]), b, 0.0) * RTD;
    }
    return Vector(std::atan2(m[1][2], m[0][2]), b, std::atan2(m[2][1], -m[2][0])) * RTD;
}

Vector Reversed(const Vector& v)
{
    return {v.z, v.y, v.x};
}
} // namespace

void Transform::SetRotation(const Vector& a)
{
    SetRotationMatrix(RotationZ(a.z) * RotationY(a.y) * RotationX(a.x));
}

void Transform::GetRotation(Vector& fixedXYZ) const
{
    // A zero angle comes back as +0 (the middle angle of an unturned axis is atan2 of -0).
    fixedXYZ = AnglesOfZYX(GetRotationMatrix()) + Vector(0.0, 0.0, 0.0);
}

void Transform::SetZYXRotation(const Vector& a)
{
    SetRotationMatrix(RotationX(a.x) * RotationY(a.y) * RotationZ(a.z));
}

void Transform::GetZYXRotation(Vector& fixedZYX) const
{
    fixedZYX = AnglesOfXYZ(GetRotationMatrix());
}

void Transform::SetXYZEulerRotation(const Vector& eulerXYZ)
{
    SetZYXRotation(Reversed(eulerXYZ));
}

void Transform::GetXYZEulerRotation(Vector& eulerXYZ) const
{
    eulerXYZ = Reversed(AnglesOfXYZ(GetRotationMatrix()));
}

void Transform::SetZYXEulerRotation(const Vector& eulerZYX)
{
    SetRotation(Reversed(eulerZYX));
}

void Transform::GetZYXEulerRotation(Vector& eulerZYX) const
{
    eulerZYX = Reversed(AnglesOfZYX(GetRotationMatrix()));
}

void Transform::SetZYZEulerRotation(const Vector& a)
{
    SetRotationMatrix(RotationZ(a.x) * RotationY(a.y) * RotationZ(a.z));
}

void Transform::GetZYZEulerRotation(Vector& eulerZYZ) const
{
    eulerZYZ = AnglesOfZYZ(GetRotationMatrix());
}

void Transform::SetRotation(const Vector& axis, double angle)
{
    Vector unit = axis;
    SetRotationMatrix(unit.Normalize() ? olmarek::RotationAboutAxis(unit, angle) : Matrix3::Identity());
}

void Transform::GetRotation(Vector& axis, double& angle) const
{
    double e[4];
    olmarek::QuaternionFromRotation(GetRotationMatrix(), e);
    Vector sinePart(e[0], e[1], e[2]);
    double sine = sinePart.Length();
    angle = 2.0 * std::atan2(sine, e[3]) * RTD;
    axis = sine > 0.0 ? sinePart / sine : Vector(0, 0, 1);
}

void Transform::SetRotation(const GenVec& eulerParameters)
{
    if (eulerParameters.GetSize() != 4)
        throw CInvalidArgException("Euler parameters need four values.");
    GenVec e = eulerParameters;
    SetRotationMatrix(e.Normalize() ? olmarek::RotationFromQuaternion(e[0], e[1], e[2], e[3]) : Matrix3::Identity());
}

void Transform::GetRotation(GenVec& eulerParameters) const
{
    double e[4];
    olmarek::QuaternionFromRotation(GetRotationMatrix(), e);
    eulerParameters.Create(4);
    for (int i = 0; i < 4; ++i)
        eulerParameters[i] = e[i];
}

void Transform::SetRotation(const Transform& other)
{
    SetRotationMatrix(other.GetRotationMatrix());
}

void Transform::SetTranslationRotation(const Vector& translation, const Vector& fixedXYZ)
{
    SetRotation(fixedXYZ);
    SetTranslation(translation);
}

void Transform::GetTranslationRotation(Vector& translation, Vector& fixedXYZ) const
{
    translation = GetTranslation();
    GetRotation(fixedXYZ);
}
