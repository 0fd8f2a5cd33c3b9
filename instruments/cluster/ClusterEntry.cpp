#include "instruments/cluster/ClusterEntry.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ClusterEntry, CObject, 0)

ClusterEntry::ClusterEntry() : m_Created(CTime::GetCurrentTime()) {}

void ClusterEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_Text1 << m_EntryID << m_Value << m_Text2 << m_Text3 << m_Created << m_Text4 << m_Completed
           << m_Reviewed << m_Enabled;
        return;
    }
    BYTE version = 0; // read, not tested: every version has this layout
    ar >> version >> m_Text1 >> m_EntryID >> m_Value >> m_Text2 >> m_Text3 >> m_Created >> m_Text4 >> m_Completed >>
        m_Reviewed >> m_Enabled;
}
