#include "document/database/items/CollectionReportTemplates.h"

IMPLEMENT_SERIAL(CollectionReportTemplates, CObject, 0)

void CollectionReportTemplates::DeleteAt(const ReportIndex& index)
{
    DeleteAndRelink(index);
}
