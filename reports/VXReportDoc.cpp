#include "reports/VXReportDoc.h"

#include "controls/grid/CGridControl.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "reports/grid/GenericReportGridHandler.h"
#include "reports/outputs/pdf/PDFExporter.h"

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

// The report is laid out on a grid sheet and, when asked for, written to the output's PDF file.
// Waiting: the grid report window that shows, stores and prints the sheet.
bool VXReportDoc::OpenGridReport(VXReport& report, int pdf, int silent, int)
{
    if (!pdf)
        return false;
    GenericReportGridHandler handler(report);
    handler.SetQuiet(silent != 0);
    CGridControl grid;
    handler.FillGrid(&grid);
    handler.SetupHeaderFooter(&grid.GetProperties());
    handler.AdjustRows(&grid);
    PDFExporter exporter;
    CString error;
    if (exporter.ExportGrid(handler.GetName(), grid, &error))
        return true;
    if (!silent) {
        CString message;
        message.Format("Unable to write the report to PDF: %s", error.GetString());
        AfxMessageBox(message, MB_OK);
    }
    return false;
}

void VXReportDoc::CloseDialog() {}
