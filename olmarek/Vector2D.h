#pragma once
// A point or direction in a plane: x, y, zero by default. Serializable, so that object arrays can
// hold it.
#include "platform/core/CObject.h"

class Vector2D : public CObject
{
    DECLARE_SERIAL(Vector2D)
public:
    Vector2D() = default;
    Vector2D(double vx, double vy) : x(vx), y(vy) {}
    Vector2D(const Vector2D&) = default;
    Vector2D& operator=(const Vector2D&) = default;

    Vector2D operator+(const Vector2D& o) const { return {x + o.x, y + o.y}; }
    Vector2D operator-(const Vector2D& o) const { return {x - o.x, y - o.y}; }
    Vector2D operator*(double f) const { return {x * f, y * f}; }
    bool operator==(const Vector2D& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vector2D& o) const { return !(*this == o); }

    void Add(const Vector2D& o) { *this = *this + o; }
    void Sub(const Vector2D& o) { *this = *this - o; }
    void Scale(double factor) { *this = *this * factor; }
    double Dot(const Vector2D& o) const { return x * o.x + y * o.y; }
    double Length() const;
    double Distance(const Vector2D& o) const { return (*this - o).Length(); }
    // Makes the vector unit length; a zero vector stays zero and gives false.
    bool Normalize();
    // Signed distance from the axis origin, along the axis direction, to the foot of the point on the axis.
    static double DistanceAlongAxisToPoint(const Vector2D& axisOrigin, const Vector2D& axisDirection,
                                           const Vector2D& point);

    // The record: two doubles.
    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
};
