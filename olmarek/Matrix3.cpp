/*
 * Multiplies and transposes 3 x 3 matrices, builds rotations and converts them to and from
 * quaternions. Vectors are columns to the right of the matrix, so in a * b the rotation b acts
 * first. Quaternions are ordered x, y, z, w with the scalar part last. RotationAboutAxis works
 * through RotationFromQuaternion, and QuaternionFromRotation goes the other way.
 */
#include "olmarek/Matrix3.h"

#include <algorithm>
#include <cmath>

namespace olmarek
{

Matrix3 Matrix3::Identity()
{
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

Matrix3 Matrix3::operator*(const Matrix3& o) const
{
    Matrix3 p{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return p;
}

Vector Matrix3::operator*(const Vector& v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix3 Matrix3::Transposed() const
{
    Matrix3 t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.m[i][j] = m[j][i];
    return t;
}

double Matrix3::Determinant() const
{
    // Expanded along the first row. A rotation gives 1 and a mirroring matrix -1, apart from
    // rounding.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Matrix3 RotationX(double degrees)
{
    double c = std::cos(degrees * DTR), s = std::sin(degrees * DTR);
    // Right-handed: 90 degrees takes the y axis to the z axis.
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

Matrix3 RotationY(double degrees)
{
    double c = std::cos(degrees * DTR), s = std::sin(degrees * DTR);
    // The minus sign sits below the diagonal here, which keeps the turn right-handed: 90 degrees
    // takes z to x.
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

Matrix3 RotationZ(double degrees)
{
    double c = std::cos(degrees * DTR), s = std::sin(degrees * DTR);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

Matrix3 RotationAboutAxis(const Vector& k, double degrees)
{
    // A quaternion holds half the angle, and k must have unit length. For 90 degrees about z, z
    // and w are both 0.7071, and element (0, 1) becomes -2 * z * w = -1.
    double half = degrees * DTR / 2;
    double s = std::sin(half);
    return RotationFromQuaternion(k.x * s, k.y * s, k.z * s, std::cos(half));
}

Matrix3 RotationFromQuaternion(double x, double y, double z, double w)
{
    // Holds for a unit quaternion only; the components are used as given, without normalising.
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

void QuaternionFromRotation(const Matrix3& r, double e[4])
{
    // Shepperd's method: start from the largest of the four squared components.
    const auto& m = r.m;
    double trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation, each of these is four times a squared component. The four add up to 4, so
    // the largest is at least 1 and the divisors below are at least 2. A half turn about z has w2
    // = 0 and z2 = 4, so the last branch gives z = 1 and w = 0 without dividing by zero.
    double w2 = 1 + trace, x2 = 1 + m[0][0] - m[1][1] - m[2][2];
    double y2 = 1 - m[0][0] + m[1][1] - m[2][2], z2 = 1 - m[0][0] - m[1][1] + m[2][2];
    double largest = std::max({w2, x2, y2, z2});
    double x, y, z, w;
    if (largest == w2) {
        w = std::sqrt(w2) / 2;
        x = (m[2][1] - m[1][2]) / (4 * w);
        y = (m[0][2] - m[2][0]) / (4 * w);
        z = (m[1][0] - m[0][1]) / (4 * w);
    } else if (largest == x2) {
        x = std::sqrt(x2) / 2;
        w = (m[2][1] - m[1][2]) / (4 * x);
        y = (m[0][1] + m[1][0]) / (4 * x);
        z = (m[0][2] + m[2][0]) / (4 * x);
    } else if (largest == y2) {
        y = std::sqrt(y2) / 2;
        w = (m[0][2] - m[2][0]) / (4 * y);
        x = (m[0][1] + m[1][0]) / (4 * y);
        z = (m[1][2] + m[2][1]) / (4 * y);
    } else {
        z = std::sqrt(z2) / 2;
        w = (m[1][0] - m[0][1]) / (4 * z);
        x = (m[0][2] + m[2][0]) / (4 * z);
        y = (m[1][2] + m[2][1]) / (4 * z);
    }
    // A quaternion and its negative describe the same rotation; the sign is chosen so that w is
    // not negative.
    double sign = w < 0 ? -1.0 : 1.0;
    // Brings the result back to unit length when rounding has left the matrix slightly off a true
    // rotation.
    double norm = std::sqrt(x * x + y * y + z * z + w * w);
    e[0] = sign * x / norm;
    e[1] = sign * y / norm;
    e[2] = sign * z / norm;
    e[3] = sign * w / norm;
}

} // namespace olmarek
