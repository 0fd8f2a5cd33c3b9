/*
 * Writes and reads one record; both branches of Serialize must keep the same field order.
 */
#include "reports/QSReportItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(QSReportItem, CObject, 0)

void QSReportItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strFirst << m_strSecond;
    } else {
        BYTE version;
        ar >> version >> m_strFirst >> m_strSecond;
    }
    m_lines.Serialize(ar);
}
