#pragma once
// Points and directions handed to the GD&T engine.
#include "gdtengine/model/Point.h"
#include "gdtengine/model/Vector.h"
#include "olmarek/Vector.h"

inline GDTAnalysis::CPoint EnginePoint(const Vector& v)
{
    return GDTAnalysis::CPoint(v.x, v.y, v.z);
}

inline GDTAnalysis::CVector EngineVector(const Vector& v)
{
    return GDTAnalysis::CVector(v.x, v.y, v.z);
}
