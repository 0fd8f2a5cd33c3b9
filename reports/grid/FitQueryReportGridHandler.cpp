/*
 * Lays out fit and query results as blocks in a grid and lets the operator delete them by right
 * click. FillGrid writes one block per entry of the item array and tags the block's title row with
 * the entry's index. OnContextMenu reads that tag back, deletes from the same array and calls
 * FillGrid again to rebuild rows and tags. The menu opens only after FillGrid has stored the grid.
 * The array is held by plain pointer, so it must outlive the handler.
 */
#include "reports/grid/FitQueryReportGridHandler.h"

#include "controls/grid/CGridControl.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MenuTemplate.h"
#include "res/resource.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(FitQueryReportGridHandler, BasicReportGridHandler)

namespace
{
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// The report windows' context menus: the Coordinates sheet's ("Main"), the Observations sheet's
// ("Units"), two of report windows that have none of their own yet, and the fit and query results
// grid's. Main's coordinate systems stand at positions 4 to 6.
const platform::MenuRegistration reportGridMenu(
    IDR_REPORT_GRID_MENU,
    {MenuPopup("Main", {MenuItem(ID_SHEET_COMPUTE_SELECTED_UNCERTAINTIES, "Compute Selected Uncertainties"),
                        MenuItem(ID_SHEET_COMPUTE_ALL_UNCERTAINTIES, "Compute All Uncertainties"),
                        MenuItem(ID_VIEW_REFRESH, "Refresh"), MenuSeparator(), MenuItem(ID_WATCH_CARTESIAN, "Cartesian"),
                        MenuItem(ID_WATCH_CYLINDRIC, "Cylindric"), MenuItem(ID_WATCH_POLAR, "Polar")}),
     MenuPopup("Units", {MenuItem(ID_SHEET_DECIMAL_DEGREES, "Decimal Degrees"), MenuItem(ID_SHEET_DEG_MIN_SEC, "Deg-Min-Sec"),
                         MenuItem(ID_SHEET_GONS, "Gons")}),
     MenuPopup("", {}), MenuPopup("", {}),
     MenuPopup("Fit / Query Results Report",
               {MenuItem(ID_FIT_QUERY_DELETE_ITEM, "Delete Item"), MenuItem(ID_FIT_QUERY_DELETE_BEFORE, "Delete All Before"),
                MenuItem(ID_FIT_QUERY_DELETE_AFTER, "Delete All After"),
                MenuItem(ID_FIT_QUERY_DELETE_ALL, "Delete All Items")})});
// Position of the fit and query popup, counted from zero. The two empty popups before it hold its
// place, so adding or removing a popup ahead of it means changing this number.
constexpr int kFitQueryPopup = 4;

// Columns 1 and 13 are narrow margins; an item's block covers columns 2 to 12 between them.
constexpr ROWCOL kColumns = 13;
constexpr ROWCOL kFirstItemColumn = 2;
constexpr ROWCOL kLastItemColumn = 12;

bool Confirmed(const char* question)
{
    return AfxMessageBox(BKWLang.Get(question), MB_YESNO | MB_ICONERROR) == IDYES;
}
} // namespace

FitQueryReportGridHandler::FitQueryReportGridHandler(BKWObArray<FitReportItem>* items) : m_items(items)
{
    m_name = "Fit/Query Results";
}

void FitQueryReportGridHandler::FillGrid(CGridControl* grid)
{
    m_grid = grid;
    refitRows.clear();
    grid->SetRedraw(FALSE);
    grid->SetRowCount(0);
    grid->SetColCount(kColumns);
    grid->SetStyleRange(CGXRange().SetCols(1, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    // The heading's row number is kept because its text is written only after the items are in
    // place.
    const ROWCOL headerRow = grid->AppendRows(1);
    grid->AppendRows(2);
    grid->AppendRows(1);
    for (unsigned long i = 0; i < m_items->GetSize(); ++i) {
        const FitReportItem& item = (*m_items)[i];
        const ROWCOL nameRow = grid->AppendRows(1);
        grid->SetCoveredCellText(nameRow, kFirstItemColumn, kLastItemColumn, item.m_strName);
        grid->CenterCell(nameRow, kFirstItemColumn);
        grid->VCenterCell(nameRow, kFirstItemColumn);
        grid->SetCellFontSize(nameRow, kFirstItemColumn, 12);
        grid->SetCellTextColor(nameRow, kFirstItemColumn, RGB(255, 255, 255));
        grid->SetCellBackgroundColor(nameRow, kFirstItemColumn, RGB(0, 0, 255));
        refitRows.push_back(nameRow);
        // Column 0 of the title row carries the item's index as a choice list text, "2" for the
        // third item. The lines below the title get no tag.
        CString index;
        index.Format("%d", int(i));
        grid->SetStyleRange(CGXRange(nameRow, 0), CGXStyle().SetChoiceList(index));
        // For an item without lines the block ends at its title row, and both boxes fall on that
        // row.
        ROWCOL lastRow = nameRow;
        for (INT_PTR line = 0; line < item.m_lines.GetSize(); ++line) {
            lastRow = grid->AppendRows(1);
            grid->SetCoveredCellText(lastRow, kFirstItemColumn, kLastItemColumn, item.m_lines[line]);
            grid->LeftAlignCell(lastRow, kFirstItemColumn);
        }
        grid->AppendRows(1);
        grid->DrawBox(nameRow, kFirstItemColumn, nameRow, kLastItemColumn, 2, 0);
        grid->DrawBox(nameRow, kFirstItemColumn, lastRow, kLastItemColumn, 2, 0);
    }
    CStringArray title;
    title.Add(BKWLang.Get("Fit/Query Results"));
    AddHeaderSection(grid, headerRow, title);
    grid->SetColWidth(1, 10);
    grid->SetColWidth(grid->GetColCount(), 12);
    grid->SetRedraw(TRUE);
    grid->Invalidate();
}

bool FitQueryReportGridHandler::OnContextMenu(ROWCOL row, ROWCOL, CPoint& point, CGridControl* window)
{
    if (!window)
        return false;
    if (!m_grid)
        return true;
    // Only a row tagged by FillGrid yields an index; on other rows the click counts as handled and
    // no menu opens.
    const CGXStyle style = m_grid->GetStyleRowCol(row, 0);
    int k = 0;
    if (!style.choiceList || std::sscanf(style.choiceList->GetString(), "%d", &k) != 1)
        return true;

    CMenu menu;
    if (!menu.LoadMenu(IDR_REPORT_GRID_MENU))
        return true;
    // The popup belongs to the loaded menu, which must therefore live until the choice is made.
    CMenu* popup = menu.GetSubMenu(kFitQueryPopup);
    BKWLang.TranslateMenu(popup);
    // TPM_RETURNCMD makes the call return the chosen command instead of sending it to the window;
    // a dismissed menu gives 0 and ends in the default case.
    const UINT command =
        UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, window));
    bool deleted = false;
    const unsigned long count = m_items->GetSize();
    switch (command) {
    case ID_FIT_QUERY_DELETE_ITEM:
        if (Confirmed("Delete Fit / Query Result Item.  Are you sure?") && k >= 0 && unsigned(k) < count) {
            m_items->DeleteAt(unsigned(k));
            deleted = true;
        }
        break;
    case ID_FIT_QUERY_DELETE_BEFORE:
        if (Confirmed("Delete All Report Item(s) prior to current.  Are you sure?")) {
            // Each deletion at 0 moves the rest down. With k = 3 of 5 items, three deletions leave
            // the old items 3 and 4 as 0 and 1.
            for (int n = 0; n < k && m_items->GetSize() > 0; ++n)
                m_items->DeleteAt(0);
            deleted = k > 0 && count > 0;
        }
        break;
    case ID_FIT_QUERY_DELETE_AFTER:
        if (Confirmed("Delete All Report Item(s) after current.  Are you sure?")) {
            // Deletes from the end so that k keeps pointing at the clicked item: k = 1 of 5 items
            // removes 4, 3 and 2.
            while (k >= 0 && m_items->GetSize() > unsigned(k) + 1)
                m_items->DeleteAt(m_items->GetUpperBound());
            deleted = m_items->GetSize() != count;
        }
        break;
    case ID_FIT_QUERY_DELETE_ALL:
        if (Confirmed("Delete ALL Fit / Query Result Items.  Are you sure?")) {
            deleted = m_items->GetSize() > 0;
            m_items->DeleteAll();
        }
        break;
    default:
        break;
    }
    // The tags of the remaining rows still hold the old indices, so the grid is filled again
    // before another click can use them.
    if (deleted)
        FillGrid(m_grid);
    menu.DestroyMenu();
    return true;
}
