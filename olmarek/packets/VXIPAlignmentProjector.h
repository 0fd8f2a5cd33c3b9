#pragma once
// The projector that the interface program aligns with: its profile name and the prompt shown to the
// operator.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPAlignmentProjector : public VXPacket
{
    DECLARE_SERIAL(VXIPAlignmentProjector)
public:
    VXIPAlignmentProjector() = default;

    void Serialize(CArchive& ar) override;

    CString m_profile;
    CString m_prompt;
};
