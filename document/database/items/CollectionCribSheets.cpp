#include "document/database/items/CollectionCribSheets.h"

IMPLEMENT_SERIAL(CollectionCribSheets, CObject, 0)

void CollectionCribSheets::DeleteAt(const CribSheetIndex& index)
{
    DeleteAndRelink(index);
}
