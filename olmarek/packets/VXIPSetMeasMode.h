#pragma once
// A measurement mode asked of the interface program (mode text, request flag 1) and its answer (answer
// text, success flag).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPSetMeasMode : public VXPacket
{
    DECLARE_SERIAL(VXIPSetMeasMode)
public:
    VXIPSetMeasMode() = default;

    void Serialize(CArchive& ar) override;

    CString m_mode;
    LONG m_request = 1;
    CString m_answer;
    LONG m_success = 0;
};
