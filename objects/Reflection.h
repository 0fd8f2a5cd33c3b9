#pragma once
// Reflections through the XY plane of a frame, as the mirror command passes it to the objects.
#include "olmarek/Transform.h"

inline Vector ReflectPoint(const Transform& frame, const Vector& point)
{
    Vector local = frame.GetInverse() * point;
    local.z = -local.z;
    return frame * local;
}

inline Vector ReflectDirection(const Transform& frame, const Vector& direction)
{
    Vector local = frame.GetInverse().MultiplyRot(direction);
    local.z = -local.z;
    return frame.MultiplyRot(local);
}
