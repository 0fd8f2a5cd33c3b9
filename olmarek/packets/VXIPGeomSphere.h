/*
 * Adds a centre and a radius to the base geometry packet and overrides Serialize to carry both.
 */
#pragma once
// A sphere: centre and radius.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomSphere : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomSphere)
public:
    VXIPGeomSphere() = default;

    void Serialize(CArchive& ar) override;

    Vector m_centre;
    double m_radius = 0.0;
};
