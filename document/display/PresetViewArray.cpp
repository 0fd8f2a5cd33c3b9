#include "document/display/PresetViewArray.h"

#include "platform/archive/CArchive.h"

#include <memory>
#include <vector>

IMPLEMENT_SERIAL(PresetViewArray, CObject, 0)

void PresetViewArray::CopyFrom(const PresetViewArray& other)
{
    if (this == &other)
        return;
    RemoveAll();
    for (INT_PTR i = 0; i < other.GetSize(); ++i)
        AddCopy(*other.GetAt(i));
}

void PresetViewArray::RemoveAll()
{
    for (INT_PTR i = 0; i < m_views.GetSize(); ++i)
        delete m_views.GetAt(i);
    m_views.RemoveAll();
}

void PresetViewArray::RemoveAt(INT_PTR index)
{
    delete m_views.GetAt(index);
    m_views.RemoveAt(index);
}

void PresetViewArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        ar.WriteCount(DWORD(m_views.GetSize()));
        for (INT_PTR i = 0; i < m_views.GetSize(); ++i)
            ar.WriteObject(m_views.GetAt(i));
        return;
    }
    BYTE version;
    ar >> version;
    DWORD count = ar.ReadCount(2);
    CArchive::DroppedObjects forget(ar); // the views read are kept as copies
    std::vector<std::unique_ptr<PresetView>> loaded;
    for (DWORD i = 0; i < count; ++i)
        loaded.push_back(ReadOwned<PresetView>(ar, CArchive::Empty::allowed));
    for (const auto& view : loaded)
        if (view)
            AddCopy(*view);
}
