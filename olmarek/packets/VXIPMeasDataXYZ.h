#pragma once
// A Cartesian observation: the measured point in the instrument's frame, in inches.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXIPMeasData.h"

class VXIPMeasDataXYZ : public VXIPMeasData
{
    DECLARE_SERIAL(VXIPMeasDataXYZ)
public:
    VXIPMeasDataXYZ() = default;
    VXIPMeasDataXYZ(const VXIPMeasDataXYZ&) = default;
    VXIPMeasDataXYZ& operator=(const VXIPMeasDataXYZ&) = default;

    // The base record, then version BYTE 0 and the point.
    void Serialize(CArchive& ar) override;

    Vector m_point;
};
