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

// Waiting: the grid report window and its PDF export.
bool VXReportDoc::OpenGridReport(VXReport&, int, int, int)
{
    return false;
}

void VXReportDoc::CloseDialog() {}
