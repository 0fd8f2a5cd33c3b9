#include "reports/outputs/pdf/PDFExporter.h"

#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CDC.h"
#include "reports/outputs/designer/CReportDesignerDocument.h"
#include "reports/outputs/designer/CReportDesignerView.h"
#include "platform/print/CPrintDC.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>
#include <memory>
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

PDFExporter::PDFExporter(bool alternateEngine) : m_alternate(alternateEngine) {}

bool PDFExporter::UsesAlternateEngine()
{
    const CTApp* app = GetTheApp();
    return app && app->HasDevOption("MzPDF");
}

void PDFExporter::FitRowsForPrinting(CGridControl& grid)
{
    m_screenRowHeights.clear();
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        m_screenRowHeights.push_back(grid.GetRowHeight(r));
    m_rowsFitted = true;
    if (grid.GetRowCount() > 0)
        grid.ResizeRowHeightsToFit(CGXRange(1, 0, grid.GetRowCount(), CGXRange::kMax));
}

void PDFExporter::RestoreScreenRows(CGridControl& grid)
{
    if (!m_rowsFitted)
        return;
    for (size_t i = 0; i < m_screenRowHeights.size() && ROWCOL(i + 1) <= grid.GetRowCount(); ++i)
        grid.SetRowHeight(ROWCOL(i + 1), m_screenRowHeights[i]);
    m_screenRowHeights.clear();
    m_rowsFitted = false;
}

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
    for (UINT page = first; page <= m_printInfo.GetMaxPage(); ++page) {
        m_printInfo.m_nCurPage = page;
        std::unique_ptr<CPrintDC> dc = m_document.StartPage();
        if (!dc)
            break;
        // A single grid of the alternative engine prints on contexts marked as printing.
        if (m_alternate && m_singleGrid)
            dc->SetPrinting(true);
        if (page == first) {
            grid.OnBeginPrinting(dc.get(), &m_printInfo);
            if (m_alternate) {
                // The page layout again, over the fitted rows.
                FitRowsForPrinting(grid);
                grid.OnBeginPrinting(dc.get(), &m_printInfo);
            }
        }
        grid.OnPrepareDC(dc.get(), &m_printInfo);
        m_printInfo.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(CPrintDC::HORZRES), dc->GetDeviceCaps(CPrintDC::VERTRES));
        grid.OnPrint(dc.get(), &m_printInfo);
        if (page == m_printInfo.GetMaxPage()) {
            grid.OnEndPrinting(dc.get(), &m_printInfo);
            RestoreScreenRows(grid);
        }
        m_document.EndPage(*dc);
    }
    // The screen gets its rows back however the pages ended.
    RestoreScreenRows(grid);
}

bool PDFExporter::ExportGrid(const CString& path, CGridControl& grid, CString* error)
{
    if (!BeginDocument(path, error))
        return false;
    m_singleGrid = true;
    AddGrid(grid);
    m_singleGrid = false;
    return EndDocument(error);
}

bool PDFExporter::BeginDocument(const CString& path, CString* error)
{
    EnableMainWindow(false);
    if (!m_document.BeginDoc(path, error)) {
        if (m_alternate)
            AfxMessageBox(BKWLang.Get("Error creating document"), MB_OK);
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

bool PDFExporter::ExportView(const CString& path, CReportDesignerView& view, CString* error)
{
    if (!m_alternate)
        return false;
    view.EnableWindow(FALSE);
    CString reason;
    const bool written = view.ExportPdf(path, reason);
    if (!written)
        AfxMessageBox(BKWLang.Get("Error creating document"), MB_OK);
    if (error)
        *error = reason;
    view.EnableWindow(TRUE);
    return written;
}
