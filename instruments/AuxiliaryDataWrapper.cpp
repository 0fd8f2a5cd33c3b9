#include "instruments/AuxiliaryDataWrapper.h"

#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(AuxiliaryDataWrapper, CObject, 0)

int AuxiliaryDataWrapper::SetOrAdd(const AuxiliaryShotData& reading)
{
    int found = 0;
    if (FindByName(reading.m_name, 0, found))
        GetAt(static_cast<unsigned long>(found))->CopyFrom(reading);
    else
        Add(reading);
    return 1;
}

int AuxiliaryDataWrapper::FindByName(const CString& name, int start, int& found) const
{
    for (unsigned long i = start < 0 ? 0 : unsigned(start); i < GetSize(); ++i) {
        if (StringHelper::NameCompare(GetAt(i)->m_name, name)) {
            found = int(i);
            return 1;
        }
    }
    return 0;
}

bool AuxiliaryDataWrapper::CollectNames(CStringArray& names) const
{
    bool appended = false;
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const CString& name = GetAt(i)->m_name;
        bool held = false;
        for (const CString& known : names)
            held = held || StringHelper::NameCompare(known, name);
        if (!held) {
            names.Add(name);
            appended = true;
        }
    }
    return appended;
}

void AuxiliaryDataWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    SerializeObArray(ar);
}
