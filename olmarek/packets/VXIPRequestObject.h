#pragma once
// An object asked for by an interface program: picked by the operator (kind 0 a frame, 1 a plane)
// or named.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPRequestObject : public VXPacket
{
    DECLARE_SERIAL(VXIPRequestObject)
public:
    VXIPRequestObject() = default;

    void Serialize(CArchive& ar) override;

    LONG m_interactive = 0;
    LONG m_kind = 0;
    CString m_name;
};
