#pragma once
// A polar observation: the angles of an angle observation and the distance in inches.
#include "olmarek/packets/VXIPMeasDataTheo.h"

class VXIPMeasDataEDMTheo : public VXIPMeasDataTheo
{
    DECLARE_SERIAL(VXIPMeasDataEDMTheo)
public:
    VXIPMeasDataEDMTheo() = default;

    // The angle record, then version BYTE 0 and the distance.
    void Serialize(CArchive& ar) override;

    double m_distance = 0.0;
};
