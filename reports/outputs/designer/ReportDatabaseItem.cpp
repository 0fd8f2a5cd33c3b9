#include "reports/outputs/designer/ReportDatabaseItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ReportDatabaseItem, ReportLayoutItem, 0)

void ReportDatabaseItem::Serialize(CArchive& ar)
{
    ReportLayoutItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_reference.Serialize(ar);
}
