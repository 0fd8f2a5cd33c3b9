#include "instruments/NetworkElementsDeviceMapper.h"

#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(NetworkElementsDeviceMapper, CObject, 0)

void NetworkElementsDeviceMapper::Copy(const NetworkElementsDeviceMapper& other)
{
    DeleteAll();
    for (unsigned long i = 0; i < other.GetSize(); ++i)
        Add(new NetworkElementIndex(*other.GetAt(i)));
}

void NetworkElementsDeviceMapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        ar.WriteCount(DWORD(GetSize()));
        for (unsigned long i = 0; i < GetSize(); ++i)
            ar.WriteObject(GetAt(i)); // a NetworkElementIndex reports ArrayIndex's class
        return;
    }
    BYTE version;
    ar >> version;
    DeleteAll();
    DWORD count = ar.ReadCount(2);
    CArchive::DroppedObjects forget(ar); // the indices read are kept as copies
    for (DWORD i = 0; i < count; ++i) {
        const std::unique_ptr<ArrayIndex> read = ReadOwned<ArrayIndex>(ar);
        Add(new NetworkElementIndex(read->GetIndex()));
    }
}
