#pragma once
// Ends the running plan and every plan it was called from.
#include "olmarek/packets/VXPacket.h"

class VXPPForceMPTermination : public VXPacket
{
    DECLARE_SERIAL(VXPPForceMPTermination)
public:
    VXPPForceMPTermination() = default;

    void Serialize(CArchive& ar) override;
};
