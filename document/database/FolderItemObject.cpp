#include "document/database/FolderItemObject.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(FolderItemObject, DatabaseItem, 0)

void FolderItemObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void FolderItemObject::OnCollectionRemoved(const CollectionRef&) {}

void FolderItemObject::ApplyMerge(MergeHelper&) {}
