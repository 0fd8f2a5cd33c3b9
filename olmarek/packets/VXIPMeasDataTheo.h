#pragma once
// An angle observation: horizontal and vertical angle in degrees, in the instrument's own frame.
#include "olmarek/packets/VXIPMeasData.h"

class VXIPMeasDataTheo : public VXIPMeasData
{
    DECLARE_SERIAL(VXIPMeasDataTheo)
public:
    VXIPMeasDataTheo() = default;

    // The base record, then version BYTE 0, the horizontal and the vertical angle.
    void Serialize(CArchive& ar) override;

    double m_horizontal = 0.0;
    double m_vertical = 0.0;
};
