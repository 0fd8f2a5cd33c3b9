#pragma once
// One point of a cloud: three single-precision coordinates and a flag byte, packed to 13 bytes,
// the same bytes in memory and in the job file.
#include "platform/core/WinTypes.h"

#pragma pack(push, 1)
struct CloudPoint {
    // Set while the point is kept; commands clear it to mark the point for removal.
    static constexpr BYTE kPresent = 1;
    // Set while the point is picked in the 3-D view.
    static constexpr BYTE kSelected = 2;

    float x;
    float y;
    float z;
    BYTE flags;
};
#pragma pack(pop)
static_assert(sizeof(CloudPoint) == 13, "a cloud point is 13 packed bytes");
