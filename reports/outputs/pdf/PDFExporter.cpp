#include "reports/outputs/pdf/PDFExporter.h"

#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/print/CPrintDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"
#include "reports/outputs/designer/CReportDesignerView.h"

#include <memory>

namespace
{
// The grid's print-time row heights are taken back with this transaction.
constexpr const char* kFittingTransaction = "PDFGeneration";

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

void ReportCreateFailure()
{
    AfxMessageBox(BKWLang.Get("Error creating document"), MB_OK);
}

CRect PageRectangle(const CPrintDC& dc)
{
    return CRect(0, 0, dc.GetDeviceCaps(CPrintDC::HORZRES), dc.GetDeviceCaps(CPrintDC::VERTRES));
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
    bool added = false;
    bool fitting = false;
    bool undoBefore = false;
    const auto giveBackRows = [&] {
        grid.Rollback();
        grid.EnableUndo(undoBefore);
        fitting = false;
    };
    for (UINT page = first; page <= m_printInfo.GetMaxPage(); ++page) {
        m_printInfo.m_nCurPage = page;
        std::unique_ptr<CPrintDC> dc = m_document.StartPage();
        if (!dc)
            continue; // a page that cannot be added is skipped
        // A single grid of the alternative engine prints on contexts marked as printing.
        if (m_alternate && m_singleGrid)
            dc->SetPrinting(true);
        if (m_singleGrid ? page == first : !added) {
            grid.OnBeginPrinting(dc.get(), &m_printInfo);
            // The alternative engine prints the rows fitted to their contents, the default one as shown.
            if (m_alternate) {
                undoBefore = grid.IsUndoEnabled();
                grid.EnableUndo(true);
                grid.BeginTrans(kFittingTransaction);
                fitting = true;
                grid.SetPrinting(true);
                grid.ResizeRowsForPrint(dc.get(), &m_printInfo, CGXRange(1, 0, grid.GetRowCount(), grid.GetColCount()),
                                        TRUE, CGridControl::kOnlyGrow | CGridControl::kUpdateNow);
                grid.OnBeginPrinting(dc.get(), &m_printInfo);
            }
        }
        added = true;
        grid.OnPrepareDC(dc.get(), &m_printInfo);
        m_printInfo.m_rectDraw = PageRectangle(*dc);
        grid.OnPrint(dc.get(), &m_printInfo);
        if (page == m_printInfo.GetMaxPage()) {
            grid.OnEndPrinting(dc.get(), &m_printInfo);
            if (fitting)
                giveBackRows();
        }
        m_document.EndPage(*dc);
    }
    // The screen gets its rows back also when the last page could not be added.
    if (fitting)
        giveBackRows();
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
            ReportCreateFailure();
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
    // The pages take the layout's sheet, so that nothing of a page larger than Letter is cut off.
    const CSize sheet = view.GetPdfSheetSize();
    m_document.SetPageSize(sheet.cx, sheet.cy);
    if (!m_document.BeginDoc(path, error, DocumentInfo(true))) {
        ReportCreateFailure();
        view.EnableWindow(TRUE);
        return false;
    }
    ResetPrintInfo(m_printInfo);
    for (UINT page = m_printInfo.GetMinPage(); page <= m_printInfo.GetMaxPage() && m_printInfo.m_bContinuePrinting;
         ++page) {
        m_printInfo.m_nCurPage = page;
        std::unique_ptr<CPrintDC> dc = m_document.StartPage();
        if (!dc)
            continue;
        dc->SetPrinting(true);
        if (page == m_printInfo.GetMinPage()) {
            view.OnBeginPrinting(dc.get(), &m_printInfo);
            m_printInfo.SetMaxPage(UINT(view.GetPageCount()));
        }
        view.OnPrepareDC(dc.get(), &m_printInfo);
        m_printInfo.m_rectDraw = PageRectangle(*dc);
        view.OnPrint(dc.get(), &m_printInfo);
        if (page == m_printInfo.GetMaxPage())
            view.OnEndPrinting(dc.get(), &m_printInfo);
        m_document.EndPage(*dc);
    }
    const bool written = m_document.EndDoc(error);
    view.EnableWindow(TRUE);
    return written;
}
