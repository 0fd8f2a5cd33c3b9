#include "platform/core/Lists.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

// Loading appends to what the list holds, as the framework does.
void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
    } else {
        DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i)
            AddTail(ar.ReadObject(nullptr));
    }
}

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
    } else {
        DWORD count = ar.ReadCount(1);
        for (DWORD i = 0; i < count; ++i) {
            CString s;
            ar >> s;
            AddTail(s);
        }
    }
}
