#pragma once
// The program's grid window: one-call cell operations (text, numbers, colours, fonts, alignment,
// borders, pictures, cell kinds), sorting by double click and mouse reports to the owning dialog.
#include "controls/grid/CGridProperties.h"
#include "platform/core/Arrays.h"
#include "platform/grid/CGXGridWnd.h"

#include <set>
#include <vector>

class CPrintDC;
class CDibSection;
class CGridControlArchiver;
class GridDialog;
struct CPrintInfo;

class CGridControl : public CGXGridWnd
{
public:
    // Cell kinds of the owning dialogs' notifying cells.
    static constexpr int kEditCell = 52512;
    static constexpr int kHotSpotCell = 52518;
    static constexpr int kComboCell = 52527;
    static constexpr int kPushButtonCell = 52514;
    static constexpr int kIconCell = 104;
    // Cells that draw a picture fitted into them.
    static constexpr int kImageCell = 859;
    // Cells that hold a nested grid window; read-only texts that show their beginning and end.
    static constexpr int kNestedGridCell = 858;
    static constexpr int kForceFitCell = 867;

    CGridControl() { m_properties.SetGrid(this); }

    BOOL m_bNotifyDblClk = FALSE;
    ROWCOL m_nFirstSortRow = 2;
    GridDialog* m_pOwner = nullptr;
    BOOL m_bSortOnDblClk = FALSE;
    BOOL m_bAllowPaste = FALSE;
    int m_nPagesAcross = 1;
    int m_nPagesDown = -1;
    BOOL m_bFitToPage = TRUE;
    int m_nPageExtentWidth = 0;
    int m_nPageExtentHeight = 0;

    // Cells beyond the row or column count are left alone (the counts themselves are valid).
    void SetCellText(ROWCOL row, ROWCOL col, const CString& text);
    // Covers the cells of the row from the first to the last column, then stores the text in the first
    // unless a bound lies beyond the grid.
    void SetCoveredCellText(ROWCOL row, ROWCOL firstCol, ROWCOL lastCol, const CString& text);
    void SetCellDouble(ROWCOL row, ROWCOL col, double value, int places);
    void SetCellInt(ROWCOL row, ROWCOL col, int value);
    bool GetCellText(ROWCOL row, ROWCOL col, CString& text) const;
    // The leading integer of the text (0 when none).
    bool GetCellInt(ROWCOL row, ROWCOL col, int& value) const;
    // Unchanged when the text is no number.
    bool GetCellDouble(ROWCOL row, ROWCOL col, double& value) const;

    void SetCellBackgroundColor(ROWCOL row, ROWCOL col, COLORREF color);
    void SetCellTextColor(ROWCOL row, ROWCOL col, COLORREF color);
    void HighlightColumn(ROWCOL col, COLORREF color);
    void HighlightRow(ROWCOL row, COLORREF color);
    void SetAllCellsBackgroundColor(COLORREF color);
    // Font and alignment changes refit the row's height.
    void SetCellBold(ROWCOL row, ROWCOL col);
    void SetCellItalic(ROWCOL row, ROWCOL col);
    void SetCellFontSize(ROWCOL row, ROWCOL col, int points);
    void CenterCell(ROWCOL row, ROWCOL col);
    void RightAlignCell(ROWCOL row, ROWCOL col);
    void LeftAlignCell(ROWCOL row, ROWCOL col);
    void VCenterCell(ROWCOL row, ROWCOL col);
    void SetCellWrap(ROWCOL row, ROWCOL col, bool wrap);
    void SetCellReadOnly(ROWCOL row, ROWCOL col, bool readOnly);
    void SetAllReadOnly(bool readOnly);

    void SetEditCell(ROWCOL row, ROWCOL col, bool autoSize);
    void SetHotSpotCell(ROWCOL row, ROWCOL col, bool autoSize);
    // CInvalidArgException for a selected index outside a non-empty list.
    void SetComboCell(ROWCOL row, ROWCOL col, const CStringArray& texts, int selected);
    void SetStaticCell(ROWCOL row, ROWCOL col);
    // A push button captioned with the cell's value; a disabled one is read-only.
    void SetPushButtonCell(ROWCOL row, ROWCOL col, const CString& caption, bool enabled);

    // Messages of the notifying cells to the grid's owner (its parent when it has none); wparam the
    // row, lparam the column, or for the drop-down choices the GridComboBox (ChoiceColumn).
    static constexpr UINT kMethodChosen = WM_USER + 25;    // a choice picked from an open list in column 4
    static constexpr UINT kEditEnded = WM_USER + 26;       // editing of an edit cell ended (sent)
    static constexpr UINT kHotSpotPressed = WM_USER + 27;  // the button of an edit-with-button cell
    static constexpr UINT kValueChosen = WM_USER + 28;     // a choice picked from an open list in column 5 or 6
    static constexpr UINT kHotSpotEditEnded = WM_USER + 29; // editing of an edit-with-button cell ended (sent)
    static constexpr UINT kButtonPressed = WM_USER + 30;   // a push-button cell pressed
    // The column of the drop-down cell a choice message names; 0 when that drop-down is gone.
    static ROWCOL ChoiceColumn(LPARAM combo);

    // Puts the program's cell controls on the grid: text-fitting, push-button, edit, edit-with-button,
    // drop-down and nested-grid cells (a nested grid of 1 row and 5 columns). Grid dialogs call it once,
    // after initialising their grid.
    void RegisterCellControls();
    // The grid window that nested-grid cells show; null before RegisterCellControls.
    CGridControl* NestedGrid();

    // The operator's actions in notifying cells, as the host reports them, each handed to the cell's
    // control: false (nothing stored) when the cell's control is not one of the program's notifying
    // ones (RegisterCellControls) or the cell is read-only, or a choice is not in the cell's list.
    // The edits give the owner's answer.
    bool EditCellByOperator(ROWCOL row, ROWCOL col, const CString& text);
    bool ChooseCellByOperator(ROWCOL row, ROWCOL col, const CString& text);
    // A command from the drop-down's own edit window (the operator types): no choice is reported.
    bool TypeInComboByOperator(ROWCOL row, ROWCOL col);
    bool PressCellByOperator(ROWCOL row, ROWCOL col);
    // The texts of a drop-down cell's list.
    static CStringArray ChoicesOf(const CGXStyle& style);
    // A static cell showing the program's bitmap of that number.
    void SetPictureCell(ROWCOL row, ROWCOL col, int bitmap);
    // Registers a new icon control under the icon kind, then makes the cell an icon cell "#ICO(n)".
    void SetIconCell(ROWCOL row, ROWCOL col, int icon);
    // An image cell with white interior holding its own copy of the picture, the margin (pixels)
    // kept free around it; the image control is registered when the grid has none.
    void SetImageCell(ROWCOL row, ROWCOL col, const CDibSection& image, int margin);
    void SetImageCell(ROWCOL row, ROWCOL col, std::shared_ptr<const CGXImage> image, int margin);

    void SetTopBorder(ROWCOL row, ROWCOL firstCol, ROWCOL lastCol, int width, COLORREF color);
    void SetBottomBorder(ROWCOL row, ROWCOL firstCol, ROWCOL lastCol, int width, COLORREF color);
    void SetLeftBorder(ROWCOL topRow, ROWCOL bottomRow, ROWCOL col, int width, COLORREF color);
    // Drawn as the next column's left border.
    void SetRightBorder(ROWCOL topRow, ROWCOL bottomRow, ROWCOL col, int width, COLORREF color);
    void DrawBox(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, int width, COLORREF color);
    void ShowGridLines(bool show);

    // Appends rows; the number of the new last row.
    ROWCOL AppendRows(ROWCOL count);
    void ClearGrid();
    void SortByColumn(ROWCOL col);

    // Tab-separated text and workbooks of a block of cells; false, with the reason in error, when the
    // file could not be written.
    bool ExportText(const CString& path, const CGXRange& range, CString* error = nullptr);
    // The range as tab-separated text into an open file.
    void WriteText(std::ostream& out, const CGXRange& range) const;
    bool ExportWorkbook(const CString& path, const CGXRange& range, CString* error = nullptr);

    // Print header, footer, margins and frame.
    CGridProperties& GetProperties() { return m_properties; }

    // Layout files: the archiver's stored form of this grid's layout. Saving is false when the file
    // cannot be written; loading is false when the file cannot be opened or does not read back (the
    // grid then as it was), and true also when the file holds no layout to apply.
    bool SaveLayout(const CString& path, CGridControlArchiver& archiver);
    bool LoadLayout(const CString& path, CGridControlArchiver& archiver);

    // Printing fitted to the page width. ComputePrintExtents scales all columns onto one page across,
    // breaks the rows into pages (a row stays when at least half of it fits; a row taller than a page
    // has a page of its own) and sets the logical page size, which keeps the device page's
    // proportions; PreparePrintDC maps that page onto the device; BeginPrint does both and gives the
    // print info its page count (also appended as " / n" to its page description).
    void ComputePrintExtents(CPrintDC* dc);
    void PreparePrintDC(CPrintDC* dc, CPrintInfo* info);
    BOOL BeginPrint(CPrintDC* dc, CPrintInfo* info);
    // Each row of the range takes the height its cells need in print, at most what the grid's window
    // could show (covered blocks only with resizeCovered, sized whole on their last row); with
    // kOnlyGrow rows only grow. The operator may stop it (StopNow): FALSE, every row as it was.
    static constexpr UINT kOnlyGrow = 8, kUpdateNow = 2;
    BOOL ResizeRowsForPrint(CPrintDC* dc, CPrintInfo* info, const CGXRange& range, BOOL resizeCovered, UINT flags);
    // The rows from first to last print on one page with the row after them (a title with its
    // table's headers and first row), unless they alone fill a page.
    void KeepWithNext(ROWCOL first, ROWCOL last);
    // The first row of each printed page, closed by one past the last row; the same for columns.
    const std::vector<ROWCOL>& GetRowBreaks() const { return m_rowBreaks; }
    const std::vector<ROWCOL>& GetColBreaks() const { return m_colBreaks; }
    // The page loop: Begin lays out the pages, Print draws the print info's current page into its
    // drawing rectangle, with the header above and the footer below the cells.
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info);
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info);
    void OnPrint(CPrintDC* dc, CPrintInfo* info);
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info);
    void OnPrintHeaderAndFooter(CPrintDC* dc, CPrintInfo* info);

    // A nested-grid cell is never scrolled to: false, nothing moves.
    BOOL ScrollCellInView(ROWCOL row, ROWCOL col, UINT flags = kUpdateNow, BOOL floatCell = FALSE) override;
    BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
    BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
    BOOL Paste() override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

protected:
    // While the grid prints or sizes its rows for print, texts are measured as they print.
    int FloatTextWidth(ROWCOL row, ROWCOL col, const CGXStyle& style) override;

private:
    // Floats of the rows measured on the page while it lives; measured for the screen again after.
    class PrintFloats;

    bool InGrid(ROWCOL row, ROWCOL col) const { return row <= GetRowCount() && col <= GetColCount(); }
    void StyleCell(ROWCOL row, ROWCOL col, const CGXStyle& style) { SetStyleRange(CGXRange(row, col), style); }
    void FitRow(ROWCOL row) { ResizeRowHeightsToFit(CGXRange(row, 0, row, CGXRange::kMax)); }
    void Border(const CGXRange& cells, CGXStyle::Border which, int width, COLORREF color);

    int SumOfRowHeights(ROWCOL first, ROWCOL last) const;
    int SumOfColWidths(ROWCOL first, ROWCOL last) const;
    void PrintCells(CPrintDC& dc, ROWCOL firstRow, ROWCOL lastRow, int left, int top);
    // Icons, nested grids, buttons and text-fitting cells print as their controls draw them.
    bool PrintsAsControl(ROWCOL row, ROWCOL col);
    // The cell's text (its block's, from the block's first cell), the height it takes in print:
    // grid units, margins included; 0 for a cell that prints no text.
    int PrintedTextHeight(CPrintDC& dc, ROWCOL row, ROWCOL col);
    void PrintBlock(CPrintDC& dc, const CGridProperties::PrintBlock& block, const CRect& area, int line);

    CGridProperties m_properties;
    std::vector<ROWCOL> m_rowBreaks;
    std::vector<ROWCOL> m_colBreaks;
    double m_printScaleX = 1.0; // device units per grid unit
    double m_printScaleY = 1.0;
    std::set<ROWCOL> m_keptWithNext;
    CPrintDC* m_measuringPage = nullptr; // set while floats are measured as they print
    // The rows of the selection while only it prints; 0 and 0 while every row prints.
    ROWCOL m_printFirstRow = 0;
    ROWCOL m_printLastRow = 0;
};
