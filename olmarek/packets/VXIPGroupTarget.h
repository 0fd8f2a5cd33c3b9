#pragma once
// The names under which the interface program stores its next measurement: collection, group and point.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPGroupTarget : public VXPacket
{
    DECLARE_SERIAL(VXIPGroupTarget)
public:
    VXIPGroupTarget() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    CString m_target;
};
