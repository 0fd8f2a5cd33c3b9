/*
 * Runs the report grid window, which shows, stores, prints or exports a report according to
 * m_mode. OnInitDialog fills the grid from the handler in the generating modes and from the
 * archive otherwise. Once the window is shown, OnShowWindow triggers OnModeAction, which adjusts
 * the rows and then stores the grid, writes it to PDF or tells the user about editing. The modes
 * that act unseen end there by destroying the window. The object lives on the heap and deletes
 * itself in PostNcDestroy, so nothing may touch it after DestroyWindow.
 */
#include "reports/grid/DFancyGridReport.h"

#include "controls/grid/CGridControlArchiver.h"
#include "controls/grid/GridCellControls.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReports.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/print/CPrintInfo.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/StringResources.h"
#include "reports/VXReportDoc.h"
#include "reports/grid/FitQueryReportGridHandler.h"
#include "reports/grid/GenericReportGridHandler.h"
#include "reports/outputs/pdf/PDFExporter.h"

#include <cstring>
#include <iterator>

namespace
{
// The control ids must match those in DoDataExchange and in the constructor's MapCommand calls.
const platform::DialogRegistration gridReportDialog([] {
    return platform::DialogTemplate(DFancyGridReport::IDD, "Report Dialog", CRect(0, 0, 416, 196))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Button(IDC_GRID_REPORT_PRINT, "Print", 0, CRect(7, 7, 57, 21))
        .Button(IDC_GRID_REPORT_EXCEL, "Excel Export", 0, CRect(63, 7, 113, 21))
        .Button(IDC_GRID_REPORT_PDF, "PDF Export", 0, CRect(119, 7, 169, 21))
        .DefButton(IDOK, "Done", 0, CRect(175, 7, 225, 21))
        .Button(IDC_GRID_REPORT_SAVE, "Save", 0, CRect(297, 7, 347, 21))
        .Custom(IDC_GRID_REPORT_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 27, 409, 189));
});

// OnShowWindow restores and OnDestroy saves the placement under this key and kind, so both must
// use the same pair.
constexpr const char* kPlacementKey = "DFancyGridReport";
constexpr int kPlacementKind = 15;
// The status bar's panes: the message pane, then the working frame, the length unit and the
// temperature unit, each as wide as its string's letters (33185's is the main frame's).
constexpr UINT kStatusPanes[] = {ID_SEPARATOR, 33760, 33185, 33761};
const platform::StringRegistration statusPaneWidths({{33760, "XXXXXXXXXXXXXXXXXXXXXXXX"}, {33761, "XXXXXXXXXXXXX"}});
constexpr int kStatusBarHeight = 24;

// Arial, or the language's font where Arial lacks its letters; Batang only when such a font is made.
CString GridFaceName()
{
    const CString language = BKWLang.GetFontName();
    if (language != CString("Lucida Sans Unicode") && language != CString("Batang"))
        return "Arial";
    if (language == CString("Batang")) {
        LOGFONT description;
        description.lfHeight = 10;
        description.lfWeight = FW_NORMAL;
        std::strncpy(description.lfFaceName, "Batang", LF_FACESIZE - 1);
        CFont batang;
        if (batang.CreateFontIndirect(&description))
            return "Batang";
    }
    return "Lucida Sans Unicode";
}
} // namespace

IMPLEMENT_DYNAMIC(DFancyGridReport, CGXPrintSupportDialog)

DFancyGridReport::DFancyGridReport(ModelessDialogTracker* tracker, CGridControlArchiver* archive)
    : CGXPrintSupportDialog(IDD), ModelessDialogHelper(tracker, this), m_handler(std::make_unique<GridHandler>()),
      m_mode(ShowStored), m_archive(archive)
{
    // The other constructors delegate to this one and then change mode and handler, so these
    // mappings hold in all modes. The plain GridHandler made above keeps m_handler from being
    // null.
    MapCommand(IDC_GRID_REPORT_PRINT, &DFancyGridReport::OnPrintGrid);
    MapCommand(IDC_GRID_REPORT_EXCEL, &DFancyGridReport::OnExcelExport);
    MapCommand(IDC_GRID_REPORT_PDF, &DFancyGridReport::OnPdfExport);
    MapCommand(IDC_GRID_REPORT_SAVE, &DFancyGridReport::OnSave);
    MapCommand(IDOK, [this] { DestroyWindow(); });
    MapMessage(WM_MODE_ACTION, &DFancyGridReport::OnModeAction);
    MapMessage(CGridControl::kEditEnded, &DFancyGridReport::OnCellEditEnded);
}

DFancyGridReport::DFancyGridReport(ModelessDialogTracker* tracker, CGridControlArchiver* archive, PDFExporter* exporter)
    : DFancyGridReport(tracker, archive)
{
    // The exporter stays the caller's; OnModeAction adds the grid to it and drops the pointer.
    m_mode = AppendToPdf;
    m_exporter = exporter;
}

DFancyGridReport::DFancyGridReport(ModelessDialogTracker* tracker, GenericReportGridHandler* handler,
                                   CGridControlArchiver* archive, const int* mode)
    : DFancyGridReport(tracker, archive)
{
    // The window owns the handler from here on. The mode is read once, so a later change behind
    // the pointer has no effect.
    m_handler.reset(handler);
    m_mode = *mode;
}

DFancyGridReport::DFancyGridReport(ModelessDialogTracker* tracker, FitQueryReportGridHandler* fitQueryHandler)
    : DFancyGridReport(tracker, static_cast<CGridControlArchiver*>(nullptr))
{
    // The typed null above selects the archive overload. With no archive, StoreGrid does nothing
    // in this mode.
    m_handler.reset(fitQueryHandler);
    m_mode = FitQuery;
}

DFancyGridReport::~DFancyGridReport() = default;

void DFancyGridReport::SetSaveTarget(bool enable, VXReportDoc* target)
{
    // To be called before the window is created, as OnInitDialog shows or hides the Save button by
    // this flag. The flag also keeps OnModeAction and OnDestroy from storing the grid on their
    // own.
    m_saveEnabled = enable;
    m_saveTarget = target;
}

BOOL DFancyGridReport::Create(UINT templateId, CWnd* parent)
{
    return CGXPrintSupportDialog::Create(templateId, parent);
}

void DFancyGridReport::DoDataExchange(CDataExchange* dx)
{
    CGXPrintSupportDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID_REPORT_PRINT, m_printButton);
    DDX_Control(dx, IDC_GRID_REPORT_EXCEL, m_excelButton);
    DDX_Control(dx, IDOK, m_doneButton);
    DDX_Control(dx, IDC_GRID_REPORT_PDF, m_pdfButton);
    DDX_Control(dx, IDC_GRID_REPORT_SAVE, m_saveButton);
}

BOOL DFancyGridReport::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);

    m_grid.SubclassDlgItem(IDC_GRID_REPORT_GRID, this);
    m_grid.Initialize();
    m_grid.m_toolTips = true;
    // A report keeps no undo records; printing switches undo on for its own transaction.
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.SetRowCount(1);
    // Row 0 and column 0 are the grid's headers; zero sizes hide them.
    m_grid.SetRowHeight(0, 0);
    m_grid.SetColWidth(0, 0);
    m_grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    // Cells are read-only static text unless a handler styles them otherwise, as MakeEditableBlock
    // does for titles and notes.
    m_grid.StandardStyle()
        .SetControl(CGXStyle::ControlStatic)
        .SetFaceName(GridFaceName())
        .SetReadOnly(true)
        .SetHorizontalAlignment(CGXStyle::AlignRight);
    m_grid.ShowGridLines(false);

    // The other modes, ShowStored and AppendToPdf, take a finished grid from the archive.
    const bool generated =
        m_mode == Generate || m_mode == GenerateStored || m_mode == GeneratePdf || m_mode == FitQuery;
    if (generated) {
        m_handler->SetupHeaderFooter(&m_grid.GetProperties());
        m_grid.OnInitialUpdate();
    }
    // Registered before the grid is filled or read back, so that image cells find their control.
    m_grid.RegisterCellControls();
    m_grid.RegisterControl(CGridControl::kImageCell, new CGridImageCtrl(&m_grid));

    bool viewable = false;
    if (generated) {
        if (m_mode == GenerateStored || m_mode == GeneratePdf)
            m_handler->SetQuiet(true);
        m_handler->FillGrid(&m_grid);
        // A generated grid counts as viewable at once, a stored one by what Apply returns.
        viewable = m_mode == Generate || m_mode == FitQuery;
    } else if (m_archive) {
        try {
            viewable = m_archive->Apply(m_grid);
        } catch (const CException&) {
            // A stored grid that does not read back leaves the window empty.
            m_grid.SetRowCount(1);
        }
    }
    if (viewable)
        StartRemoteViewing(this, "Grid Report");

    CreateStatusBar();
    // Measured once from the template's layout; OnSize subtracts these margins to keep the grid's
    // distance from the edges.
    CRect window, grid, status;
    GetWindowRect(&window);
    m_grid.GetWindowRect(&grid);
    m_rightMargin = window.right - grid.right;
    m_bottomMargin = window.bottom - grid.bottom;
    if (m_statusBar.GetSafeHwnd()) {
        m_statusBar.GetWindowRect(&status);
        // With a status bar the margin starts at the bar's top, so the grid ends above it.
        m_bottomMargin = window.bottom - status.top;
    }

    m_saveButton.ShowWindow(m_saveEnabled ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// Takes over the window: it is deleted here when it cannot be created and deletes itself later
// otherwise. Even after true the pointer may already be dead, so the caller should not use it in
// the modes that act unseen.
bool DFancyGridReport::Open(DFancyGridReport* window)
{
    if (!DlgFontCode::PreModelessWithFont(window, IDD)) {
        delete window;
        return false;
    }
    // A window of a mode that acts unseen hides itself again, acts and closes before this returns.
    window->ShowWindow(SW_SHOW);
    return true;
}

void DFancyGridReport::OnShowWindow(BOOL show, UINT status)
{
    CGXPrintSupportDialog::OnShowWindow(show, status);
    // Hiding the window below comes back through here and must not start the action again.
    if (!show)
        return;
    PersistentWnd::RestoreWndRect("windows", kPlacementKey, this, kPlacementKind);
    if (m_mode == Generate) {
        // Posted, not sent, so the window finishes showing before the progress box and the editing
        // hint appear.
        PostMessage(WM_MODE_ACTION, 0, 0);
    } else if (m_mode == GenerateStored || m_mode == GeneratePdf || m_mode == AppendToPdf) {
        ShowWindow(SW_HIDE);
        SendMessage(WM_MODE_ACTION, 0, 0); // the window is gone once this returns
    }
}

void DFancyGridReport::CreateStatusBar()
{
    // On failure the window works without a bar; OnInitDialog and OnSize test its handle.
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(kStatusPanes, int(std::size(kStatusPanes))))
        return;
    CRect client;
    GetClientRect(&client);
    m_statusBar.MoveWindow(0, client.bottom - kStatusBarHeight, client.Width(), kStatusBarHeight);
    for (int pane = 1; pane < 4; ++pane)
        m_statusBar.SetPaneAlign(pane, CExtStatusControlBar::Align::Centre);
    const CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    if (Blob* frame = doc->GetWorkingFrameObject())
        m_statusBar.SetPaneText(1, frame->GetFullName());
    // The index is held at the last name used, so a unit of 2 stays 2 and one of 7 reads entry 4.
    const int unit = doc->m_nUnits < 5 ? doc->m_nUnits : 4;
    m_statusBar.SetPaneText(2, BKWLang.Get(CTDoc::m_strUnitNames[unit]));
    m_statusBar.SetPaneText(3, doc->GetTemperatureUnitName(false));
}

LRESULT DFancyGridReport::OnCellEditEnded(WPARAM row, LPARAM col)
{
    const ROWCOL r = ROWCOL(row);
    // The row may be gone by the time the message arrives, so it is checked first; a control of
    // another kind gives null.
    const auto* edit = r <= m_grid.GetRowCount() ? dynamic_cast<CGXEditControl*>(m_grid.GetControl(r, ROWCOL(col))) : nullptr;
    // An edit that changed nothing keeps the row height and does not mark the report as modified.
    if (edit && edit->GetModify()) {
        m_grid.ResizeRowHeightsToFit(CGXRange(r, ROWCOL(col), r, ROWCOL(col)));
        m_grid.SetRowHeight(r, m_grid.GetRowHeight(r) + 4);
        m_grid.ClearSelection();
        m_modified = true;
    }
    return LRESULT(col);
}

LRESULT DFancyGridReport::OnModeAction(WPARAM, LPARAM second)
{
    // The grid of AppendToPdf comes from the archive, not from the handler, and keeps its stored
    // heights.
    if (m_mode != AppendToPdf)
        m_handler->AdjustRows(&m_grid);
    switch (m_mode) {
    case GenerateStored:
        // Stored after AdjustRows, so the archive receives the final row heights.
        StoreGrid();
        DestroyWindow();
        break;
    case GeneratePdf: {
        const CString path = m_handler->GetName();
        // Stands as the error when the path is empty, because the export below is then not called.
        CString error = BKWLang.Get("No output file is named.");
        PDFExporter exporter;
        const bool written = !path.IsEmpty() && exporter.ExportGrid(path, m_grid, &error);
        // The result goes out through pointers that the opener may leave null, and before
        // DestroyWindow, which deletes the object.
        if (m_written)
            *m_written = written;
        if (m_error)
            *m_error = written ? CString() : error;
        DestroyWindow();
        break;
    }
    case AppendToPdf:
        if (m_exporter)
            m_exporter->AddGrid(m_grid);
        m_exporter = nullptr;
        DestroyWindow();
        break;
    case Generate:
        // Without a Save button the fresh report is stored right away; with one, storing waits for
        // OnSave. The inner block takes the progress box down before the hint is shown.
        if (!m_saveEnabled && m_archive) {
            BKWProgress progress(BKWLang.Get("Saving report to database, please wait..."));
            StoreGrid();
        }
        {
            DWarnOnce alone("FANCYREPORTGRIDEDIT", this); // without the application's
            ProgramServices* services = ProgramServices::Get();
            (services ? services->GetReportGridEditWarning() : alone)
                .Warn(BKWLang.Get("You can click in the title area to edit.  Also, click in the field below the "
                                  "title to enter/modify notes in the report."));
        }
        break;
    default: break;
    }
    // Uses the parameter and no member, as the object is already deleted in the modes that close
    // the window.
    return LRESULT(second);
}

void DFancyGridReport::StoreGrid()
{
    if (!m_archive)
        return;
    CWaitCursor wait;
    m_archive->Capture(m_grid);
    // Keeps OnDestroy from storing the same grid again.
    m_modified = false;
}

CString DFancyGridReport::SuggestedPdfName() const
{
    // Handlers of other kinds, and reports without a name, get an empty suggestion.
    const auto* generic = dynamic_cast<const GenericReportGridHandler*>(m_handler.get());
    if (!generic)
        return "";
    CString name = generic->GetReportName();
    if (name.IsEmpty())
        return "";
    // Windows file names cannot hold a colon: "Fit: A" becomes "VX Report - Fit - A.pdf".
    name.Replace(":", " -");
    return "VX Report - " + name + ".pdf";
}

// Output to files needs the right "Print Jobs".
void DFancyGridReport::OnExcelExport()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    CFileDialog dialog(FALSE, ".xlsx", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "Excel Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CString error;
    // Starts at row 0 but leaves out column 0.
    const CGXRange all(0, 1, m_grid.GetRowCount(), m_grid.GetColCount());
    if (!m_grid.ExportWorkbook(dialog.GetPathName(), all, &error)) {
        AfxMessageBox(error, MB_OK | MB_ICONERROR);
        return;
    }
    // Opens the workbook in its own program, once it has been written.
    platform::ShellOpen(static_cast<const char*>(dialog.GetPathName()));
}

void DFancyGridReport::OnPdfExport()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    const CString suggested = SuggestedPdfName();
    // An empty suggestion is passed as null, so the dialog starts without a file name.
    CFileDialog dialog(FALSE, ".pdf", suggested.IsEmpty() ? nullptr : suggested.GetString(),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING, "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    PDFExporter exporter;
    // Points to a local object, so it is cleared right after the export, on success and failure
    // alike.
    m_exporter = &exporter;
    CString error;
    const bool written = exporter.ExportGrid(dialog.GetPathName(), m_grid, &error);
    m_exporter = nullptr;
    if (!written) {
        CString message;
        message.Format(BKWLang.Get("Unable to write the report to PDF: %s"), error.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return;
    }
    platform::ShellOpen(static_cast<const char*>(dialog.GetPathName()));
}

// Stores the grid, then files a generated report's document under the output's collection,
// replacing a document of the same name there.
void DFancyGridReport::OnSave()
{
    // First of all, so the archive holds the latest edits before the document is filed. When a
    // condition below fails, storing is all that happens.
    StoreGrid();
    auto* generic = dynamic_cast<GenericReportGridHandler*>(m_handler.get());
    CTDoc* doc = GetCurrentDoc();
    if (m_saveEnabled && m_saveTarget && generic && doc) {
        CollectionReports* owner = m_saveTarget->GetOwnerList();
        // The document leaves its temporary list before it joins the collection's, so it does not
        // stand in two lists.
        if (owner && !owner->GetCollection()) {
            // A temporary report: the job's list lets it go without deleting it.
            owner->RemoveAt(ULONG(m_saveTarget->GetIndex().GetIndex()));
            owner->RelinkItems();
        }
        CollectionArray& database = doc->GetDatabase();
        // The collection is created when the database has none of that name.
        Collection* target = database.GetCollection(database.FindOrCreateCollection(generic->GetOutputCollectionName()));
        CollectionReports& reports = target->GetReports();
        VXReportDocIndex same;
        bool added = false;
        // Three cases: a free name adds the document, another document of that name is deleted
        // first, and the document itself already being there changes nothing. The last test keeps
        // it from being deleted by its own save.
        if (!reports.FindByName(m_saveTarget->GetName(), same)) {
            reports.Add(m_saveTarget);
            added = true;
        } else if (reports.GetAt(same) != m_saveTarget) {
            reports.DeleteAt(same);
            reports.Add(m_saveTarget);
            added = true;
        }
        if (added)
            doc->UpdateTree();
    }
    // From now on the window behaves like one for a stored report: later edits are kept on
    // closing, and another Save stores the grid without filing.
    m_saveEnabled = false;
}

void DFancyGridReport::OnCancel()
{
    // The window is modeless, so it has to be destroyed; ending a modal loop would leave it alive.
    DestroyWindow();
}

void DFancyGridReport::PostNcDestroy()
{
    // The window handle is gone by now and nothing else owns the object, so it must have been made
    // with new.
    delete this;
}

void DFancyGridReport::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    // Size messages arrive before OnInitDialog has attached the grid.
    if (!m_grid.GetSafeHwnd())
        return;
    CRect grid;
    m_grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    // The top left corner stays put: with a client width of 800, a left edge of 10 and a right
    // margin of 12 the grid becomes 778 wide.
    m_grid.MoveWindow(grid.left, grid.top, cx - grid.left - m_rightMargin, cy - grid.top - m_bottomMargin);
    m_grid.UpdateWindow();
    if (m_statusBar.GetSafeHwnd())
        m_statusBar.MoveWindow(0, cy - kStatusBarHeight, cx, kStatusBarHeight);
}

// A stored report edited in place keeps the edits; a generated one waiting for "Save" keeps none.
void DFancyGridReport::OnDestroy()
{
    // Done while the window still has its rectangle and the grid its cells, so ahead of the base
    // class.
    PersistentWnd::SaveWndRect("windows", kPlacementKey, this, kPlacementKind);
    if (m_modified && m_archive && !m_saveEnabled)
        StoreGrid();
    CGXPrintSupportDialog::OnDestroy();
}

// Printing needs the right "Print Jobs".
void DFancyGridReport::OnPrintGrid()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    OnFilePrint();
}

void DFancyGridReport::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnPrint(dc, info);
}

void DFancyGridReport::OnPrepareDC(CPrintDC* dc, CPrintInfo* info)
{
    if (info)
        m_grid.OnPrepareDC(dc, info);
}

BOOL DFancyGridReport::OnPreparePrinting(CPrintInfo* info)
{
    // The number of pages stays open here, because the rows are not fitted to the printer until
    // OnBeginPrinting.
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    // Clearing this flag lets the print dialog offer to print the selection.
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

// The rows are fitted to the printer within a grid transaction that printing's end rolls back.
void DFancyGridReport::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    // Undo has been off since OnInitDialog, and the rollback needs its records, so it goes on
    // before the transaction begins.
    m_grid.EnableUndo(true);
    m_grid.BeginTrans("ReportPrinting");
    m_grid.OnBeginPrinting(dc, info);
    m_grid.SetPrinting(true);
    m_grid.ResizeRowsForPrint(dc, info, CGXRange(1, 0, m_grid.GetRowCount(), m_grid.GetColCount()), TRUE,
                              CGridControl::kOnlyGrow | CGridControl::kUpdateNow);
    // Called a second time because the row heights have changed since the first call.
    m_grid.OnBeginPrinting(dc, info);
}

void DFancyGridReport::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
    // Brings back the screen's row heights. It has to come before undo is switched off, as it
    // works from the recorded changes.
    m_grid.Rollback();
    m_grid.EnableUndo(false);
}

void DFancyGridReport::OnGridRButtonClicked(ROWCOL row, ROWCOL col, int x, int y)
{
    CPoint point(x, y);
    // The handler answers the right click; a window made without one passes it to the plain
    // GridHandler.
    m_handler->OnContextMenu(row, col, point, &m_grid);
}
