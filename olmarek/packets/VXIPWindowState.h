#pragma once
// How the interface program shows its window: show, hide or minimise.
#include "olmarek/packets/VXPacket.h"

class VXIPWindowState : public VXPacket
{
    DECLARE_SERIAL(VXIPWindowState)
public:
    VXIPWindowState() = default;
    explicit VXIPWindowState(LONG state) : m_state(state) {}

    void Serialize(CArchive& ar) override;

    LONG m_state = 0;
};
