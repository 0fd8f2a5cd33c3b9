#pragma once
// The class library's list control: a list view whose rows carry as their data value the index of
// the item they show in the owner's model list, so that sorting never changes what a row stands
// for. Subclasses answer its hooks (colours, tool tips, sort order, check boxes, edited labels,
// right clicks); each hook gets a row's data value, not its position. A click on a column heading
// sorts by that column, again on the same heading the other way round.
#include "platform/ui/CListCtrl.h"

#include <unordered_map>

class CDWordArray;
class CFont;
class CStringArray;

class FancyList : public CListCtrl {
public:
    FancyList();

    // The hooks, in this order. Colours (and font) of a cell: the base gives the list's colours
    // and returns 1; 0 keeps the defaults.
    virtual int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font);
    // A cell's tool tip; 0 for none (the base), when the cell's text serves as its tip.
    virtual int GetToolTip(int item, int column, CString& tip);
    // Order of two rows by a column: negative, zero or positive; descending reverses it. The base
    // compares the cells' texts, as numbers when both are numbers.
    virtual int SortCompareOperator(int column, int item1, int item2, BOOL descending);
    // The operator checked or cleared a row's check box.
    virtual void OnCheckChange(int item, BOOL checked);
    // The operator edited a row's label; the row keeps its text unless the hook rewrites it.
    virtual void OnLabelEdited(int item, const CString& text);
    // A right click on a row (item -1 below the rows) at a screen position.
    virtual void OnRClick(CPoint screenPoint, int item, int column);

    // The host's look of the cell at a row: the colours and font of GetItemCustomDrawSpecs.
    bool GetCellLook(int row, int column, CellLook& look) override;
    // The host's tip of the cell at a row while tool tips are on: GetToolTip's, else the text.
    CString GetToolTipText(int row, int column) override;

    // The row that shows the data value, or -1.
    int GetItemFromRow(DWORD_PTR item) const;
    void GetSelectedRows(CDWordArray& items) const;
    // The data value of the only selected row, or -1 when none or several are selected.
    int GetSingleSelection() const;
    // Row and column under a point of the list; false when there is no row.
    BOOL GetSelectedRowCol(CPoint point, int& row, int& column) const;
    // Sorting column and direction (flag nonzero: descending), then sorts.
    void SetSortParameters(int column, int descending);
    void Sort();
    void SetColors(COLORREF background, COLORREF text);

    // The rows as text lines, a heading line first: format 0 tab-separated, 1 comma-separated
    // (quoted where needed), 2 in aligned columns, 3 as HTML table rows.
    void GetAsStringArray(CStringArray& lines, int format) const;
    // The selected rows (all rows when none is selected), tab-separated with the heading, to the
    // clipboard.
    void CopySelectionsToClipboard() const;

private:
    BOOL OnItemChanged(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    BOOL OnRightClick(NMHDR* header, LRESULT* result);
    BOOL OnColumnClick(NMHDR* header, LRESULT* result);
    void RowsAsLines(CStringArray& lines, int format, bool selectedOnly) const;

    CString CellText(int item, int column) const;

    int m_sortColumn = -1;
    int m_sortDescending = 0;
    // While sorting: the sort column's text of each data value.
    std::unordered_map<DWORD_PTR, CString> m_sortTexts;
};
