#pragma once
// Grows extents by the box of a GD&T feature's CAD faces, its corners mapped through a transform.
#include "gdt/GDTFeatureBase.h"
#include "olmarek/Transform.h"

#include <limits>

inline void GrowByFeatureFaces(GDTFeatureBase& feature, const Transform& transform, Vector& minimum, Vector& maximum)
{
    const double huge = std::numeric_limits<double>::max();
    Vector low(huge, huge, huge), high(-huge, -huge, -huge);
    feature.GetFaceExtents(low, high);
    if (low.x > high.x)
        return;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector p =
            transform * Vector(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        minimum.SetMin(p);
        maximum.SetMax(p);
    }
}
