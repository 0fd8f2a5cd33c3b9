#include "reports/VXReportDoc.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXReportDoc, DatabaseItem, 0)

void VXReportDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

void VXReportDoc::CloseDialog() {}
