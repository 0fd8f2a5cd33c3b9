#pragma once
// An arm's observation: the measured point in the arm's frame (inches) and the arm's joint values at the
// time of the reading (degrees for rotary joints, inches for linear ones).
#include "olmarek/GenVec.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"

class VXIPMeasDataCMM : public VXIPMeasDataXYZ
{
    DECLARE_SERIAL(VXIPMeasDataCMM)
public:
    VXIPMeasDataCMM() = default;
    VXIPMeasDataCMM(const VXIPMeasDataCMM&) = default;
    VXIPMeasDataCMM& operator=(const VXIPMeasDataCMM&) = default;

    // The XYZ record, then version BYTE 0 and the joint values.
    void Serialize(CArchive& ar) override;

    GenVec m_joints;
};
