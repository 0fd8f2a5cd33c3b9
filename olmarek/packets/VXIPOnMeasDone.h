#pragma once
// How a crib sheet step went, from the interface program: the report kind (0 open again, 2 measured,
// 3 failed, 4 done otherwise), the step's index in its sheet and the sheet's number (-1: any sheet).
#include "olmarek/packets/VXPacket.h"

class VXIPOnMeasDone : public VXPacket
{
    DECLARE_SERIAL(VXIPOnMeasDone)
public:
    VXIPOnMeasDone() = default;

    // The record: version BYTE 0 (read and not compared), kind, index and sheet (32-bit each).
    void Serialize(CArchive& ar) override;

    LONG m_kind = 0;
    LONG m_index = 0;
    LONG m_sheet = -1;
};
