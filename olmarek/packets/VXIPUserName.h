#pragma once
// The operator's name at the interface program; the main program answers with its sign-on.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPUserName : public VXPacket
{
    DECLARE_SERIAL(VXIPUserName)
public:
    VXIPUserName() = default;

    void Serialize(CArchive& ar) override;

    CString m_userName;
};
