#include "document/database/items/CollectionVXDocs.h"

IMPLEMENT_SERIAL(CollectionVXDocs, CObject, 0)

void CollectionVXDocs::DeleteAt(const VXDocIndex& index)
{
    GetAt(index)->CloseEditor();
    DeleteAndRelink(index);
}
