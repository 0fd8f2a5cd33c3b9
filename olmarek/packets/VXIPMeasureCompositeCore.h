#pragma once
// A composite core measurement, both ways. The request: the group and point names, the nominal point
// (instrument axes, inches), the surface normal there and the nominal direction (instrument axes). The
// answer: the core point and its direction, the surface points the instrument measured (instrument
// axes, inches) and a status, 3 when the measurement failed.
#include "olmarek/Vector.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPMeasureCompositeCore : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasureCompositeCore)
public:
    static constexpr LONG kFailed = 3;

    VXIPMeasureCompositeCore() = default;

    // Version BYTE 0, the names, point, both directions, text, measured points, status.
    void Serialize(CArchive& ar) override;

    CString m_group;
    CString m_target;
    Vector m_point;
    Vector m_firstDirection;
    Vector m_secondDirection;
    CString m_text;
    VectorArray m_measuredPoints;
    LONG m_status = 0;
};
