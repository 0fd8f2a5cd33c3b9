#pragma once
// Conversions between the class library's values and the kernel's.
#include "kernel/IwTypes.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"

inline IwVector3d ToIw(const Vector& v) { return {v.x, v.y, v.z}; }
inline Vector FromIw(const IwVector3d& v) { return Vector(v.x, v.y, v.z); }
// The placement of a transform: its translation and its first two columns.
inline IwAxis2Placement ToPlacement(const Transform& t)
{
    return IwAxis2Placement(ToIw(t.GetTranslation()), ToIw(t.GetXAxis()), ToIw(t.GetYAxis()));
}
