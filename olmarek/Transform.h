#pragma once
// A placement or motion: a 3 x 3 rotation whose columns are the X, Y and Z axes, and a translation, held as a
// 4 x 4 matrix whose last row is 0, 0, 0, 1. Identity by default. A transform maps local coordinates to the
// coordinates of its parent: p' = R p + t. Angles are in degrees.
//
// Angle conventions, R(x), R(y), R(z) being right-handed turns about the axes:
//   fixed XYZ  (rx, ry, rz): R = Rz(rz) Ry(ry) Rx(rx)  turns about the fixed X, then Y, then Z axes
//   fixed ZYX  (rx, ry, rz): R = Rx(rx) Ry(ry) Rz(rz)  turns about the fixed Z, then Y, then X axes
//   Euler XYZ  (rz, ry, rx): R = Rx(rx) Ry(ry) Rz(rz)  turns about X, then the new Y, then the new Z
//   Euler ZYX  (rz, ry, rx): R = Rz(rz) Ry(ry) Rx(rx)  turns about Z, then the new Y, then the new X
//   Euler ZYZ  (rz, ry, rz2): R = Rz(rz) Ry(ry) Rz(rz2)
// Fixed-angle vectors list the angles by axis X, Y, Z; Euler vectors list them Z, Y, X.
// Angle and axis: a unit axis and the right-handed angle about it, 0 to 180.
// Euler parameters (e1, e2, e3, e4): the unit quaternion (axis sin(angle / 2), cos(angle / 2)), e4 >= 0.
#include "olmarek/Vector.h"

class GenVec;
namespace olmarek
{
struct Matrix3;
}

class Transform : public CObject
{
    DECLARE_SERIAL(Transform)
public:
    Transform();
    explicit Transform(const double matrix[4][4]);
    Transform(const Transform&) = default;
    Transform& operator=(const Transform&) = default;
    bool operator==(const Transform& o) const;
    bool operator!=(const Transform& o) const { return !(*this == o); }

    void SetIdentity();
    bool IsIdentity() const;
    // The rotations of the two differ by at most the tolerance, in degrees; translations are not compared.
    bool IsSameOrientation(const Transform& other, double tolerance) const;
    double Get(int row, int col) const { return m_m[row][col]; }
    void Get(double matrix[4][4]) const;
    // Takes the 4 x 4 matrix; its last row is forced to 0, 0, 0, 1.
    void Set(const double matrix[4][4]);
    // A frame at the origin whose Z axis is the direction; X and Y are chosen perpendicular to it.
    void Set(const Vector& origin, const Vector& zDirection);
    // A frame at p1 whose X axis points to p2 and whose XY plane holds p3; false (unchanged) when the
    // points are too close or in a line.
    bool Set(const Vector& p1, const Vector& p2, const Vector& p3);

    Vector GetTranslation() const { return {m_m[0][3], m_m[1][3], m_m[2][3]}; }
    void SetTranslation(const Vector& t);
    void SetTranslation(double tx, double ty, double tz) { SetTranslation(Vector(tx, ty, tz)); }
    // The translation in cylindrical (radius, theta, z) and spherical (range, theta, phi) form (Vector's forms).
    Vector GetRTZTranslation() const;
    void SetRTZTranslation(const Vector& rtz);
    Vector GetRTPTranslation() const;
    void SetRTPTranslation(const Vector& rtp);

    void GetAxes(Vector& xAxis, Vector& yAxis, Vector& zAxis) const;
    // Sets the rotation columns; the translation is kept.
    void SetAxes(const Vector& xAxis, const Vector& yAxis, const Vector& zAxis);
    Vector GetXAxis() const { return {m_m[0][0], m_m[1][0], m_m[2][0]}; }
    Vector GetYAxis() const { return {m_m[0][1], m_m[1][1], m_m[2][1]}; }
    Vector GetZAxis() const { return {m_m[0][2], m_m[1][2], m_m[2][2]}; }

    // Rotation setters keep the translation.
    void SetRotation(const Vector& fixedXYZ);
    void SetRotation(double rx, double ry, double rz) { SetRotation(Vector(rx, ry, rz)); }
    void SetRotation(const Vector& axis, double angle);
    void SetRotation(const GenVec& eulerParameters); // four values; throws CInvalidArgException otherwise
    void SetRotation(const Vector& xAxis, const Vector& yAxis, const Vector& zAxis) { SetAxes(xAxis, yAxis, zAxis); }
    void SetRotation(const Transform& other); // the other's rotation
    void GetRotation(Vector& fixedXYZ) const;
    void GetRotation(Vector& axis, double& angle) const;
    void GetRotation(GenVec& eulerParameters) const;
    void SetXYZRotation(const Vector& fixedXYZ) { SetRotation(fixedXYZ); }
    void GetXYZRotation(Vector& fixedXYZ) const { GetRotation(fixedXYZ); }
    void SetZYXRotation(const Vector& fixedZYX);
    void GetZYXRotation(Vector& fixedZYX) const;
    void SetXYZEulerRotation(const Vector& eulerXYZ);
    void GetXYZEulerRotation(Vector& eulerXYZ) const;
    void SetZYXEulerRotation(const Vector& eulerZYX);
    void GetZYXEulerRotation(Vector& eulerZYX) const;
    void SetZYZEulerRotation(const Vector& eulerZYZ);
    void GetZYZEulerRotation(Vector& eulerZYZ) const;
    // Translation and fixed XYZ angles together.
    void SetTranslationRotation(const Vector& translation, const Vector& fixedXYZ);
    void GetTranslationRotation(Vector& translation, Vector& fixedXYZ) const;

    // this = a x b (a applied after b); a or b may be this transform.
    void Multiply(const Transform& a, const Transform& b);
    Transform operator*(const Transform& o) const;
    // The point mapped by the whole transform, and a direction turned by the rotation alone.
    Vector Multiply(const Vector& point) const;
    Vector operator*(const Vector& point) const { return Multiply(point); }
    Vector MultiplyRot(const Vector& direction) const;

    void Invert();
    Transform GetInverse() const;
    // Makes the rotation the nearest orthonormal one, keeping its handedness.
    void Normalize();
    bool IsLeftHanded() const;
    // Mirrors a right-handed rotation by reversing its Z axis; a left-handed one is kept.
    void MakeMatrixLeftHanded();
    // Multiplies the translation by the factor (a change of length unit).
    void Scale(double factor);

    // This motion re-expressed about another frame: frame^-1 x this x frame. With W the working frame's
    // placement, GetMotionInAltFrame(W^-1) turns a motion given in working coordinates into the same motion
    // in world coordinates, and GetMotionInAltFrame(W) turns it back.
    Transform GetMotionInAltFrame(const Transform& frame) const;
    // The motion carrying start onto end, seen in this frame: the translation of the origin and the fixed
    // XYZ angles of the turn, both in this frame's axes, and the turn's total angle.
    void ReportMotionComponentsInThisFrame(const Transform& start, const Transform& end, Vector& translation,
                                           Vector& rotation, double& totalAngle) const;
    // True when each axis of this transform lies within the tolerance angle of the same axis of the other,
    // or of its reverse.
    bool IsSameAxesIgnoringSign(const Transform& other, double toleranceDegrees) const;

    // Writes the matrix to the developer trace (see platform/core/DebugTrace.h).
    void Debug(const char* label = nullptr) const;
    // The record: the 4 x 4 matrix row by row, 16 doubles.
    void Serialize(CArchive& ar) override;

private:
    olmarek::Matrix3 GetRotationMatrix() const;
    void SetRotationMatrix(const olmarek::Matrix3& rotation);

    double m_m[4][4];
};
