#include "fitting/FitReportItem.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(FitReportItem, CObject, 0)

void FitReportItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << m_strKind;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_strKind;
    }
    m_lines.Serialize(ar);
}
