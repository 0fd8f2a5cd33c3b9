/*
 * Edits a report table in a grid where each cell is empty or holds a text, a reference to a step's
 * argument, or a graphics file. A right click stores the cell and sends the chosen menu command;
 * its handler changes m_table and then calls RefreshGrid, which redraws everything from the table.
 * The grid is therefore only a view and is read-only. Cell changes reach m_table at once, while
 * the column ratios are worked out in OnOK.
 */
#include "plans/editor/DMPReportTable.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/DRefBrowse.h"
#include "plans/editor/ListElementReference.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

namespace
{

const platform::DialogRegistration reportTableDialog([] {
    return platform::DialogTemplate(IDD_MP_REPORT_TABLE, "Define Report Table", CRect(0, 0, 420, 280))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel")
        .Static(-1, "Caption:")
        .Edit(int(IDC_REPORT_TABLE_CAPTION))
        .Check(int(IDC_REPORT_TABLE_USE_RATIOS), "Use Column Width Ratios in Table")
        .Static(-1, "Rows:")
        .Static(int(IDC_REPORT_TABLE_ROWS), "1")
        .Spin(int(IDC_REPORT_TABLE_ROWS_SPIN), 0)
        .Static(-1, "Columns:")
        .Static(int(IDC_REPORT_TABLE_COLUMNS), "2")
        .Spin(int(IDC_REPORT_TABLE_COLUMNS_SPIN), 0)
        .Static(-1, "Right Click a cell to edit vales")
        .Custom(int(IDC_REPORT_TABLE_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 70, 413, 250));
});

// Grey marks a cell without an entry in the table, white one that has an entry, even if its text
// is empty.
constexpr COLORREF undefinedCell = RGB(240, 240, 240);
constexpr COLORREF definedCell = RGB(255, 255, 255);

// What a defined cell shows.
CString CellText(const MPTableEntry& entry)
{
    CString text;
    // The reference flag is tested first, then the graphic flag, and text is what remains. A
    // reference to argument 1 of step 3 shows as "Ref {S3 A1}", with the first word translated.
    if (entry.m_referenceFlag)
        text.Format("%s {S%d A%d}", BKWLang.Get("Ref").GetString(), int(entry.m_referenceStep),
                    int(entry.m_referenceArgument));
    else if (entry.m_graphic)
        text.Format("[%s]", entry.m_graphicName.GetString());
    else
        text = entry.m_text;
    return text;
}

} // namespace

DMPReportTable::DMPReportTable(MPWrapper* plan, CWnd* parent) : GridDialog(IDD_MP_REPORT_TABLE, parent), m_plan(plan)
{
    m_acceptedTypes.Copy(ValueReferenceTypes());
    MapCommand(ID_REPORT_TABLE_ADD_TEXT, &DMPReportTable::OnAddText);
    MapCommand(ID_REPORT_TABLE_ADD_REFERENCE, &DMPReportTable::OnAddReference);
    MapCommand(ID_REPORT_TABLE_ADD_GRAPHICS, &DMPReportTable::OnAddGraphicsFile);
    MapCommand(ID_REPORT_TABLE_CLEAR, &DMPReportTable::OnClear);
    MapNotify(UDN_DELTAPOS, IDC_REPORT_TABLE_COLUMNS_SPIN, &DMPReportTable::OnColumnsSpin);
    MapNotify(UDN_DELTAPOS, IDC_REPORT_TABLE_ROWS_SPIN, &DMPReportTable::OnRowsSpin);
    // The caption is stored in the table as soon as its edit loses the focus, because RefreshGrid
    // refills the edit from m_table.m_title.
    MapControl(EN_KILLFOCUS, IDC_REPORT_TABLE_CAPTION, [this] { TakeCaption(); });
    MapControl(BN_CLICKED, IDC_REPORT_TABLE_USE_RATIOS, [this] { TakeCaption(); });
}

void DMPReportTable::DoDataExchange(CDataExchange* dx)
{
    GridDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_REPORT_TABLE_CAPTION), m_caption);
    DDX_Text(dx, int(IDC_REPORT_TABLE_COLUMNS), m_columnText);
    DDX_Text(dx, int(IDC_REPORT_TABLE_ROWS), m_rowText);
    DDX_Check(dx, int(IDC_REPORT_TABLE_USE_RATIOS), m_useRatios);
}

BOOL DMPReportTable::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_grid.SubclassDlgItem(IDC_REPORT_TABLE_GRID, this);
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    m_grid.SetRowCount(ROWCOL(m_rowCount));
    m_grid.SetColCount(ROWCOL(m_columnCount));
    m_grid.EnableSelection(false);
    // Cells cannot be typed into; their content changes through the right-click menu.
    m_grid.SetAllReadOnly(true);
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_grid.StandardStyle().SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    // Row 0 and column 0 are the grid's headers: the column is hidden and the row is kept as a
    // thin strip.
    m_grid.SetColWidth(0, 0);
    m_grid.SetRowHeight(0, 5);
    // The table has no separate flag for ratios: a non-empty width list means they are in use.
    m_useRatios = m_table.m_columnWidths.GetSize() > 0;
    m_rowCount = std::max(m_rowCount, m_table.GetMaxRow() + 1);
    m_grid.SetRowCount(ROWCOL(m_rowCount));
    // The list counts from 0 and the grid's columns from 1. Each ratio is drawn at four times its
    // value, so 25 becomes a width of 100.
    for (INT_PTR i = 0; i < m_table.m_columnWidths.GetSize() && ROWCOL(i + 1) <= m_grid.GetColCount(); ++i)
        m_grid.SetColWidth(ROWCOL(i + 1), 4 * int(m_table.m_columnWidths[i]));
    m_caption = m_table.m_title;
    // The members must reach the controls before RefreshGrid, which starts by reading the controls
    // back and would otherwise take m_useRatios from an unset check box.
    UpdateData(FALSE);
    RefreshGrid();
    return TRUE;
}

// Rebuilds the whole grid from m_table. It reads the controls first so that the state of the check
// box survives the UpdateData(FALSE) further down.
void DMPReportTable::RefreshGrid()
{
    UpdateData(TRUE);
    m_caption = m_table.m_title;
    m_grid.SetRowCount(0);
    // The counts can exceed what the entries need but never fall below it. With an entry in row
    // index 4, at least 5 rows remain, so stepping down from 5 gives 4 and then 5 again here.
    m_rowCount = std::max(m_rowCount, m_table.GetMaxRow() + 1);
    m_columnCount = std::max(m_columnCount, m_table.GetMaxColumn() + 1);
    m_grid.SetRowCount(ROWCOL(m_rowCount));
    m_grid.SetColCount(ROWCOL(m_columnCount));
    for (ROWCOL row = 1; row <= ROWCOL(m_rowCount); ++row)
        for (ROWCOL col = 1; col <= ROWCOL(m_columnCount); ++col) {
            // Blanking each cell first makes removed entries disappear, as the loop over the
            // entries below touches only defined cells.
            m_grid.SetCellText(row, col, CString());
            m_grid.SetCellBackgroundColor(row, col, undefinedCell);
        }
    m_rowText.Format("%d", m_rowCount);
    m_columnText.Format("%d", m_columnCount);
    UpdateData(FALSE);
    for (unsigned long i = 0; i < m_table.m_entries.GetSize(); ++i) {
        const MPTableEntry& entry = m_table.m_entries[i];
        if (entry.m_row < 0 || entry.m_column < 0)
            continue;
        // Entries count rows and columns from 0, while the grid's index 0 is a header, hence the +
        // 1.
        m_grid.SetCellText(ROWCOL(entry.m_row + 1), ROWCOL(entry.m_column + 1), CellText(entry));
        m_grid.SetCellBackgroundColor(ROWCOL(entry.m_row + 1), ROWCOL(entry.m_column + 1), definedCell);
    }
}

void DMPReportTable::TakeCaption()
{
    UpdateData(TRUE);
    m_table.m_title = m_caption;
}

void DMPReportTable::OnColumnsSpin(NMHDR* header, LRESULT* result)
{
    // The delta is subtracted, so a step of -1 takes 2 columns to 3. The count is kept in
    // m_columnCount, not in the spin control, and does not go below 1.
    m_columnCount = std::max(1, m_columnCount - reinterpret_cast<NMUPDOWN*>(header)->iDelta);
    RefreshGrid();
    *result = 0;
}

void DMPReportTable::OnRowsSpin(NMHDR* header, LRESULT* result)
{
    m_rowCount = std::max(1, m_rowCount - reinterpret_cast<NMUPDOWN*>(header)->iDelta);
    RefreshGrid();
    *result = 0;
}

void DMPReportTable::OnGridRButtonClicked(ROWCOL row, ROWCOL col, int x, int y)
{
    // The handlers take no cell argument; they find the cell through these two members, which must
    // be set before the command is sent.
    m_clickedRow = row;
    m_clickedColumn = col;
    CMenu menu;
    if (!menu.LoadMenu(IDR_MP_EDITOR_STEP_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(2);
    BKWLang.TranslateMenu(popup);
    CPoint point(x, y);
    m_grid.ClientToScreen(&point);
    // TPM_RETURNCMD hands the choice back instead of sending it, and 0 means the menu was
    // dismissed. SendMessage then runs the handler before this method returns.
    if (const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                                  point.x, point.y, this))
        SendMessage(WM_COMMAND, chosen);
}

// Gives the entry of the clicked cell, adding one if the cell has none. The pointer refers to an
// element of m_table.m_entries, so do not keep it after entries are added or removed.
MPTableEntry* DMPReportTable::ClickedEntry()
{
    // The header row and column address no cell.
    if (m_clickedRow < 1 || m_clickedColumn < 1)
        return nullptr;
    return &m_table.m_entries[m_table.FindOrAddEntry(int(m_clickedRow) - 1, int(m_clickedColumn) - 1)];
}

void DMPReportTable::OnAddText()
{
    MPTableEntry* entry = ClickedEntry();
    if (!entry)
        return;
    CString text = entry->m_text;
    if (AskUser(BKWLang.Get("Enter text"), text)) {
        entry->m_text = text;
        // An entry has one kind at a time, so each handler that sets a kind also resets the flags
        // of the others.
        entry->m_graphic = false;
        entry->m_referenceFlag = 0;
    }
    RefreshGrid();
}

void DMPReportTable::OnAddReference()
{
    MPTableEntry* entry = ClickedEntry();
    if (!entry)
        return;
    DRefBrowse browser(m_plan);
    // A cell that already holds a reference opens the browser with that step and argument
    // selected.
    if (entry->m_referenceFlag) {
        browser.m_hasSelection = true;
        browser.m_selectedStep = int(entry->m_referenceStep);
        browser.m_selectedArgument = int(entry->m_referenceArgument);
    }
    browser.m_acceptedTypes.Copy(m_acceptedTypes);
    DlgFontCode::PreModalWithFont(&browser, DRefBrowse::IDD);
    if (m_plan && browser.DoModal() == IDOK && browser.m_resultArgument >= 0) {
        entry->m_referenceFlag = 1;
        entry->m_referenceStep = browser.m_resultStep;
        entry->m_referenceArgument = browser.m_resultArgument;
        entry->m_graphic = false;
    } else {
        m_table.RemoveEntry(m_table.FindOrAddEntry(int(entry->m_row), int(entry->m_column)));
    }
    RefreshGrid();
}

void DMPReportTable::OnAddGraphicsFile()
{
    // The cell is checked before the file dialog, and ClickedEntry is called only after it.
    // Cancelling thus adds no entry, and the pointer needs no null test.
    if (m_clickedRow < 1 || m_clickedColumn < 1)
        return;
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                       "Graphics File (*.jpg;*.bmp)|*.jpg;*.bmp|All Files (*.*)|*.*||", this);
    const CString title = BKWLang.Get("Insert Graphics File");
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    MPTableEntry* entry = ClickedEntry();
    entry->m_graphic = true;
    entry->m_graphicPath = dialog.GetPathName();
    entry->m_graphicName = dialog.GetFileName();
    entry->m_referenceFlag = 0;
    RefreshGrid();
}

void DMPReportTable::OnClear()
{
    // The row and column are read from the entry before it is removed; the pointer must not be
    // used afterwards.
    if (MPTableEntry* entry = ClickedEntry())
        m_table.RemoveEntry(m_table.FindOrAddEntry(int(entry->m_row), int(entry->m_column)));
    RefreshGrid();
}

void DMPReportTable::OnOK()
{
    // This also reads the check box, so m_useRatios is current for the test below.
    TakeCaption();
    CWordArray ratios;
    if (m_useRatios) {
        long total = 0;
        for (ROWCOL col = 1; col <= ROWCOL(m_columnCount); ++col)
            total += m_grid.GetColWidth(col);
        // Each width becomes a whole percentage of the total: 100, 100 and 200 give 25, 25 and 50.
        // Fractions are dropped, so three equal columns give 33 each and a sum of 99. A total of 0
        // adds no ratios and avoids the division.
        for (ROWCOL col = 1; total > 0 && col <= ROWCOL(m_columnCount); ++col)
            ratios.Add(WORD(long(m_grid.GetColWidth(col)) * 100 / total));
    }
    // An empty list is stored when ratios are off, which is how the next opening knows to leave
    // the box unchecked.
    m_table.SetColumnWidths(ratios);
    GridDialog::OnOK();
}

void DMPReportTable::OnShowWindow(BOOL show, UINT status)
{
    GridDialog::OnShowWindow(show, status);
    // The stored placement is applied on the first showing only, so hiding and showing the window
    // again does not move it.
    if (show && !m_placed) {
        m_placed = true;
        PersistentWnd::RestoreWndRect("windows", "DMPReportTable", this, 9);
    }
}

void DMPReportTable::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPReportTable", this, 15);
    GridDialog::OnDestroy();
}
