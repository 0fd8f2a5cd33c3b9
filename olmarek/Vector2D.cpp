/*
 * Measures, normalises and archives plane vectors and projects points onto an axis, normalising a
 * copy of the direction so that its length does not affect the result.
 */
#include "olmarek/Vector2D.h"

#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(Vector2D, CObject, 0)

double Vector2D::Length() const
{
    return std::hypot(x, y);
}

bool Vector2D::Normalize()
{
    double length = Length();
    // A NaN or infinite length also fails, leaving both coordinates as they were.
    if (length == 0.0 || !std::isfinite(length))
        return false;
    x /= length;
    y /= length;
    return true;
}

double Vector2D::DistanceAlongAxisToPoint(const Vector2D& axisOrigin, const Vector2D& axisDirection,
                                          const Vector2D& point)
{
    Vector2D unit = axisDirection;
    if (!unit.Normalize())
        return 0.0;
    return (point - axisOrigin).Dot(unit);
}

void Vector2D::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << x << y;
    else
        ar >> x >> y;
}
