#include "platform/core/Maps.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)

// Loading adds to what the map holds; a repeated key keeps its last value.
void CMapStringToString::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetCount()));
        CString key, value;
        for (POSITION pos = GetStartPosition(); pos;) {
            GetNextAssoc(pos, key, value);
            ar << key << value;
        }
    } else {
        DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i) {
            CString key, value;
            ar >> key >> value;
            SetAt(key, value);
        }
    }
}

void CMapStringToOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetCount()));
        CString key;
        CObject* object = nullptr;
        for (POSITION pos = GetStartPosition(); pos;) {
            GetNextAssoc(pos, key, object);
            ar << key << object;
        }
    } else {
        DWORD count = ar.ReadCount(3);
        for (DWORD i = 0; i < count; ++i) {
            CString key;
            ar >> key;
            SetAt(key, ar.ReadObject(nullptr));
        }
    }
}
