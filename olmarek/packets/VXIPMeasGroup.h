#pragma once
// A batch of points to measure, between the program and its interface program: the command flag, the
// suffixes of the group and point names, a tolerance and a guide distance (inches), and the points.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPMeasGroupPt.h"
#include "olmarek/packets/VXPacket.h"

class VXIPMeasGroup : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasGroup)
public:
    VXIPMeasGroup() = default;

    void Serialize(CArchive& ar) override;

    LONG m_command = 0;
    CString m_groupSuffix;
    CString m_targetSuffix;
    double m_tolerance = 0.0;
    double m_distance = 0.0;
    BKWObArray<VXIPMeasGroupPt> m_points;
};
