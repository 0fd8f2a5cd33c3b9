#pragma once
// The names of the point groups of the active collection, asked for by an interface program.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/Arrays.h"

class VXIPContainerList : public VXPacket
{
    DECLARE_SERIAL(VXIPContainerList)
public:
    VXIPContainerList() = default;

    void Serialize(CArchive& ar) override;

    CStringArray m_names;
};
