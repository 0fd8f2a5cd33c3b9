#pragma once
// A plane: its placement and its outline as points of the plane (x and y used).
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomPlane : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomPlane)
public:
    // The most outline points a plane may have: more cannot be drawn in reasonable time.
    static constexpr INT_PTR kMaxOutlinePoints = 1'000'000;

    VXIPGeomPlane() = default;

    // A longer outline read is refused with CArchiveException.
    void Serialize(CArchive& ar) override;

    Transform m_transform;
    VectorArray m_outline;
};
