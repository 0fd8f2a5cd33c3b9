#pragma once
// The interface program locks a point group for its measurements, or releases the lock. The answer
// carries the group's name, changed when the named group already existed.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPRequestContainerLock : public VXPacket
{
    DECLARE_SERIAL(VXIPRequestContainerLock)
public:
    VXIPRequestContainerLock() = default;

    void Serialize(CArchive& ar) override;

    LONG m_release = 0;
    CString m_collection;
    CString m_group;
    LONG m_nameChanged = 0;
};
