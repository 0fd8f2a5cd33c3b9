#pragma once
// A line from the first point towards the second, with an arrowhead flag.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXIPGeom.h"

class VXIPGeomLine : public VXIPGeom
{
    DECLARE_SERIAL(VXIPGeomLine)
public:
    VXIPGeomLine() = default;

    void Serialize(CArchive& ar) override;

    Vector m_first;
    Vector m_second;
    BYTE m_arrow = 0;
};
