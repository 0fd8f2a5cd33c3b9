#pragma once
// The job's working frame and the instrument's placement, sent to the interface program after every move
// of the instrument, so that it knows where the job believes it stands (lengths in inches).
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class VXIPInstBaseAndWorking : public VXPacket
{
    DECLARE_SERIAL(VXIPInstBaseAndWorking)
public:
    VXIPInstBaseAndWorking() = default;

    // Version BYTE 0, working frame name, frame flag, working transform, placement, scale factor.
    void Serialize(CArchive& ar) override;

    CString m_workingFrameName;
    BYTE m_frameFlag = 0;
    Transform m_working;
    Transform m_placement;
    double m_scaleFactor = 1.0;
};
