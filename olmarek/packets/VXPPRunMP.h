#pragma once
// Runs a plan file (embedded flag 0: the path) or a plan embedded in a collection of the job.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXPPRunMP : public VXPacket
{
    DECLARE_SERIAL(VXPPRunMP)
public:
    VXPPRunMP() = default;

    void Serialize(CArchive& ar) override;

    CString m_path;
    LONG m_runFlag = 0;
    LONG m_embedded = 0;
    CString m_collection;
};
