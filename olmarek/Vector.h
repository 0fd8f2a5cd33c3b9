#pragma once
// A point or direction in space: x, y, z, zero by default. Angles are in degrees.
#include "olmarek/MathHelpers.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

namespace BKWUnits
{
class Profile;
}

class Vector : public CObject
{
    DECLARE_SERIAL(Vector)
public:
    Vector() = default;
    Vector(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;

    void Set(double vx, double vy, double vz) { x = vx, y = vy, z = vz; }

    Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector operator-() const { return {-x, -y, -z}; }
    Vector operator*(double f) const { return {x * f, y * f, z * f}; }
    Vector operator/(double f) const { return {x / f, y / f, z / f}; }
    Vector& operator+=(const Vector& o) { return *this = *this + o; }
    Vector& operator-=(const Vector& o) { return *this = *this - o; }
    Vector& operator*=(double f) { return *this = *this * f; }
    Vector& operator/=(double f) { return *this = *this / f; }
    bool operator==(const Vector& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector& o) const { return !(*this == o); }

    double Dot(const Vector& o) const { return x * o.x + y * o.y + z * o.z; }
    Vector Cross(const Vector& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Length() const;
    double Distance(const Vector& o) const { return (*this - o).Length(); }
    // Makes the vector unit length; a zero vector stays zero and gives false.
    bool Normalize();
    // Every coordinate converted as a length between the units profiles; directions are not converted.
    void Convert(const BKWUnits::Profile& from, const BKWUnits::Profile& to);
    void Scale(double factor) { *this *= factor; }
    // Scales the vector's distance from the origin given.
    void ScaleFromOrigin(double factor, const Vector& origin) { *this = origin + (*this - origin) * factor; }
    // Component-wise minimum and maximum with another vector (growing a bounding box).
    void SetMin(const Vector& o);
    void SetMax(const Vector& o);
    void SetMid(const Vector& a, const Vector& b) { *this = (a + b) * 0.5; }

    // Angle to the other vector, 0 to 180; 0 when either is zero.
    double AngleBetween(const Vector& o) const;
    // The same, with the unit axis of the right-handed turn from this vector onto the other (zero when parallel).
    double AngleBetween(const Vector& o, Vector& axis) const;
    // Angle between the two lines the vectors span, 0 to 90.
    double AngleBetweenIgnoreSign(const Vector& o) const;

    // Signed distance from the axis origin, along the axis direction, to the foot of the point on the axis.
    static double DistanceAlongAxisToPoint(const Vector& axisOrigin, const Vector& axisDirection, const Vector& point);
    // Distance of the point from the infinite axis.
    static double DistanceFromAxisToPoint(const Vector& axisOrigin, const Vector& axisDirection, const Vector& point);

    // Spherical form (range, theta, phi): theta the azimuth in the XY plane from +X towards +Y, phi the angle
    // from +Z. Cylindrical form (radius, theta, z). The constant forms write the converted vector into out.
    void XYZtoRTP(Vector& out) const;
    void RTPtoXYZ(Vector& out) const;
    void XYZtoRTZ(Vector& out) const;
    void RTZtoXYZ(Vector& out) const;
    static Vector RTPtoXYZ(double range, double theta, double phi);
    static Vector RTZtoXYZ(double radius, double theta, double height);

    // Angles of the direction projected onto the three coordinate planes: in XY from +X about +Z, in YZ from
    // +Y about +X, in XZ from +Z about +Y.
    void GetProjectedAnglesInDeg(Vector& angles) const;
    // Translated descriptions of those three angles, brief (for table cells) or in full.
    static void GetProjectedAngleDescriptions(BOOL brief, CString& xy, CString& yz, CString& xz);

    // Writes the vector to the developer trace (see platform/core/DebugTrace.h).
    void Debug(const char* label = nullptr) const;
    // The record: three doubles.
    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline Vector operator*(double f, const Vector& v)
{
    return v * f;
}
