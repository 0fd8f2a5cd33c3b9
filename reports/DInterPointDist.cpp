/*
 * Shows a square table of the distances, or of the X, Y or Z differences, between the picked
 * points, measured in the working frame. Fill builds the whole grid from the document's point
 * picks and runs again whenever another component is chosen. Printing and the Excel export first
 * refill the grid with extra caption rows, then work from the grid itself. The print handlers
 * further down hand the page work to the grid.
 */
#include "reports/DInterPointDist.h"

#include "controls/grid/GridPrintPage.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <vector>

namespace
{
// The radio buttons must keep this order, with WS_GROUP on the first alone: DDX_Radio turns the
// position in the group into m_component, 0 for Mag up to 3 for Z, and both the labels and Fill
// count on those numbers.
const platform::DialogRegistration interPointDistDialog([] {
    return platform::DialogTemplate(DInterPointDist::IDD, "Inter-Point Distance", CRect(0, 0, 386, 214))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .DefButton(IDOK, "Done", 0, CRect(114, 6, 164, 20))
        .Button(IDC_IPD_PRINT, "Print", 0, CRect(7, 7, 57, 21))
        .Button(IDC_IPD_EXCEL, "Excel", 0, CRect(60, 7, 110, 21))
        .Custom(IDC_IPD_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(9, 43, 375, 213))
        .Static(-1, "Precision:", 0, CRect(8, 28, 43, 36))
        .Edit(IDC_IPD_PRECISION, 0, CRect(43, 25, 83, 39))
        .Radio(IDC_IPD_MAGNITUDE, "Mag", WS_GROUP, CRect(179, 2, 209, 12))
        .Radio(IDC_IPD_X, "X", 0, CRect(179, 12, 200, 22))
        .Radio(IDC_IPD_Y, "Y", 0, CRect(179, 22, 200, 32))
        .Radio(IDC_IPD_Z, "Z", 0, CRect(179, 32, 200, 42))
        .Static(IDC_IPD_FRAME, "Static", 0, CRect(249, 30, 374, 38));
});

constexpr const char* kComponentLabels[] = {"Magnitude", "X", "Y", "Z"};
} // namespace

DInterPointDist::DInterPointDist(CWnd* parent)
    : CGXPrintSupportDialog(IDD, parent), m_componentLabel(BKWLang.Get("Magnitude"))
{
    MapCommand(IDC_IPD_PRINT, &DInterPointDist::OnPrintGrid);
    MapCommand(IDC_IPD_EXCEL, &DInterPointDist::OnExcel);
}

BOOL DInterPointDist::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The grid must be attached to its dialog control before it is set up, and the standard style
    // has to be in place before Fill writes the cells.
    m_grid.SubclassDlgItem(IDC_IPD_GRID, this);
    m_grid.Initialize();
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    m_grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    const CString face =
        BKWLang.GetFontName() == CString("Lucida Sans Unicode") ? BKWLang.GetFontName() : CString("Arial");
    m_grid.StandardStyle()
        .SetControl(CGXStyle::ControlStatic)
        .SetFaceName(face)
        .SetReadOnly(true)
        .SetHorizontalAlignment(CGXStyle::AlignRight);
    // Column widths and row heights may be dragged; rows stay where they are.
    m_grid.m_resizeColWidths = true;
    m_grid.m_resizeRowHeights = true;
    m_grid.m_moveRows = false;

    CGridProperties& print = m_grid.GetProperties();
    print.SetMargins(36, 72, 36, 72);
    print.SetDisplayHorzLines(true);
    print.SetDisplayVertLines(true);
    print.m_display3dButtons = true;
    print.m_blackWhite = false;
    CGridProperties::PrintBlock& footer = print.GetFooter();
    footer.Empty();
    footer.SetText(1, 1, "Inter Point Distance    $D");

    // Formed before UpdateData(FALSE), which copies the text into the static control.
    if (m_pDoc)
        m_frameText.Format("%s %s", BKWLang.Get("WCF =").GetString(), m_pDoc->m_strWorkingFrameName.GetString());
    UpdateData(FALSE);
    Fill(false);
    return TRUE;
}

void DInterPointDist::DoDataExchange(CDataExchange* dx)
{
    CGXPrintSupportDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_IPD_PRECISION, m_precision);
    // Has to follow the DDX call for the same edit field directly, since a failed check returns
    // the focus to the control exchanged last.
    DDV_MinMaxInt(dx, m_precision, 0, 12);
    DDX_Radio(dx, IDC_IPD_MAGNITUDE, m_component);
    DDX_Text(dx, IDC_IPD_FRAME, m_frameText);
}

BOOL DInterPointDist::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The range test needs the four radio identifiers to be consecutive, from Mag to Z. The base
    // class handles the click first, then the table is rebuilt.
    if (id >= IDC_IPD_MAGNITUDE && id <= IDC_IPD_Z) {
        CGXPrintSupportDialog::OnCommand(wParam, lParam);
        OnComponent();
        return TRUE;
    }
    return CGXPrintSupportDialog::OnCommand(wParam, lParam);
}

void DInterPointDist::OnComponent()
{
    // Reads the precision along with the chosen component. A precision outside 0 to 12 fails the
    // check, and the grid keeps its former contents.
    if (!UpdateData(TRUE))
        return;
    // DDX_Radio yields -1 when no button is checked; such a value falls back to the "Magnitude"
    // label.
    m_componentLabel = BKWLang.Get(kComponentLabels[m_component >= 0 && m_component < 4 ? m_component : 0]);
    Fill(false);
}

// Rebuilds the grid from scratch. Row 0 and column 0 hold the names, so point k of the list sits
// in row and column k + 1. With exportRows, a corner title and two closing rows are added, which
// the next plain Fill drops again.
void DInterPointDist::Fill(bool exportRows)
{
    if (!m_pDoc || !m_grid.GetSafeHwnd())
        return;
    m_grid.SetAllReadOnly(false);
    const CollectionArray& job = m_pDoc->GetDatabase();
    std::vector<TargetRef> points;
    const BKWObArray<TargetRef>& picked = m_pDoc->m_pSelection->pointPicks;
    // Picks that no longer designate a target are left out here, which is why the position lookup
    // further down can use GetTarget without a null test.
    for (unsigned long i = 0; i < picked.GetSize(); ++i)
        if (job.GetTarget(*picked.GetAt(i)))
            points.push_back(*picked.GetAt(i));
    const ROWCOL n = ROWCOL(points.size());
    // Going through zero rows discards the old contents, including rows appended for an export,
    // before the new size is set.
    m_grid.SetRowCount(0);
    m_grid.SetRowCount(n);
    m_grid.SetColCount(n);
    m_grid.SetCellText(0, 0, "");
    for (ROWCOL c = 0; c <= n; ++c)
        m_grid.SetColWidth(c, 100);

    // Yellow guide stripes every fourth row and column from the fifth, left of and above the diagonal.
    if (n > 8)
        for (ROWCOL d = 5; d < n; d += 4)
            for (ROWCOL i = 1; i < d; ++i) {
                // With 10 points, d takes 5 and 9: for 5, row 5 is coloured in columns 1 to 4 and
                // column 5 in rows 1 to 4.
                m_grid.SetCellBackgroundColor(d, i, kStripe);
                m_grid.SetCellBackgroundColor(i, d, kStripe);
            }
    // Each position is converted once here, before the loop over the pairs uses it repeatedly.
    std::vector<Vector> working(points.size());
    for (ROWCOL k = 0; k < n; ++k) {
        CString name;
        m_pDoc->FormatTargetName(points[k], name);
        m_grid.SetCellText(0, k + 1, name);
        m_grid.SetCellText(k + 1, 0, name);
        m_grid.SetCellBold(0, k + 1);
        m_grid.SetCellBold(k + 1, 0);
        m_grid.SetCellBackgroundColor(k + 1, k + 1, kDiagonal);
        m_pDoc->ToWorking(*job.GetTarget(points[k])->GetPosition(), working[k]);
    }
    // Visits each pair once, with j behind i, and fills both mirrored cells; the diagonal gets no
    // value.
    for (ROWCOL i = 0; i < n; ++i)
        for (ROWCOL j = i + 1; j < n; ++j) {
            const Vector d = working[j] - working[i];
            // A length has no direction, so both cells get the same number.
            if (m_component == 0) {
                m_grid.SetCellDouble(j + 1, i + 1, d.Length(), m_precision);
                m_grid.SetCellDouble(i + 1, j + 1, d.Length(), m_precision);
                continue;
            }
            const double value = m_component == 1 ? d.x : m_component == 2 ? d.y : d.z;
            // A cell holds its row's point minus its column's point. With x = 2 for the first
            // point and x = 5 for the second, row 2, column 1 shows 3 and row 1, column 2 shows
            // -3.
            m_grid.SetCellDouble(j + 1, i + 1, value, m_precision);
            m_grid.SetCellDouble(i + 1, j + 1, -value, m_precision);
        }
    if (exportRows) {
        m_grid.SetCellText(0, 0, BKWLang.Get("Distances"));
        CString line;
        line.Format("%s %s %s", m_componentLabel.GetString(), BKWLang.Get("Deviations in").GetString(),
                    m_pDoc->m_strWorkingFrameName.GetString());
        const ROWCOL last = m_grid.GetColCount();
        // An empty row separates the distances from the caption, which names the component and the
        // working frame.
        m_grid.SetCoveredCellText(m_grid.AppendRows(1), 2, last, "");
        const ROWCOL row = m_grid.AppendRows(1);
        m_grid.SetCoveredCellText(row, 2, last, line);
        m_grid.CenterCell(row, 2);
    }
    // Read-only was lifted at the start for the writing and is put back once all cells are filled.
    m_grid.SetAllReadOnly(true);
    m_grid.Invalidate();
}

void DInterPointDist::OnPrintGrid()
{
    // The caption rows exist just for the printout; the second Fill takes them out again.
    Fill(true);
    OnFilePrint();
    Fill(false);
}

void DInterPointDist::OnExcel()
{
    Fill(true);
    // The grid's workbooks are .xlsx files.
    CFileDialog dialog(FALSE, ".xlsx", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "Excel Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CString error;
    // Starts at row and column 0 to include the point names, and is measured after Fill(true) so
    // that the caption rows are covered.
    const CGXRange all(0, 0, m_grid.GetRowCount(), m_grid.GetColCount());
    if (!m_grid.ExportWorkbook(dialog.GetPathName(), all, &error))
        AfxMessageBox(error, MB_OK | MB_ICONERROR);
    Fill(false);
}

void DInterPointDist::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has attached the grid. A client area of 600 by
    // 400 gives a grid of 570 by 320 at (10, 70), leaving 20 pixels on the right and 10 below.
    if (m_grid.GetSafeHwnd()) {
        m_grid.MoveWindow(10, 70, cx - 30, cy - 80);
        m_grid.UpdateWindow();
    }
}

void DInterPointDist::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnPrint(dc, info);
}

void DInterPointDist::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { PrepareGridPrintPage(m_grid, dc, info); }

BOOL DInterPointDist::OnPreparePrinting(CPrintInfo* info)
{
    // The page count is left open at this point. Both settings must be made before
    // DoPreparePrinting, which works from this info; clearing kNoSelection keeps the dialog's
    // choice of printing a selection available.
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

void DInterPointDist::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnBeginPrinting(dc, info);
}

void DInterPointDist::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
}
