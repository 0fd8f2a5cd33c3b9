#pragma once
// An edge scan asked of the interface program: a point near the edge and one in the search direction
// (instrument frame, inches), the group and name of the edge point, the group's collection and the
// scan's parameter set.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPMeasureEdge : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasureEdge)
public:
    VXIPMeasureEdge() = default;

    void Serialize(CArchive& ar) override;

    Vector m_edgePoint;
    Vector m_directionPoint;
    CString m_group;
    CString m_target;
    CString m_collection;
    CString m_parameterSet;
};
