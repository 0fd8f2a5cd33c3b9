#pragma once
// A plane: its placement and its outline as points of the plane (x and y used).
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomPlane : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomPlane)
public:
    VXIPGeomPlane() = default;

    void Serialize(CArchive& ar) override;

    Transform m_transform;
    VectorArray m_outline;
};
