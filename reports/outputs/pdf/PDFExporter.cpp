#include "reports/outputs/pdf/PDFExporter.h"

#include "controls/grid/CGridControl.h"
#include "platform/print/CPrintDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

namespace
{
void EnableMainWindow(bool enable)
{
    if (CWnd* main = AfxGetMainWnd())
        main->EnableWindow(enable ? TRUE : FALSE);
}
} // namespace

void PDFExporter::ResetPrintInfo(CPrintInfo& info)
{
    info = CPrintInfo();
    info.m_rectDraw = CRect(0, 0, 4800, 6400);
    info.SetMinPage(1);
    info.SetMaxPage(CPrintInfo::kUnknownMaxPage);
    info.m_bDirect = true;
}

void PDFExporter::PrintGridPages(CGridControl& grid)
{
    const UINT first = m_printInfo.GetMinPage();
    bool begun = false;
    for (UINT page = first; page <= m_printInfo.GetMaxPage(); ++page) {
        m_printInfo.m_nCurPage = page;
        std::unique_ptr<CPrintDC> dc = m_document.StartPage();
        if (!dc)
            break;
        if (page == first) {
            grid.BeginReportPrinting(dc.get(), &m_printInfo);
            begun = true;
        }
        grid.OnPrepareDC(dc.get(), &m_printInfo);
        m_printInfo.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(CPrintDC::HORZRES), dc->GetDeviceCaps(CPrintDC::VERTRES));
        grid.OnPrint(dc.get(), &m_printInfo);
        if (page == m_printInfo.GetMaxPage())
            grid.OnEndPrinting(dc.get(), &m_printInfo);
        m_document.EndPage(*dc);
    }
    // The print-time row heights go.
    if (begun)
        grid.EndReportPrinting();
}

bool PDFExporter::ExportGrid(const CString& path, CGridControl& grid, CString* error)
{
    if (!BeginDocument(path, error))
        return false;
    AddGrid(grid);
    return EndDocument(error);
}

bool PDFExporter::BeginDocument(const CString& path, CString* error)
{
    EnableMainWindow(false);
    if (!m_document.BeginDoc(path, error)) {
        EnableMainWindow(true);
        return false;
    }
    m_fileName = path;
    ResetPrintInfo(m_printInfo);
    return true;
}

void PDFExporter::AddGrid(CGridControl& grid)
{
    ResetPrintInfo(m_printInfo);
    PrintGridPages(grid);
}

bool PDFExporter::EndDocument(CString* error)
{
    const bool written = m_document.EndDoc(error);
    EnableMainWindow(true);
    return written;
}
