#pragma once
// A new placement of the instrument (lengths in inches).
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class VXIPSetInstTransform : public VXPacket
{
    DECLARE_SERIAL(VXIPSetInstTransform)
public:
    VXIPSetInstTransform() = default;

    void Serialize(CArchive& ar) override;

    Transform m_transform;
};
