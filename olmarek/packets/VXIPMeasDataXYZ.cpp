/*
 * Archives the base observation, then its own version and the measured point.
 */
#include "olmarek/packets/VXIPMeasDataXYZ.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXIPMeasDataXYZ, VXIPMeasData, 0)

void VXIPMeasDataXYZ::Serialize(CArchive& ar)
{
    VXIPMeasData::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        // Reading the version moves the archive on to where the point begins.
        ar >> version;
    }
    m_point.Serialize(ar);
}
