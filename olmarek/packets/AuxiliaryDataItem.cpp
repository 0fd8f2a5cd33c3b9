/*
 * Stores and loads one reading through a shared field list, so both directions keep the same
 * order.
 */
#include "olmarek/packets/AuxiliaryDataItem.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(AuxiliaryDataItem, CObject, 0)

using namespace olmarek::packets;

void AuxiliaryDataItem::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name, m_value, m_units);
    m_notes.Serialize(ar);
}
