#include "document/database/CollectionRefFolderItem.h"

#include "document/files/MergeHelper.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CollectionRefFolderItem, FolderItemObject, 0)

void CollectionRefFolderItem::Serialize(CArchive& ar)
{
    FolderItemObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_pCollection->Serialize(ar);
}

void CollectionRefFolderItem::ApplyMerge(MergeHelper& tables)
{
    tables.ConvertCollectionRef(*m_pCollection);
}
