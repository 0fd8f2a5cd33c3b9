#pragma once
// Adds an instrument to a collection of the job; the answer carries its index in the collection.
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class VXPPAddInstrument : public VXPacket
{
    DECLARE_SERIAL(VXPPAddInstrument)
public:
    VXPPAddInstrument() = default;

    void Serialize(CArchive& ar) override;

    LONG m_collection = 0;
    WORD m_type = 0;
    WORD m_model = 0;
    DWORD m_flags = 0;
    Transform m_transform;
    LONG m_index = -1;
};
