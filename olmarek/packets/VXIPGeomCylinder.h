#pragma once
// A cylinder: two points of its axis and its radius.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomCylinder : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomCylinder)
public:
    VXIPGeomCylinder() = default;

    void Serialize(CArchive& ar) override;

    Vector m_first;
    Vector m_second;
    double m_radius = 0.0;
};
