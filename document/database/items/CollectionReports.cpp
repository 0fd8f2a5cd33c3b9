#include "document/database/items/CollectionReports.h"

IMPLEMENT_SERIAL(CollectionReports, CObject, 0)

void CollectionReports::DeleteAt(const VXReportDocIndex& index)
{
    GetAt(index)->CloseWindow();
    DeleteAndRelink(index);
}
