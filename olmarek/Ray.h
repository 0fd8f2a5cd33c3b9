#pragma once
// One observation of a point from a station: an origin, a unit direction and, when the distance was
// measured too, a length (negative when there is none).
#include "olmarek/Vector.h"

class Transform;

class Ray
{
public:
    Ray() = default;
    // The direction is normalised.
    Ray(const Vector& origin, const Vector& direction, double length = -1.0);

    const Vector& GetOrigin() const { return m_origin; }
    const Vector& GetNormal() const { return m_direction; }
    double GetLength() const { return m_length; }
    void SetOrigin(const Vector& origin) { m_origin = origin; }
    // Normalised; a zero direction stays zero.
    void SetNormal(const Vector& direction);
    void SetLength(double length) { m_length = length; }
    bool HasLength() const { return m_length >= 0.0; }

    // origin + length x direction; false without a length.
    bool GetPoint(Vector& point) const;
    // The angle between the two directions in radians.
    double AngleBetween(const Ray& other) const;
    // The point midway between the closest points of the two lines; false (point unchanged) when they
    // are parallel.
    bool RayCompare(const Ray& other, Vector& point) const;
    // The closest point of this ray's line to the other's, and the other's to this one's; false (points
    // unchanged) when they are parallel.
    bool RayCompare(const Ray& other, Vector& onThis, Vector& onOther) const;
    // The mutual perpendicular distance of the two lines; onThis and onOther, when given, receive the
    // closest point of each (for parallel lines this origin and its foot on the other line).
    double RayCompare(const Ray& other, Vector* onThis, Vector* onOther) const;
    // The angle between the two directions in degrees; conditioning receives 1 / sin of that angle,
    // how much a pointing error grows in the intersection of the two rays (larger is worse).
    double ApexAngle(const Ray& other, double& conditioning) const;
    // Where the line through the origin along the direction meets the plane (the transform's XY
    // plane); the origin itself when the line runs parallel to the plane.
    Vector IntersectWithPlane(const Transform& plane) const;

private:
    Vector m_origin;
    Vector m_direction;
    double m_length = -1.0;
};
