#pragma once
// A portal client registers under its name; the portal answers with the same packet.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXPPEstablishClient : public VXPacket
{
    DECLARE_SERIAL(VXPPEstablishClient)
public:
    VXPPEstablishClient() = default;
    explicit VXPPEstablishClient(const CString& name) : m_name(name) {}

    void Serialize(CArchive& ar) override;

    CString m_name;
};
