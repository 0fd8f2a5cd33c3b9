/*
 * Shows the vectors of a group in a read-only grid that can be sorted, printed and exported.
 * RunVectorGroupReport hands the owner and heading labels to the dialog before running it, since
 * OnInitDialog already fills the grid. From then on a change of display mode goes through Rebuild,
 * which empties the grid and calls Fill. Fill fetches the group through m_pOwner each time, so the
 * owner must outlive the dialog. The printing overrides pass the work on to the grid.
 */
#include "reports/DVCReport.h"

#include "controls/grid/GridPrintPage.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "objects/DVCDiag.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/VectorGroupReport.h"

#include <cmath>

namespace
{
const platform::DialogRegistration vectorGroupReportDialog([] {
    return platform::DialogTemplate(DVCReport::IDD, "Vector Container Report", CRect(0, 0, 424, 222))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .DefButton(IDOK, "Done", 0, CRect(228, 1, 278, 15))
        .Custom(IDC_VCR_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(6, 22, 419, 217))
        .Button(IDC_VCR_PRINT, "Print", 0, CRect(121, 2, 171, 16))
        .Button(IDC_VCR_EXCEL, "Excel Export", 0, CRect(175, 2, 225, 16))
        .Radio(IDC_VCR_SHOW_DELTA, "Show Delta and Magnitude", WS_GROUP, CRect(11, 0, 115, 10))
        .Radio(IDC_VCR_SHOW_IJK, "Show i, j, k, and Magnitude", 0, CRect(11, 10, 115, 20));
});

// Equal to kMarkColumn: the narrow last column holds the sign mark and colour beside the magnitude
// in column 11, and both share one heading.
constexpr ROWCOL kLastColumn = 12;
constexpr const char* kPlacementKey = "VCReport";
constexpr int kPlacementKind = 15;

// "<label>  (<unit>)" over the columns of one column group; the covered cells are emptied first.
void ColumnGroupHeading(CGridControl& grid, ROWCOL first, ROWCOL last, const CString& label, const CString& unit)
{
    for (ROWCOL c = first; c <= last; ++c)
        grid.SetCellText(0, c, "");
    CString heading;
    heading.Format("%s  %s", label.GetString(), unit.GetString());
    grid.SetCoveredCellText(0, first, last, heading);
}
} // namespace

// Returns -1 when there is no group or the font step fails, otherwise the result of the modal
// dialog.
int RunVectorGroupReport(DVCDiag& owner)
{
    VectorContainer* group = owner.GetVectorGroup();
    if (!group)
        return -1;
    DVCReport report;
    report.m_pOwner = &owner;
    report.m_beginLabel = group->m_beginLabel;
    report.m_endLabel = group->m_endLabel;
    report.m_deltaLabel = group->m_deltaLabel;
    if (!DlgFontCode::PreModalWithFont(&report, DVCReport::IDD))
        return -1;
    return int(report.DoModal());
}

DVCReport::DVCReport(CWnd* parent) : CGXPrintSupportDialog(IDD, parent)
{
    MapCommand(IDC_VCR_PRINT, &DVCReport::OnPrintGrid);
    MapCommand(IDC_VCR_EXCEL, &DVCReport::OnExcel);
}

// Null without an owner or when the owner has no group, so callers must test the result.
VectorContainer* DVCReport::GetVectorGroup() const
{
    return m_pOwner ? m_pOwner->GetVectorGroup() : nullptr;
}

BOOL DVCReport::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);

    // Until this call the grid has no window. Rebuild and OnSize test for that, because size
    // messages can arrive before the dialog is initialised.
    m_grid.SubclassDlgItem(IDC_VCR_GRID, this);
    m_grid.Initialize();
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.SetRowCount(1);
    m_grid.SetColCount(kLastColumn);
    m_grid.SetColWidth(kMarkColumn, 15);
    // A zero width hides the row header column; the export leaves it out as well.
    m_grid.SetColWidth(0, 0);
    m_grid.SetFrozenRows(1);
    m_grid.SetFrozenCols(1);
    m_grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    const CString face =
        BKWLang.GetFontName() == CString("Lucida Sans Unicode") ? BKWLang.GetFontName() : CString("Arial");
    // A double click sorts the vector rows by its column; the heading rows stay.
    m_grid.m_bSortOnDblClk = TRUE;
    m_grid.m_nFirstSortRow = kFirstVectorRow;
    m_grid.StandardStyle()
        .SetControl(CGXStyle::ControlStatic)
        .SetFaceName(face)
        .SetReadOnly(true)
        .SetHorizontalAlignment(CGXStyle::AlignRight);
    m_grid.m_resizeColWidths = true;
    m_grid.m_resizeRowHeights = true;
    m_grid.m_moveRows = false;

    CGridProperties& print = m_grid.GetProperties();
    print.SetMargins(36, 72, 36, 72);
    print.SetDisplayHorzLines(false);
    print.SetDisplayVertLines(false);
    print.m_display3dButtons = true;
    print.m_blackWhite = false;

    UpdateData(FALSE);
    Rebuild();
    // Without the print right the report can still be viewed, but neither printed nor exported.
    if (!HasRight(SecurityRight::PrintJobs)) {
        GetDlgItem(IDC_VCR_PRINT)->EnableWindow(FALSE);
        GetDlgItem(IDC_VCR_EXCEL)->EnableWindow(FALSE);
    }
    return TRUE;
}

void DVCReport::DoDataExchange(CDataExchange* dx)
{
    CGXPrintSupportDialog::DoDataExchange(dx);
    // Both buttons form one radio group, so the index matches DisplayMode: 0 for the delta, 1 for
    // the cosines.
    DDX_Radio(dx, IDC_VCR_SHOW_DELTA, m_displayMode);
}

BOOL DVCReport::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The base class handles the click first, then UpdateData brings the new choice into
    // m_displayMode, which Fill reads. If the exchange fails, the old contents stay.
    if (id == IDC_VCR_SHOW_DELTA || id == IDC_VCR_SHOW_IJK) {
        CGXPrintSupportDialog::OnCommand(wParam, lParam);
        if (UpdateData(TRUE))
            Rebuild();
        return TRUE;
    }
    return CGXPrintSupportDialog::OnCommand(wParam, lParam);
}

void DVCReport::Rebuild()
{
    if (!m_grid.GetSafeHwnd())
        return;
    // The cells are unlocked just for the refill and locked again below.
    m_grid.SetAllReadOnly(false);
    // All rows must go before Fill runs: it appends its headings and then writes vectors from the
    // fixed row kFirstVectorRow, which would be wrong with old rows still present.
    m_grid.SetRowCount(0);
    Fill();
    m_grid.SetAllReadOnly(true);
    m_grid.Invalidate();
}

void DVCReport::Fill()
{
    VectorContainer* group = GetVectorGroup();
    if (!group)
        return;
    // A group without a document of its own takes units, decimals and working frame from the
    // current document.
    CTDoc* document = group->GetDoc() ? group->GetDoc() : GetCurrentDoc();
    if (!document || !m_grid.GetSafeHwnd())
        return;
    const CString unit = document->GetUnitsLabel();
    const int places = document->m_nDecimalPlaces;

    m_grid.SetCellText(0, 1, BKWLang.Get("Vector"));
    ColumnGroupHeading(m_grid, 2, 4, m_beginLabel, unit);
    ColumnGroupHeading(m_grid, 5, 7, m_endLabel, unit);
    ColumnGroupHeading(m_grid, 8, kLastColumn, m_deltaLabel, unit);

    const ROWCOL headings = m_grid.AppendRows(1);
    const bool cosines = m_displayMode == cosinesAndMagnitude;
    const char* const deltaNames[3] = {cosines ? "i" : "X", cosines ? "j" : "Y", cosines ? "k" : "Z"};
    m_grid.SetCellText(headings, 1, BKWLang.Get("Name"));
    // For c = 1 this writes "Y" in columns 3 and 6, and "Y" or "j" in column 9.
    for (ROWCOL c = 0; c < 3; ++c) {
        m_grid.SetCellText(headings, 2 + c, BKWLang.Get(CString(char('X' + c))));
        m_grid.SetCellText(headings, 5 + c, BKWLang.Get(CString(char('X' + c))));
        m_grid.SetCellText(headings, 8 + c, BKWLang.Get(deltaNames[c]));
    }
    m_grid.SetCoveredCellText(headings, 11, kLastColumn, BKWLang.Get("Mag."));

    const ROWCOL title = m_grid.AppendRows(1);
    CString titleText;
    titleText.Format("%s  %s %s)", group->GetName().GetString(), BKWLang.Get("(WCF =").GetString(),
                     document->m_strWorkingFrameName.GetString());
    // The title covers columns 2 to 11, so the formatting below is applied to column 2, the first
    // of the covered range.
    m_grid.SetCoveredCellText(title, 2, 11, titleText);
    m_grid.SetCellFontSize(title, 2, 14);
    m_grid.SetCellBold(title, 2);
    m_grid.CenterCell(title, 2);
    m_grid.SetCellItalic(title, 2);
    // A COLORREF holds blue in its high byte, so this is blue, not red.
    m_grid.SetCellTextColor(title, 2, 0xFF0000);

    const VectorContainerGVectorArray& vectors = group->GetVectors();
    const int count = vectors.GetCount();
    // Headings and title take rows 1 and 2. These two rows are a blank spacer, row 3, and the
    // first vector row, 4. Further vectors need count - 1 more: five vectors fill rows 4 to 8.
    m_grid.AppendRows(2);
    if (count > 1)
        m_grid.AppendRows(ROWCOL(count - 1));

    const ColorOb& scale = group->GetColorScale();
    const double upper = scale.GetOptions().m_dHighTolerance;
    const double lower = scale.GetOptions().m_dLowTolerance;
    BKWProgress progress(BKWLang.Get("Generating Vector Report"));
    ROWCOL row = kFirstVectorRow;
    for (int i = 0; i < count; ++i) {
        const GVector* vector = vectors.GetAt(i);
        const double signedLength = vector->GetSignedLength();
        // Values exactly on a limit count as within tolerance: with limits -0.5 and 0.5, 0.5 is
        // skipped and 0.51 is listed. A skipped vector does not advance row, so the listed ones
        // stay together and the spare rows remain blank at the end.
        if (group->m_bOutOfToleranceOnly && signedLength >= lower && signedLength <= upper)
            continue;
        Vector base, delta;
        // The base is converted as a position and the vector as a direction, which an origin shift
        // must not alter. The end point is then the sum of both in the working frame.
        document->ToWorking(vector->m_base, base);
        document->ToWorkingRot(vector->m_vector, delta);
        const Vector end = base + delta;
        const double length = delta.Length();
        Vector shown = delta;
        // A delta of (3, 4, 0) has length 5 and is shown as (0.6, 0.8, 0). A zero vector has no
        // direction, so its zeros are shown undivided.
        if (cosines && length > 0.0)
            shown = delta * (1.0 / length);
        m_grid.SetCellText(row, 1, vector->m_name);
        const double values[9] = {base.x, base.y, base.z, end.x, end.y, end.z, shown.x, shown.y, shown.z};
        for (ROWCOL c = 0; c < 9; ++c)
            m_grid.SetCellDouble(row, 2 + c, values[c], places);
        // The sign comes from m_direction: a length of 5 appears as -5 when it is not set. The
        // limits and colours use the vector's own signed length instead.
        m_grid.SetCellDouble(row, 11, vector->m_direction ? length : -length, places);
        if (scale.IsColorizing()) {
            // The scale's components are taken as 0 to 1 and cut to whole numbers, so 0.5 becomes
            // 127.
            const Vector color = scale.GetColor(signedLength);
            m_grid.SetCellBackgroundColor(row, kMarkColumn,
                                          RGB(int(color.x * 255.0), int(color.y * 255.0), int(color.z * 255.0)));
        }
        if (signedLength > upper)
            m_grid.SetCellText(row, kMarkColumn, "+");
        else if (signedLength < lower)
            m_grid.SetCellText(row, kMarkColumn, "-");
        ++row;
        progress.Update(i + 1, count);
    }
}

void DVCReport::OnPrintGrid()
{
    OnFilePrint();
}

void DVCReport::OnExcel()
{
    // The grid's workbooks are .xlsx files.
    CFileDialog dialog(FALSE, ".xlsx", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "Excel Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CString error;
    // Row 0 is included so that the column group headings reach the workbook.
    const CGXRange all(0, 1, m_grid.GetRowCount(), m_grid.GetColCount());
    if (!m_grid.ExportWorkbook(dialog.GetPathName(), all, &error))
        AfxMessageBox(error, MB_OK | MB_ICONERROR);
}

void DVCReport::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    if (m_grid.GetSafeHwnd()) {
        // Keeps 10 units free at the left, right and bottom and 40 at the top for the buttons: a
        // client area of 400 by 300 gives a grid of 380 by 250.
        m_grid.MoveWindow(10, 40, cx - 20, cy - 50);
        m_grid.UpdateWindow();
    }
}

void DVCReport::OnShowWindow(BOOL show, UINT status)
{
    CGXPrintSupportDialog::OnShowWindow(show, status);
    // The placement is restored on the first showing only; doing it again would undo a move made
    // since.
    if (show && !m_placed) {
        m_placed = true;
        PersistentWnd::RestoreWndRect("windows", kPlacementKey, this, kPlacementKind);
    }
}

void DVCReport::OnDestroy()
{
    // The rectangle must be saved while the window still exists, hence before the base call.
    PersistentWnd::SaveWndRect("windows", kPlacementKey, this, kPlacementKind);
    CGXPrintSupportDialog::OnDestroy();
}

void DVCReport::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnPrint(dc, info);
}

void DVCReport::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { PrepareGridPrintPage(m_grid, dc, info); }

BOOL DVCReport::OnPreparePrinting(CPrintInfo* info)
{
    // The page count is left open here, and clearing the flag offers printing of a selection. Both
    // must be set before DoPreparePrinting, which works from this info.
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

void DVCReport::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnBeginPrinting(dc, info);
}

void DVCReport::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
}
