#pragma once
// The fixed X, Y, Z rotation (degrees) that turns a frame built with the primary direction as Z and the
// secondary as X into one with the primary on its own axis and the secondary on its own, by the primary
// and the secondary axis (0 X, 1 Y, 2 Z). Equal axes give no rotation.
#include "olmarek/Vector.h"

inline Vector FrameReorientation(int primaryAxis, int secondaryAxis)
{
    static const Vector angles[3][3] = {
        {Vector(), Vector(0, 270, 270), Vector(0, 270, 180)},
        {Vector(90, 0, 0), Vector(), Vector(90, 0, 90)},
        {Vector(0, 0, 0), Vector(0, 0, 270), Vector()},
    };
    return angles[primaryAxis][secondaryAxis];
}
