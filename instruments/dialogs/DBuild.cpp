#include "instruments/dialogs/DBuild.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/TextExchange.h"
#include "document/database/ArrayIndex.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/FitReportItem.h"
#include "instruments/BuildWrapper.h"
#include "instruments/dialogs/BuildPointGrid.h"
#include "instruments/dialogs/DBuildMultiPassOptions.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WinSystem.h"

namespace
{
const platform::DialogRegistration buildDialog([] {
    return platform::DialogTemplate(DBuild::IDD, "Auto Measurement Mode", CRect(0, 0, 560, 330))
        .WithStyle(WS_THICKFRAME)
        .Group("Orient")
        .Button(IDC_BUILD_MEASURE_ANCHORS, "Measure Anchor Pts.")
        .Button(IDC_BUILD_LOCATE, "Locate Instrument")
        .Button(IDC_BUILD_STOP_ORIENT, "Stop")
        .EndGroup()
        .Group("Measure")
        .Button(IDC_BUILD_SINGLE_POINT, "Single Point")
        .Button(IDC_BUILD_NEXT_PASS, "Next Pass")
        .Button(IDC_BUILD_ENTIRE_PASS, "Entire Pass")
        .Button(IDC_BUILD_MULTI_PASS, "Multi-Pass")
        .Button(IDC_BUILD_STOP, "Stop")
        .EndGroup()
        .Group("Options")
        .Check(IDC_BUILD_AUTO_INCREMENT, "Auto Increment Group")
        .Check(IDC_BUILD_HALT_FAILED, "Halt on Failed Target")
        .Check(IDC_BUILD_HALT_TOLERANCE, "Halt on Tolerance Error")
        .Check(IDC_BUILD_MARK_FAILED, "Mark Failed Targets ")
        .Check(IDC_BUILD_MEASURE_MANUALLY, "Measure Manually")
        .EndGroup()
        .Static(-1, "Group for data")
        .Edit(IDC_BUILD_GROUP)
        .Static(-1, "Tolerance")
        .Edit(IDC_BUILD_TOLERANCE)
        .DefButton(IDC_BUILD_APPLY, "Apply")
        .Button(IDC_BUILD_PRINT, "Print", WS_DISABLED)
        .Button(IDC_BUILD_APPEND_REPORT, "Append To Report")
        .Button(IDC_BUILD_EXPORT, "Export")
        .Button(IDC_BUILD_WATCH, "Watch Window");
});

const platform::MenuRegistration rowMenu(IDR_BUILD_ROW_MENU,
                                         {platform::MenuPopup("Row", {platform::MenuItem(ID_BUILD_ANCHOR_POINT, "Anchor Point"),
                                                                      platform::MenuItem(ID_BUILD_IGNORED_POINT,
                                                                                         "Ignored Point")})});
// The second popup is the coordinate systems of the group edit grid.
const platform::MenuRegistration exportMenu(
    IDR_BUILD_EXPORT_MENU,
    {platform::MenuPopup("Export", {platform::MenuItem(ID_BUILD_EXPORT_EXCEL, "Excel"),
                                    platform::MenuItem(ID_BUILD_EXPORT_ASCII, "Ascii")}),
     platform::MenuPopup("1 - Coordinate Systems", {platform::MenuItem(ID_COORDINATES_CARTESIAN, "Cartesian (X/Y/Z)"),
                                                    platform::MenuItem(ID_COORDINATES_CYLINDRIC, "Cylindric (R/T/Z)"),
                                                    platform::MenuItem(ID_COORDINATES_POLAR, "Polar (R/T/P)")})});

constexpr UINT kRunButtons[] = {IDC_BUILD_MULTI_PASS,  IDC_BUILD_NEXT_PASS,       IDC_BUILD_SINGLE_POINT,
                                IDC_BUILD_ENTIRE_PASS, IDC_BUILD_MEASURE_ANCHORS, IDC_BUILD_LOCATE};

const char* const kTitle = "Auto Measurement Mode      Working Frame:";
} // namespace

DBuild::DBuild(BuildWrapper& wrapper) : CDialog(IDD), m_wrapper(wrapper)
{
    MapCommand(IDC_BUILD_MEASURE_ANCHORS, &DBuild::OnMeasureAnchors);
    MapCommand(IDC_BUILD_LOCATE, &DBuild::OnLocateInstrument);
    MapCommand(IDC_BUILD_STOP_ORIENT, &DBuild::OnStop);
    MapCommand(IDC_BUILD_STOP, &DBuild::OnStop);
    MapCommand(IDC_BUILD_SINGLE_POINT, &DBuild::OnSinglePoint);
    MapCommand(IDC_BUILD_NEXT_PASS, &DBuild::OnNextPass);
    MapCommand(IDC_BUILD_ENTIRE_PASS, &DBuild::OnEntirePass);
    MapCommand(IDC_BUILD_MULTI_PASS, &DBuild::OnMultiPass);
    MapCommand(IDC_BUILD_APPLY, [this] { Apply(); });
    MapCommand(IDC_BUILD_APPEND_REPORT, &DBuild::OnAppendToReport);
    MapCommand(IDC_BUILD_EXPORT, &DBuild::OnExport);
    MapCommand(IDC_BUILD_WATCH, &DBuild::OnWatchWindow);
    MapCommand(ID_BUILD_ANCHOR_POINT, [this] { OnToggleStatus(kAnchor); });
    MapCommand(ID_BUILD_IGNORED_POINT, [this] { OnToggleStatus(kIgnored); });
    MapCommand(ID_BUILD_EXPORT_EXCEL, [this] { ExportFile(true); });
    MapCommand(ID_BUILD_EXPORT_ASCII, [this] { ExportFile(false); });
    MapMessage(WM_GETMINMAXINFO, &DBuild::OnGetMinMaxInfo);
}

DBuild::~DBuild() = default;

void DBuild::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_BUILD_GROUP, m_strDataGroup);
    DDX_TextDouble(dx, IDC_BUILD_TOLERANCE, m_dTolerance);
    DDV_MinMaxDouble(dx, m_dTolerance, 0.0, 1e9);
    DDX_Check(dx, IDC_BUILD_AUTO_INCREMENT, m_bAutoIncrementGroup);
    DDX_Check(dx, IDC_BUILD_HALT_FAILED, m_bHaltOnFailedTarget);
    DDX_Check(dx, IDC_BUILD_HALT_TOLERANCE, m_bHaltOnToleranceError);
    DDX_Check(dx, IDC_BUILD_MARK_FAILED, m_bMarkFailedTargets);
    DDX_Check(dx, IDC_BUILD_MEASURE_MANUALLY, m_bMeasureManually);
}

BOOL DBuild::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CTDoc& document = m_wrapper.GetDocument();
    CString title;
    title.Format("%s  %s", BKWLang.Get(kTitle).GetString(), document.m_strWorkingFrameName.GetString());
    SetWindowText(title);
    if (Collection* collection = m_wrapper.GetDataCollection())
        m_strDataGroup = collection->GetBlobs().MakeUniqueGroupName(m_strDataGroup, TRUE);
    m_wrapper.m_strDataGroup = m_strDataGroup;
    UpdateData(FALSE);
    GetDlgItem(IDC_BUILD_PRINT)->ShowWindow(SW_HIDE);
    InitGrid();
    FillGrid();
    CRect client, grid;
    GetClientRect(&client);
    m_grid->GetWindowRect(&grid);
    ScreenToClient(&grid);
    m_gridMargins = CRect(grid.left, grid.top, client.right - grid.right, client.bottom - grid.bottom);
    CRect window;
    GetWindowRect(&window);
    m_minimumSize = CSize(window.Width(), window.Height());
    PersistentWnd::RestoreWndRect("windows", "DBuild", this, 9);
    m_bReady = 1;
    return TRUE;
}

void DBuild::InitGrid()
{
    m_grid = BuildPointGrid::Make();
    m_grid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(7, 120, 553, 323), this, IDC_BUILD_GRID);
    m_grid->SetOwner(this);
    m_grid->SetStandardStyle();
    m_grid->EnableMouseWheel(true);
    m_grid->EnableUndo(false);
    m_grid->m_printHorzLines = false;
    m_grid->m_printVertLines = false;
    CGXProperties& print = m_grid->GetProperties();
    print.m_display3dButtons = true;
    print.SetMargins(72, 36, 72, 36);
    print.m_blackWhite = false;
    // Dragging rows changes the measuring order; column widths can be dragged, row heights not.
    m_grid->m_moveRows = true;
    m_grid->m_resizeRowHeights = false;
    // The point name and status stay in view while the values scroll sideways.
    m_grid->SetFrozenCols(2);
}

void DBuild::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_bReady || !m_grid)
        return;
    m_grid->MoveWindow(m_gridMargins.left, m_gridMargins.top, cx - m_gridMargins.left - m_gridMargins.right,
                       cy - m_gridMargins.top - m_gridMargins.bottom, TRUE);
}

LRESULT DBuild::OnGetMinMaxInfo(WPARAM, LPARAM info)
{
    if (auto* sizes = reinterpret_cast<MINMAXINFO*>(info); sizes && m_bReady)
        sizes->ptMinTrackSize = POINT{m_minimumSize.cx, m_minimumSize.cy};
    return 0;
}

void DBuild::EnableRunButtons(bool running)
{
    for (UINT id : kRunButtons)
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(!running);
    m_grid->SetBusy(running ? 1 : 0);
}

bool DBuild::Apply()
{
    if (!UpdateData(TRUE))
        return false;
    m_wrapper.m_bMeasureManually = m_bMeasureManually;
    bool changed = false;
    if (!StringHelper::NameCompare(m_strDataGroup, m_wrapper.m_strDataGroup)) {
        ClearPass();
        m_wrapper.m_strDataGroup = m_strDataGroup;
        SetCurrentRow(1, true);
        changed = true;
    }
    if (m_dTolerance != m_dAppliedTolerance) {
        m_dAppliedTolerance = m_dTolerance;
        changed = true;
    }
    if (changed)
        m_wrapper.RefreshGrid(true);
    RefreshRowLooks();
    return true;
}

void DBuild::StartRun(int (DBuild::*next)(int), bool anchorsOnly, int multiPass)
{
    int row = (this->*next)(std::max(GetCurrentRow() - 1, 0));
    if (row <= 0) {
        NewPass(false);
        row = (this->*next)(0);
    }
    if (row <= 0)
        return;
    SetCurrentRow(row, true);
    if (multiPass >= 0)
        m_bMultiPass = multiPass;
    m_wrapper.m_bAutoContinue = 1;
    m_wrapper.m_bAnchorMode = anchorsOnly ? 1 : 0;
    m_wrapper.m_bStop = 0;
    EnableRunButtons(true);
    MeasureCurrentRow();
}

void DBuild::OnEntirePass()
{
    StartRun(&DBuild::NextRowInPass, false, 0);
}

void DBuild::OnMultiPass()
{
    DBuildMultiPassOptions options;
    options.m_dMeasurementDelay = m_dMeasurementDelay;
    options.m_dPassDelay = m_dPassDelay;
    DlgFontCode::PreModalWithFont(&options, DBuildMultiPassOptions::IDD);
    if (options.DoModal() != IDOK)
        return;
    m_dMeasurementDelay = options.m_dMeasurementDelay;
    m_dPassDelay = options.m_dPassDelay;
    // As Entire Pass, multi-pass set once the first row is found.
    StartRun(&DBuild::NextRowInPass, false, 1);
}

void DBuild::OnMeasureAnchors()
{
    StartRun(&DBuild::NextAnchorRow, true, kMultiPassUnchanged);
}

void DBuild::OnSinglePoint()
{
    const int row = GetCurrentRow();
    if (row > 0 && (GetStatus(row) == kIgnored || GetMeasured(row)) &&
        AfxMessageBox(BKWLang.Get("Current target ignored or previously measured\n\tMeasure anyway?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_wrapper.m_bAutoContinue = 0;
    m_wrapper.m_bAnchorMode = 0;
    m_wrapper.m_bStop = 0;
    EnableRunButtons(true);
    MeasureCurrentRow();
}

void DBuild::MeasureCurrentRow()
{
    if (!Apply()) {
        EnableRunButtons(false);
        return;
    }
    const int row = GetCurrentRow();
    const BlobRef* group = m_wrapper.GetNominalGroupRef();
    if (row > 0 && group)
        m_wrapper.MeasurePoint(TargetRef(*group, TargetIndex(TargetIndexOfRow(row))));
}

void DBuild::OnStop()
{
    m_bMultiPass = 0;
    m_wrapper.m_bStop = 1;
    EnableRunButtons(false);
}

void DBuild::OnLocateInstrument()
{
    if (!m_wrapper.RelocateInstrument())
        return;
    m_bMeasureManually = 0;
    UpdateData(FALSE);
}

void DBuild::OnToggleStatus(int status)
{
    ROWCOL row = 0, col = 0;
    if (!m_grid->GetCurrentCell(row, col) || row == 0)
        return;
    SetStatus(int(row), GetStatus(int(row)) == status ? kNormal : status, false);
    SetCurrentRow(int(row), true);
}

void DBuild::ShowRowMenu(UINT, CPoint point)
{
    ROWCOL row = 0, col = 0;
    if (!m_grid->GetCurrentCell(row, col) || row == 0 || col == 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_BUILD_ROW_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    const int status = GetStatus(int(row));
    popup->CheckMenuItem(ID_BUILD_ANCHOR_POINT, MF_BYCOMMAND | (status == kAnchor ? MF_CHECKED : MF_UNCHECKED));
    popup->CheckMenuItem(ID_BUILD_IGNORED_POINT, MF_BYCOMMAND | (status == kIgnored ? MF_CHECKED : MF_UNCHECKED));
    CRect grid;
    m_grid->GetWindowRect(&grid);
    ScreenToClient(&grid);
    point.Offset(grid.left, grid.top);
    ClientToScreen(&point);
    if (const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this))
        SendMessage(WM_COMMAND, chosen, 0);
}

void DBuild::OnAppendToReport()
{
    static const char* const kStatusTexts[] = {"                  ", "        A        ", "        I         ",
                                               "       M        "};
    auto* item = new FitReportItem;
    CTDoc& document = m_wrapper.GetDocument();
    item->m_strName.Format("%s%s", BKWLang.Get(kTitle).GetString(), document.m_strWorkingFrameName.GetString());
    for (ROWCOL row = 0; row <= m_grid->GetRowCount(); ++row) {
        CString line, field;
        for (ROWCOL col = 1; col <= 17; ++col) {
            if (col == kColStatus) {
                const int status = GetStatus(int(row));
                line += row == 0 ? "  Status  " : kStatusTexts[status >= kNormal && status <= kMeasured ? status : 0];
                continue;
            }
            field.Format("%15s", m_grid->GetFormattedValue(row, col).GetString());
            line += field;
        }
        item->m_lines.Add(line);
    }
    document.m_fitReportItems.Add(item);
}

void DBuild::OnExport()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_BUILD_EXPORT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    CPoint at;
    GetCursorPos(&at);
    if (const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this))
        SendMessage(WM_COMMAND, chosen, 0);
}

void DBuild::ExportFile(bool workbook)
{
    CFileDialog dialog(FALSE, workbook ? "xls" : "txt", nullptr,
                       workbook ? OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       workbook ? "Excel Files (*.xls)|*.xls|All Files (*.*)|*.*||"
                                : "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    const CGXRange cells(0, 1, m_grid->GetRowCount(), m_grid->GetColCount());
    CString error;
    if (!(workbook ? m_grid->ExportWorkbook(path, cells, &error) : m_grid->ExportText(path, cells, &error))) {
        AfxMessageBox(error);
        return;
    }
    platform::ShellOpen(static_cast<const char*>(path));
}

void DBuild::OnWatchWindow()
{
    CTDoc& document = m_wrapper.GetDocument();
    const CollectionArray& database = document.GetDatabase();
    if (!database.IsValidInstrumentRef(m_wrapper.m_instrument)) {
        AfxMessageBox(BKWLang.Get("Invalid Instrument Specified."));
        return;
    }
    if (!database.IsValidGroupRef(m_wrapper.m_nominalGroup)) {
        AfxMessageBox(BKWLang.Get("Invalid Group Specified."));
        return;
    }
    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(m_wrapper.m_nominalGroup));
    document.AddClosestPointWatch(m_wrapper.m_instrument, groups, BKWObArray<TargetRef>(), 0.0, -1);
}

void DBuild::OnCancel()
{
    m_wrapper.OnDialogCancel();
    DestroyWindow();
}

BOOL DBuild::DestroyWindow()
{
    m_wrapper.GetDocument().PostMPResultCode(2);
    m_wrapper.SetDialog(nullptr);
    return CDialog::DestroyWindow();
}

void DBuild::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DBuild", this, 9);
    CDialog::OnDestroy();
}

void DBuild::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
