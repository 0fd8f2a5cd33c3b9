/*
 * Archives a data set and its values, reading fields in exactly the order they were written. The
 * two array calls serve both directions, so they follow the branch.
 */
#include "objects/OneD.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(OneDItem, DatabaseItem, 0)
IMPLEMENT_SERIAL(OneD, DatabaseItem, 0)

void OneDItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name << m_value;
    } else {
        BYTE version;
        ar >> version >> m_name >> m_value;
    }
}

void OneD::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
    m_items.SerializeObArray(ar);
    m_notes.Serialize(ar);
}
