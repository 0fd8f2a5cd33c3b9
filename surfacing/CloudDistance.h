#pragma once
// The squared distance from a position to a cloud point, computed alike by every nearest-point
// search so that scans and trees compare equal distances equally.
#include "surfacing/CloudPoint.h"

inline double CloudSquaredDistance(float x, float y, float z, const double position[3])
{
    const double dx = double(x) - position[0];
    const double dy = double(y) - position[1];
    const double dz = double(z) - position[2];
    return dx * dx + dy * dy + dz * dz;
}

inline double CloudSquaredDistance(const CloudPoint& point, const double position[3])
{
    return CloudSquaredDistance(point.x, point.y, point.z, position);
}
