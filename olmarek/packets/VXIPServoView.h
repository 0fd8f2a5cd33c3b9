#pragma once
// Guidance towards a point (instrument frame, inches) with its label, tolerance and signal value;
// the projection flag asks for the surface normal there; the close flag ends the guidance.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPServoView : public VXPacket
{
    DECLARE_SERIAL(VXIPServoView)
public:
    VXIPServoView() = default;

    void Serialize(CArchive& ar) override;

    LONG m_close = 0;
    Vector m_position;
    CString m_text;
    double m_tolerance = 0.0;
    double m_signal = 0.0;
    LONG m_project = 0;
};
