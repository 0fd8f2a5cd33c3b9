#include "olmarek/Ray.h"

#include "olmarek/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Below this sine the two rays count as parallel.
constexpr double kParallelSine = 1e-12;
// Below this sine the mutual perpendicular distance is taken from one origin to the other line.
constexpr double kDistanceParallelSine = 1e-9;

} // namespace

Ray::Ray(const Vector& origin, const Vector& direction, double length) : m_origin(origin), m_length(length)
{
    SetNormal(direction);
}

void Ray::SetNormal(const Vector& direction)
{
    m_direction = direction;
    m_direction.Normalize();
}

bool Ray::GetPoint(Vector& point) const
{
    if (!HasLength())
        return false;
    point = m_origin + m_direction * m_length;
    return true;
}

double Ray::AngleBetween(const Ray& other) const
{
    return std::acos(std::clamp(m_direction.Dot(other.m_direction), -1.0, 1.0));
}

bool Ray::RayCompare(const Ray& other, Vector& point) const
{
    Vector onThis, onOther;
    if (!RayCompare(other, onThis, onOther))
        return false;
    point = (onThis + onOther) * 0.5;
    return true;
}

bool Ray::RayCompare(const Ray& other, Vector& onThis, Vector& onOther) const
{
    // Closest points p + s u and q + t v of the two lines.
    const Vector w = m_origin - other.m_origin;
    const double b = m_direction.Dot(other.m_direction);
    const double denominator = 1.0 - b * b;
    if (denominator < kParallelSine * kParallelSine)
        return false;
    const double d = m_direction.Dot(w);
    const double e = other.m_direction.Dot(w);
    const double s = (b * e - d) / denominator;
    const double t = (e - b * d) / denominator;
    onThis = m_origin + m_direction * s;
    onOther = other.m_origin + other.m_direction * t;
    return true;
}

double Ray::RayCompare(const Ray& other, Vector* onThis, Vector* onOther) const
{
    const Vector w = m_origin - other.m_origin;
    Vector p, q;
    if (!RayCompare(other, p, q)) {
        p = m_origin;
        q = other.m_origin + other.m_direction * other.m_direction.Dot(w);
    }
    if (onThis)
        *onThis = p;
    if (onOther)
        *onOther = q;
    // Along the common normal, which stays exact where the closest points slide along nearly parallel
    // lines; from this origin to the other line when they are parallel.
    const Vector common = m_direction.Cross(other.m_direction);
    const double sine = common.Length();
    return sine > kDistanceParallelSine ? std::abs(w.Dot(common)) / sine : w.Cross(other.m_direction).Length();
}

double Ray::ApexAngle(const Ray& other, double& conditioning) const
{
    const double angle = AngleBetween(other);
    conditioning = 1.0 / std::max(std::sin(angle), kParallelSine);
    return angle * kDegreesPerRadian;
}

Vector Ray::IntersectWithPlane(const Transform& plane) const
{
    const Vector normal = plane.GetZAxis();
    const double along = normal.Dot(m_direction);
    if (std::abs(along) < kParallelSine * normal.Length())
        return m_origin;
    return m_origin + m_direction * (normal.Dot(plane.GetTranslation() - m_origin) / along);
}
