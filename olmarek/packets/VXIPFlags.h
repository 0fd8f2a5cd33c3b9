#pragma once
// A flag code and its value (1 the option flags, 2 a measurement failed, 5 whether the cluster bar is
// open; the other codes are the interface programs').
#include "olmarek/packets/VXPacket.h"

class VXIPFlags : public VXPacket
{
    DECLARE_SERIAL(VXIPFlags)
public:
    VXIPFlags() = default;

    void Serialize(CArchive& ar) override;

    LONG m_code = 0;
    LONG m_value = 0;
};
