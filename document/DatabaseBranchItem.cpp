#include "document/DatabaseBranchItem.h"

IMPLEMENT_DYNAMIC(DatabaseBranchItem, DatabaseItem)

void DatabaseBranchItem::RemoveItemsFromTree() {}
