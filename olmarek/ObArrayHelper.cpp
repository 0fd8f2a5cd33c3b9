#include "olmarek/ObArrayHelper.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <memory>
#include <set>
#include <vector>

CObject* ObArrayHelper::Copy(const CObject* source)
{
    if (!source)
        return nullptr;
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        const_cast<CObject*>(source)->Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    std::unique_ptr<CObject> copy(source->GetRuntimeClass()->CreateObject());
    CArchive load(&file, CArchive::load);
    copy->Serialize(load);
    return copy.release();
}

int ObArrayHelper::RemoveDuplicates(CDWordArray& ids)
{
    std::set<DWORD> seen;
    std::vector<DWORD> kept;
    for (DWORD id : ids)
        if (seen.insert(id).second)
            kept.push_back(id);
    int removed = int(ids.GetSize()) - int(kept.size());
    ids.RemoveAll();
    for (DWORD id : kept)
        ids.Add(id);
    return removed;
}

BOOL ObArrayHelper::FormIdentifier(const CDWordArray& ids, CString& identifier)
{
    std::set<DWORD> sorted(ids.begin(), ids.end());
    identifier.Empty();
    for (DWORD id : sorted) {
        if (!identifier.IsEmpty())
            identifier += ',';
        identifier.AppendFormat("%u", id);
    }
    return !sorted.empty();
}
