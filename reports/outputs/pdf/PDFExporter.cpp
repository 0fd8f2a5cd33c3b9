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
// What the file tells of itself: the alternative engine saves the report's properties, the default
// one names the program.
CPdfDocument::Info DocumentInfo(bool alternate)
{
    CPdfDocument::Info info;
    if (alternate) {
        info.title = "Veltrane Report";
        info.subject = "PDF";
        info.author = "Brackwater";
        info.creator = "Brackwater";
    } else {
        info.creator = "Veltrane";
    }
    return info;
}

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
    bool fitted = false;
    for (UINT page = first; page <= m_printInfo.GetMaxPage(); ++page) {
        m_printInfo.m_nCurPage = page;
        std::unique_ptr<CPrintDC> dc = m_document.StartPage();
        if (!dc)
            break;
        // A single grid of the alternative engine prints on contexts marked as printing.
        if (m_alternate && m_singleGrid)
            dc->SetPrinting(true);
        if (page == first) {
            // The alternative engine prints the rows fitted to the printer, the default one as shown.
            fitted = m_alternate;
            if (fitted)
                grid.BeginReportPrinting(dc.get(), &m_printInfo);
            else
                grid.OnBeginPrinting(dc.get(), &m_printInfo);
        }
        grid.OnPrepareDC(dc.get(), &m_printInfo);
        m_printInfo.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(CPrintDC::HORZRES), dc->GetDeviceCaps(CPrintDC::VERTRES));
        grid.OnPrint(dc.get(), &m_printInfo);
        if (page == m_printInfo.GetMaxPage())
            grid.OnEndPrinting(dc.get(), &m_printInfo);
        m_document.EndPage(*dc);
    }
    // The screen gets its rows back however the pages ended.
    if (fitted)
        grid.EndReportPrinting();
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
    if (!m_document.BeginDoc(path, error, DocumentInfo(m_alternate))) {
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
    const CPdfDocument::Info info = DocumentInfo(true);
    const bool written = view.ExportPdf(path, reason, &info);
    if (!written)
        AfxMessageBox(BKWLang.Get("Error creating document"), MB_OK);
    if (error)
        *error = reason;
    view.EnableWindow(TRUE);
    return written;
}
