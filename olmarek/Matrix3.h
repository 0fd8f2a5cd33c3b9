#pragma once
// A 3 x 3 matrix, row by row, and the rotations the transform conversions are built from. Angles in degrees.
#include "olmarek/Vector.h"

namespace olmarek
{

struct Matrix3 {
    double m[3][3];

    static Matrix3 Identity();
    Matrix3 operator*(const Matrix3& o) const;
    Vector operator*(const Vector& v) const;
    Matrix3 Transposed() const;
    double Determinant() const;
};

Matrix3 RotationX(double degrees);
Matrix3 RotationY(double degrees);
Matrix3 RotationZ(double degrees);
// Right-handed turn about a unit axis.
Matrix3 RotationAboutAxis(const Vector& unitAxis, double degrees);
// The rotation of the unit quaternion (e1, e2, e3) sin-part, e4 cos-part.
Matrix3 RotationFromQuaternion(double e1, double e2, double e3, double e4);
// The unit quaternion of a rotation, with e4 >= 0.
void QuaternionFromRotation(const Matrix3& r, double e[4]);

} // namespace olmarek
