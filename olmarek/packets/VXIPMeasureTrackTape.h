#pragma once
// A tape tracking scan asked of the interface program: the points on the tape, on the part, for the
// direction and for the end of the scan (instrument frame, inches), the group that receives the scan
// and its first point's name, the group's collection and the scan's parameter set.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPMeasureTrackTape : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasureTrackTape)
public:
    VXIPMeasureTrackTape() = default;

    void Serialize(CArchive& ar) override;

    Vector m_tapePoint;
    Vector m_partPoint;
    Vector m_directionPoint;
    Vector m_terminationPoint;
    CString m_group;
    CString m_initialTarget;
    CString m_collection;
    CString m_parameterSet;
};
