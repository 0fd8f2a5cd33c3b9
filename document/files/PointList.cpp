#include "document/files/PointList.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PointList, CObject, 0)

PointList::~PointList()
{
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
        delete m_elements.GetAt(i);
}

void PointList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName;
        ar.WriteCount(DWORD(m_elements.GetSize()));
        for (INT_PTR i = 0; i < m_elements.GetSize(); ++i)
            ar.WriteObject(m_elements.GetAt(i));
        return;
    }
    BYTE version;
    ar >> version >> m_strName;
    DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i)
        m_elements.Add(ar.ReadOwnedObject(RUNTIME_CLASS(CObject), CArchive::Empty::allowed));
}
