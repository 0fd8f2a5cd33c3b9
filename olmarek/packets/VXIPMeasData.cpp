/*
 * Archives the record that derived observations place before their own fields, with separate
 * storing and loading branches that keep one field order.
 */
#include "olmarek/packets/VXIPMeasData.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXIPMeasData, VXPacket, 0)

void VXIPMeasData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_time << m_valid;
    } else {
        BYTE version;
        ar >> version >> m_time >> m_valid;
    }
    m_probingDirection.Serialize(ar);
}
