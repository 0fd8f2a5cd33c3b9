#include "olmarek/BKWSerialize.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

void BKWSerialize::SerializeboolAsBYTE(CArchive& ar, bool& value)
{
    if (ar.IsStoring()) {
        ar << BYTE(value ? 1 : 0);
    } else {
        BYTE b;
        ar >> b;
        value = b != 0;
    }
}

int BKWSerialize::WriteUsingSerialize(const char* path, CObject* object, CString* error)
{
    CString temporary = CString(path) + ".tmp";
    try {
        {
            CFile file(temporary, CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            object->Serialize(ar);
            ar.Close();
            file.Close();
        }
        CFile::Rename(temporary, path);
        return 1;
    } catch (const CException& e) {
        if (error)
            *error = e.GetErrorMessage();
        try {
            CFile::Remove(temporary);
        } catch (const CException&) {
            // Nothing was left behind.
        }
        return 0;
    }
}

int BKWSerialize::ReadUsingSerialize(const char* path, CObject* object, CString* error)
{
    try {
        CFile file(path, CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        object->Serialize(ar);
        return 1;
    } catch (const CException& e) {
        if (error)
            *error = e.GetErrorMessage();
        return 0;
    }
}
