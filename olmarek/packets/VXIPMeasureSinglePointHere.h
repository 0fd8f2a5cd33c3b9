#pragma once
// Asks the interface program to measure the named point where the instrument points now.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPMeasureSinglePointHere : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasureSinglePointHere)
public:
    VXIPMeasureSinglePointHere() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    CString m_target;
};
