/*
 * Archives the whole XYZ record first, then this class's own version and the joint values.
 */
#include "olmarek/packets/VXIPMeasDataCMM.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasDataCMM, VXIPMeasDataXYZ, 0)

void VXIPMeasDataCMM::Serialize(CArchive& ar)
{
    VXIPMeasDataXYZ::Serialize(ar);
    olmarek::packets::SerializeVersion(ar);
    m_joints.Serialize(ar);
}
