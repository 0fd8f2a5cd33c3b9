/*
 * Provides the lengths, angles, distances and coordinate forms of a three-component vector. Angles
 * are passed in and out in degrees and turned to radians only around the trigonometric calls.
 * Directions given by callers need not have unit length: the axis distances normalize a copy, and
 * the angle between vectors does not depend on their lengths.
 */
#include "olmarek/Vector.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWUnits.h"
#include "platform/archive/CArchive.h"
#include "platform/core/DebugTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

IMPLEMENT_SERIAL(Vector, CObject, 0)

double Vector::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

bool Vector::Normalize()
{
    double length = Length();
    // A zero, infinite or NaN length leaves the vector unchanged; callers use the false result to
    // choose their own fallback.
    if (length == 0.0 || !std::isfinite(length))
        return false;
    *this /= length;
    return true;
}

void Vector::SetMin(const Vector& o)
{
    x = std::min(x, o.x);
    y = std::min(y, o.y);
    z = std::min(z, o.z);
}

void Vector::SetMax(const Vector& o)
{
    x = std::max(x, o.x);
    y = std::max(y, o.y);
    z = std::max(z, o.z);
}

double Vector::AngleBetween(const Vector& o) const
{
    Vector axis;
    return AngleBetween(o, axis);
}

double Vector::AngleBetween(const Vector& o, Vector& axis) const
{
    // The cross product's length and the dot product both carry the factor |a| |b|, which cancels
    // in atan2, so neither vector has to be normalized: (1, 0, 0) and (0, 2, 0) give atan2(2, 0),
    // 90 degrees. The result is 0 to 180. For parallel vectors the axis stays zero, as Normalize
    // refuses it.
    axis = Cross(o);
    double sine = axis.Length();
    double cosine = Dot(o);
    axis.Normalize();
    return std::atan2(sine, cosine) * RTD;
}

double Vector::AngleBetweenIgnoreSign(const Vector& o) const
{
    double angle = AngleBetween(o);
    // Treats the vectors as undirected lines, so the result is at most 90: an angle of 170 becomes
    // 10.
    return angle > 90.0 ? 180.0 - angle : angle;
}

double Vector::DistanceAlongAxisToPoint(const Vector& axisOrigin, const Vector& axisDirection, const Vector& point)
{
    Vector unit = axisDirection;
    if (!unit.Normalize())
        return 0.0;
    // Signed: negative when the point lies behind the origin, against the axis direction.
    return (point - axisOrigin).Dot(unit);
}

double Vector::DistanceFromAxisToPoint(const Vector& axisOrigin, const Vector& axisDirection, const Vector& point)
{
    Vector unit = axisDirection;
    Vector offset = point - axisOrigin;
    // Without a direction there is no axis, and the distance to its origin is returned.
    if (!unit.Normalize())
        return offset.Length();
    // Takes away the part along the axis and measures the rest: an offset of (3, 4, 5) from the Z
    // axis leaves (3, 4, 0), a distance of 5.
    return (offset - unit * offset.Dot(unit)).Length();
}

void Vector::XYZtoRTP(Vector& out) const
{
    double planar = std::hypot(x, y);
    // Theta is measured about Z from +X, phi down from +Z, 0 to 180. On the Z axis theta has no
    // direction of its own.
    out.Set(Length(), std::atan2(y, x) * RTD, std::atan2(planar, z) * RTD);
}

void Vector::RTPtoXYZ(Vector& out) const
{
    // The static form returns a new vector before out is assigned, so out may be this vector.
    out = RTPtoXYZ(x, y, z);
}

void Vector::XYZtoRTZ(Vector& out) const
{
    out.Set(std::hypot(x, y), std::atan2(y, x) * RTD, z);
}

void Vector::RTZtoXYZ(Vector& out) const
{
    out = RTZtoXYZ(x, y, z);
}

Vector Vector::RTPtoXYZ(double range, double theta, double phi)
{
    double t = theta * DTR, p = phi * DTR;
    return {range * std::sin(p) * std::cos(t), range * std::sin(p) * std::sin(t), range * std::cos(p)};
}

Vector Vector::RTZtoXYZ(double radius, double theta, double height)
{
    double t = theta * DTR;
    return {radius * std::cos(t), radius * std::sin(t), height};
}

void Vector::GetProjectedAnglesInDeg(Vector& angles) const
{
    // Each angle starts at the first axis of its plane, in the order XY, YZ, XZ that the
    // descriptions below follow: (1, 1, 0) gives 45, 0 and 90.
    angles.Set(std::atan2(y, x) * RTD, std::atan2(z, y) * RTD, std::atan2(x, z) * RTD);
}

void Vector::GetProjectedAngleDescriptions(BOOL brief, CString& xy, CString& yz, CString& xz)
{
    if (brief) {
        xy = BKWLang.Get("XY from +X");
        yz = BKWLang.Get("YZ from +Y");
        xz = BKWLang.Get("XZ from +Z");
    } else {
        xy = BKWLang.Get("Angle from +X about +Z in XY plane");
        yz = BKWLang.Get("Angle from +Y about +X in YZ plane");
        xz = BKWLang.Get("Angle from +Z about +Y in XZ plane");
    }
}

void Vector::Debug(const char* label) const
{
    if (!platform::IsDebugTraceOn())
        return;
    std::fprintf(stderr, "%s(%.10g, %.10g, %.10g)\n", label ? label : "", x, y, z);
}

void Vector::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << x << y << z;
    else
        ar >> x >> y >> z;
}

void Vector::Convert(const BKWUnits::Profile& from, const BKWUnits::Profile& to)
{
    // Each component is converted as a length, which suits positions and offsets but not unit
    // directions.
    x = BKWUnits::Length::Convert(x, from, to);
    y = BKWUnits::Length::Convert(y, from, to);
    z = BKWUnits::Length::Convert(z, from, to);
}
