#pragma once
// A circle: its placement (normal along Z) and radius.
#include "olmarek/Transform.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomCircle : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomCircle)
public:
    VXIPGeomCircle() = default;

    void Serialize(CArchive& ar) override;

    Transform m_transform;
    double m_radius = 0.0;
};
