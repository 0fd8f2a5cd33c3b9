#pragma once
// Asks the main program to remove the instrument's last stored measurement.
#include "olmarek/packets/VXPacket.h"

class VXIPRemoveMeasurement : public VXPacket
{
    DECLARE_SERIAL(VXIPRemoveMeasurement)
public:
    VXIPRemoveMeasurement() = default;

    // Version BYTE 0 only.
    void Serialize(CArchive& ar) override;
};
