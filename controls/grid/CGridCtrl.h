#pragma once
// The program's own spreadsheet-like grid window: cells in rows and columns with fixed (header)
// rows and columns at the top and left that do not scroll, per-row heights and per-column widths,
// a focus cell and a multi-cell selection, in-place editing, clipboard and drag-and-drop exchange
// as tab-separated text, sorting by header click, printing and separated text files. With its
// point-table layout it is the group edit grid: one row per point (name, X, Y, Z, notes and a
// hidden identifier) with a GEGData record attached to column 0 of each row.
//
// The grid owns every cell, row and point record. Row and column numbers are signed; (-1, -1) is
// no cell. A cell has state bit GVIS_SELECTED exactly when it is in the selected-cells map.
#include "controls/grid/GridCell.h"
#include "controls/grid/TitleTip.h"
#include "olmarek/BKWProgress.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DropTarget.h"
#include "platform/ui/PictureWindow.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CDC;
class CImageList;
class CPrintDC;
class GEGData;
class Vector;
struct CPrintInfo;
class CPrintDialog;

struct CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

struct CCellRange {
    int minRow = -1, minCol = -1, maxRow = -1, maxCol = -1;
    CCellRange() = default;
    CCellRange(int r0, int c0, int r1, int c1) : minRow(r0), minCol(c0), maxRow(r1), maxCol(c1) {}
    bool IsValid() const { return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && minRow <= maxRow && minCol <= maxCol; }
    bool InRange(int row, int col) const { return row >= minRow && row <= maxRow && col >= minCol && col <= maxCol; }
    bool operator==(const CCellRange&) const = default;
};

// The record of a grid notification: the header and the cell.
struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

// Notification codes sent to the owner.
constexpr int GVN_CLICK = -2;
constexpr int GVN_DBLCLK = -3;
constexpr int GVN_RCLICK = -5;
constexpr int GVN_SELCHANGING = -100;
constexpr int GVN_SELCHANGED = -101;
constexpr int GVN_BEGINDRAG = -109;
constexpr int GVN_BEGINLABELEDIT = -175;
constexpr int GVN_ENDLABELEDIT = -176;

// GetNextItem flags.
constexpr UINT GVNI_FOCUSED = 0x01, GVNI_SELECTED = 0x02, GVNI_DROPHILITED = 0x04, GVNI_READONLY = 0x08,
               GVNI_FIXED = 0x10, GVNI_MODIFIED = 0x20, GVNI_ABOVE = 0x100, GVNI_BELOW = 0x200,
               GVNI_TOLEFT = 0x400, GVNI_TORIGHT = 0x800, GVNI_ALL = 0xE00;

// Grid lines.
constexpr int GVL_NONE = 0, GVL_HORZ = 1, GVL_VERT = 2, GVL_BOTH = 3;
// Rows considered by column auto-sizing.
constexpr int GVS_DEFAULT = 0, GVS_HEADER = 1, GVS_DATA = 2, GVS_BOTH = 3;

// SetItem masks.
constexpr UINT GVIF_TEXT = 0x1, GVIF_IMAGE = 0x2, GVIF_PARAM = 0x4, GVIF_STATE = 0x8, GVIF_BKCLR = 0x10,
               GVIF_FGCLR = 0x20, GVIF_FORMAT = 0x40, GVIF_FONT = 0x80, GVIF_MARGIN = 0x100;

struct GV_ITEM {
    int row = 0, col = 0;
    UINT mask = 0;
    DWORD nState = 0;
    DWORD nFormat = 0;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT, crFgClr = CLR_DEFAULT;
    LPARAM lParam = 0;
    LOGFONT lfFont;
    UINT nMargin = 0;
    CString strText;
};

// The accepted-cell colour.
constexpr COLORREF kGridAcceptedColour = RGB(224, 255, 255);

class CImageDC;

class CGridCtrl : public CWnd, public platform::DropTarget, public PictureWindow
{
    DECLARE_DYNCREATE(CGridCtrl)
public:
    using CompareFunction = int (*)(const CGridCellBase* a, const CGridCellBase* b, const BOOL* ascending);

    explicit CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    ~CGridCtrl() override;

    static constexpr const char* kWindowClass = "MFCGridCtrl";
    static bool RegisterWindowClass();
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    void PreSubclassWindow() override;
    // Lines per wheel notch (3).
    static int GetMouseScrollLines();

    // The grid's own operations that a derived grid may replace, in slot order.
    // Clipboard and drag and drop: the selection's clipboard text (zero byte included; false for an
    // invalid range), the drag's start and the drops.
    virtual void CutSelectedText();
    virtual bool CopyTextFromGrid(std::string& text);
    virtual BOOL PasteTextToGrid(CCellID cell, const platform::DataOffer& data);
    virtual void OnBeginDrag();
    DWORD OnDragEnter(const platform::DataOffer& offer, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(DWORD keyState, CPoint point) override;
    void OnDragLeave() override;
    BOOL OnDrop(const platform::DataOffer& offer, DWORD effect, CPoint point) override;
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    // Printing.
    virtual void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info);
    virtual void OnPrint(CPrintDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CPrintDC* dc, CPrintInfo* info);
    virtual void PrintFixedRowCells(CPrintDC* dc, int row, int left, int top, int widthLimit);
    virtual void PrintColumnHeadings(CPrintDC* dc, CPrintInfo* info);
    virtual void PrintHeader(CPrintDC* dc, CPrintInfo* info);
    virtual void PrintFooter(CPrintDC* dc, CPrintInfo* info);
    virtual void PrintRowButtons(CPrintDC* dc, CPrintInfo* info);
    // The focus cell as drawn (BGRA pixels) with the hot spot at its far corner; false without a
    // rectangle.
    virtual bool CreateDragImage(std::vector<BYTE>& bgra, CSize& size, CPoint& hotSpot);
    // Clicks on the fixed cells.
    virtual void OnFixedColumnClick(CCellID& cell);
    virtual void OnFixedRowClick(CCellID& cell);
    // Editing.
    virtual void OnEditCell(int row, int col, CPoint point, UINT ch);
    virtual void OnEndEditCell(int row, int col, const CString& text);
    virtual BOOL ValidateEdit(int row, int col, const CString& text);
    virtual void EndEditing();
    // Drawing.
    virtual void OnDraw(CDC* dc);
    // The cells.
    virtual CGridCellBase* CreateCell(int row, int col);
    virtual void DestroyCell(int row, int col);

    // Size and storage.
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int cols);
    BOOL SetFixedRowCount(int fixedRows);
    BOOL SetFixedColumnCount(int fixedCols);
    // The new row's index; -1 for an index refused, 0 on a memory failure.
    int InsertRow(const CString& heading, int row = -1);
    int InsertColumn(const CString& heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int col = -1);
    BOOL DeleteRow(int row);
    BOOL DeleteColumn(int col);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();
    void ClearPointData();
    const std::vector<std::unique_ptr<GEGData>>& GetPointData() const { return m_pointData; }
    // The grid takes the record over.
    void AddPointData(std::unique_ptr<GEGData> record);

    // Cells.
    CGridCellBase* GetCell(int row, int col) const;
    BOOL SetCell(int row, int col, CGridCellBase* cell);
    BOOL SetCellType(int row, int col, const CRuntimeClass* cellClass);
    BOOL SetDefaultCellType(const CRuntimeClass* cellClass);
    CGridDefaultCell* GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const;
    bool IsValid(int row, int col) const { return row >= 0 && row < m_nRows && col >= 0 && col < m_nCols; }
    bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    bool IsValid(const CCellRange& range) const
    {
        return range.IsValid() && range.maxRow < m_nRows && range.maxCol < m_nCols;
    }

    // Per-cell accessors.
    BOOL SetItemText(int row, int col, const CString& text, BOOL unique = TRUE);
    CString GetItemText(int row, int col) const;
    BOOL SetItemTextFmt(int row, int col, const char* format, ...);
    // The format is the language object's text for the given one, the program's string table.
    BOOL SetItemTextFmtID(int row, int col, const char* format, ...);
    BOOL SetItemData(int row, int col, LPARAM data);
    LPARAM GetItemData(int row, int col) const;
    BOOL SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemBkColour(int row, int col) const;
    BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemFont(int row, int col, const LOGFONT* font);
    const LOGFONT* GetItemFont(int row, int col) const;
    BOOL SetItem(const GV_ITEM& item);
    BOOL GetItem(GV_ITEM& item) const;
    BOOL IsItemEditing(int row, int col) const;
    BOOL SetCellEditable(int row, int col, BOOL editable);
    BOOL IsCellEditable(int row, int col) const;
    BOOL IsCellFixed(int row, int col) const { return row < m_nFixedRows || col < m_nFixedCols; }
    CSize GetTextExtent(int row, int col, const CString& text);
    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    BOOL SetRowHeight(int row, int height);
    BOOL SetColumnWidth(int col, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long GetVirtualHeight() const;
    long GetVirtualWidth() const;
    CCellRange GetCellRange() const { return CCellRange(0, 0, m_nRows - 1, m_nCols - 1); }
    CCellID GetNextItem(CCellID cell, UINT flags) const;
    // Whether another row's cell of the column holds the name (rows 1 to the second-to-last).
    bool IsNameUsedElsewhere(const CString& text, int row, int col) const;

    // Modified state.
    void SetModified(BOOL modified = TRUE, int row = -1, int col = -1);
    BOOL GetModified(int row = -1, int col = -1) const;

    // Settings.
    void SetEditable(BOOL editable = TRUE) { m_bEditable = editable; }
    BOOL IsEditable() const { return m_bEditable; }
    void EnableDragAndDrop(BOOL allow = TRUE) { m_bAllowDragAndDrop = allow; }
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void EnableSelection(BOOL enable = TRUE)
    {
        ResetSelectedRange();
        m_bEnableSelection = enable;
        ResetSelectedRange();
    }
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void SetFixedRowSelection(BOOL on) { m_bFixedRowSelection = on; }
    void SetFixedColumnSelection(BOOL on) { m_bFixedColumnSelection = on; }
    void SetHeaderSort(BOOL on = TRUE) { m_bSortOnClick = on; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    void SetColumnResize(BOOL on) { m_bAllowColumnResize = on; }
    void SetRowResize(BOOL on) { m_bAllowRowResize = on; }
    void EnableHiddenColUnhide(BOOL on) { m_bHiddenColUnhide = on; }
    void EnableHiddenRowUnhide(BOOL on) { m_bHiddenRowUnhide = on; }
    void SetAutoSizeStyle(int style) { m_nAutoSizeColumnStyle = style; }
    int GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void SetGridLines(int mode);
    int GetGridLines() const { return m_nGridLines; }
    void SetGridLineColor(COLORREF colour) { m_crGridLineColour = colour; }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    int GetDecimalPlaces() const { return m_nDecimalPlaces; }
    // The images the cells show; none is set.
    CImageList* GetImageList() const { return m_pImageList; }
    void SetDecimalPlaces(int places) { m_nDecimalPlaces = places; }
    int GetMouseMode() const { return m_MouseMode; }
    bool IsDropTargetRegistered() const { return m_bDropTargetRegistered; }
    void RegisterDropTarget();

    // Notifications to the owner; the owner's answer.
    LRESULT SendMessageToParent(int row, int col, int code);

    // Geometry, drawing and scrolling.
    CCellID GetTopleftNonFixedCell(BOOL force = FALSE);
    BOOL GetCellOrigin(int row, int col, LPPOINT point);
    BOOL GetCellRect(int row, int col, LPRECT rect);
    BOOL GetCellRangeRect(const CCellRange& range, LPRECT rect);
    BOOL GetTextRect(int row, int col, LPRECT rect);
    CPoint GetPointClicked(int row, int col, CPoint point);
    CCellID GetCellFromPt(CPoint point, BOOL allowFixed = TRUE);
    CCellRange GetVisibleNonFixedCellRange(LPRECT rect = nullptr, BOOL force = FALSE);
    CCellRange GetUnobstructedNonFixedCellRange(BOOL force = FALSE);
    BOOL IsCellVisible(int row, int col);
    void EnsureVisible(int row, int col);
    void OnPaint() override;
    // The picture the desktop shows, drawn again when something was invalidated since.
    const CImageDC* GetPicture() const override;
    BOOL RedrawCell(int row, int col, CDC* dc = nullptr);
    BOOL RedrawRow(int row);
    BOOL RedrawColumn(int col);
    BOOL InvalidateCellRect(int row, int col);
    BOOL InvalidateCellRect(const CCellRange& range);
    void Refresh();
    void SetRedraw(BOOL allow, BOOL resetScrollBars = FALSE);
    BOOL IsDrawingAllowed() const { return m_bAllowDraw; }
    void ResetScrollBars();
    void EnableScrollBars(int bar, BOOL enable = TRUE);
    int GetScrollBarState() const { return m_nBarState; }
    // The vertical bar stays shown, disabled, while there is nothing to scroll.
    bool IsVerticalScrollBarDisabled() const { return m_bVScrollDisabled; }
    int GetScrollPos32(int bar, BOOL thumbTrack = FALSE) const;
    BOOL SetScrollPos32(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollMax(int bar) const { return bar == SB_HORZ ? m_nHScrollMax : m_nVScrollMax; }
    // Where the thumb is dragged to (the host sets it while the operator drags).
    void SetThumbTrack(int bar, int pos) { (bar == SB_HORZ ? m_hThumb : m_vThumb) = pos; }
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSysColorChange();
    BOOL AutoSizeColumn(int col, UINT style = GVS_DEFAULT, BOOL resetScroll = TRUE);
    BOOL AutoSizeRow(int row, BOOL resetScroll = TRUE);
    void AutoSizeColumns(UINT style = GVS_DEFAULT);
    void AutoSizeRows();
    void AutoSize(UINT style = GVS_DEFAULT);
    void ExpandColumnsToFit(BOOL expandFixed = TRUE);
    void ExpandRowsToFit(BOOL expandFixed = TRUE);
    void ExpandToFit(BOOL expandFixed = TRUE);
    void ExpandLastColumn();
    void AutoFill();
    // The region of the client area invalidated since the last paint (empty when none).
    const CRect& GetInvalidArea() const { return m_invalid; }
    void ClearInvalidArea() { m_invalid.SetRectEmpty(); }

    // Selection and focus.
    BOOL IsCellSelected(int row, int col) const;
    CCellRange GetSelectedCellRange() const;
    int GetSelectedCount() const { return int(m_SelectedCellMap.size()); }
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint = FALSE,
                          BOOL selectCells = TRUE);
    void SetSelectedRange(const CCellRange& range, BOOL forceRepaint = FALSE, BOOL selectCells = TRUE)
    {
        SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, forceRepaint, selectCells);
    }
    void ResetSelectedRange();
    // Unselects every cell; the focus stays.
    void ClearSelection();
    void SelectAllCells();
    void SelectColumns(CCellID cell, BOOL forceRedraw = FALSE, BOOL selectCells = TRUE);
    void SelectRows(CCellID cell, BOOL forceRedraw = FALSE, BOOL selectCells = TRUE);
    void SelectCells(CCellID cell, BOOL forceRedraw = FALSE, BOOL selectCells = TRUE);
    void OnSelecting(const CCellID& cell);
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int row, int col) { return SetFocusCell(CCellID(row, col)); }
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    void SetSelectionStart(CCellID cell) { m_SelectionStartCell = cell; }

    // Keyboard and mouse.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT OnGetDlgCode();
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnCaptureChanged(CWnd* wnd);
    // Over the client area: the sizing pointers over a border, the cell's own otherwise.
    void OnSetCursor();
    void ConfinePointerWhileSizing(bool column);
    BOOL MouseOverColumnResizeArea(CPoint point);
    BOOL MouseOverRowResizeArea(CPoint point);
    // Where the sizing line of a dragged border is drawn (-1: none).
    int GetSizingLine() const { return m_sizingLine; }
    // The hover text shown (empty when hidden).
    const CString& GetTitleTipText() const { return m_TitleTip.GetText(); }

    // Editing.
    BOOL ValidateAndModifyCellContents(int row, int col, const CString& text);
    // The editor of the cell being edited, or none.
    CInPlaceEdit* GetInPlaceEdit() const;
    void TrackInPlaceEdit(std::unique_ptr<CInPlaceEdit> edit);

    // Clipboard and drag and drop.
    // The state of the edit commands: copy with a selection, cut with one in an editable grid,
    // paste into an editable focus cell with text on the clipboard, select all while selection is on.
    void OnUpdateEditCopy(CCmdUI* ui);
    void OnUpdateEditCut(CCmdUI* ui);
    void OnUpdateEditPaste(CCmdUI* ui);
    void OnUpdateEditSelectAll(CCmdUI* ui);

    // Sorting.
    void SetSortColumn(int col);
    int GetSortColumn() const { return m_nSortColumn; }
    void SetSortAscending(BOOL ascending) { m_bAscending = ascending; }
    BOOL GetSortAscending() const { return m_bAscending; }
    void SetCompareFunction(CompareFunction function) { m_pfnCompare = function; }
    BOOL SortItems(int col, BOOL ascending, LPARAM data = 0);
    BOOL SortTextItems(int col, BOOL ascending, LPARAM data = 0);
    BOOL SortItems(CompareFunction function, int col, BOOL ascending, LPARAM data = 0);
    BOOL SortItems(CompareFunction function, int col, BOOL ascending, LPARAM data, int low, int high);
    static int CompareCellsByName(const CGridCellBase* a, const CGridCellBase* b, const BOOL* ascending);
    static int CompareCellsByNumber(const CGridCellBase* a, const CGridCellBase* b, const BOOL* ascending);

    // The point table.
    BOOL SetupPointGrid();
    BOOL AddPointRow(const CString& name, const Vector& position, const CString& notes, int id, GEGData* record);
    BOOL PopulatePointRows(BOOL refreshOnly);
    BOOL RefreshAllRowCoordinates();
    BOOL RefreshRowCoordinates(int row);
    static BOOL ConvertCoordinates(const Vector& position, int fromMode, int toMode, Vector& out);
    BOOL SetCoordinateMode(int mode);
    int GetCoordinateMode() const { return m_nCoordinateMode; }
    BOOL GetPointRow(int index, int& id, CString& name, Vector& position, CString& notes, BOOL& nameModified,
                     BOOL& positionModified, BOOL& notesModified, BOOL& nameEmpty);
    const BKWProgress& GetProgress() const { return m_progress; }

    // Printing and text files.
    // Prints on the dialog's printer, or asks for one; false when not printed.
    BOOL Print(CPrintDialog* dialog = nullptr);
    void SetPrintMarginInfo(int header, int footer, int left, int right, int top, int bottom, int gap);
    void GetPrintMarginInfo(int& header, int& footer, int& left, int& right, int& top, int& bottom, int& gap) const;
    int GetPrintPageCount() const { return m_nNumPages; }
    BOOL Save(const CString& fileName, TCHAR separator = ',');
    BOOL Load(const CString& fileName, TCHAR separator = ',');

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnEndInPlaceEdit(GV_DISPINFO& info);

private:
    using GridRow = std::vector<CGridCellBase*>;
    // Every cell its own key: 16 bits of row would make rows 65536 apart share one.
    static std::uint64_t SelectionKey(int row, int col) { return (std::uint64_t(std::uint32_t(col)) << 32) | std::uint32_t(row); }
    void SetupDefaultCells();
    void EraseBkgnd(CDC* dc, const CRect& clip);
    void DrawCellsAndLines(CDC* dc, const CRect& clip);
    void ClientRect(CRect& rect) const;
    void Invalidate(const CRect& rect);
    void InvalidateAll();
    int ScrollDelta(int bar, UINT code);
    // Either scroll bar's step, page, thumb or end.
    void Scroll(int bar, UINT code);
    void SwapRows(int a, int b);
    void SortRange(CompareFunction function, int col, BOOL ascending, int low, int high);
    // A key of the focus cell; any other goes to the default processing with its repeat count and flags.
    void MoveKey(UINT key, BOOL ctrl, BOOL shift, UINT repeatCount, UINT flags);
    void InvertSizingLine(CPoint point, bool vertical);
    void HideTitleTip();
    void InvalidateTitleTip(const CRect& rect);
    void PrintCellGrid(CDC* dc, int row, int col, const CRect& rect, bool firstCol);
    CString ParentWindowText() const;

    BKWProgress m_progress;
    std::vector<std::unique_ptr<GEGData>> m_pointData;
    int m_nDecimalPlaces = 4;
    COLORREF m_crGridBkColour;
    COLORREF m_crGridLineColour = RGB(192, 192, 192);
    COLORREF m_crWindowText, m_crWindowColour, m_cr3DFace, m_crShadow;
    COLORREF m_crTTipBackClr = CLR_DEFAULT, m_crTTipTextClr = CLR_DEFAULT;
    int m_nGridLines = GVL_BOTH;
    BOOL m_bEditable = TRUE;
    BOOL m_bModified = FALSE;
    BOOL m_bAllowDragAndDrop = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bFixedRowSelection = TRUE;
    BOOL m_bFixedColumnSelection = TRUE;
    BOOL m_bSortOnClick = FALSE;
    int m_nBarState = 0;
    bool m_bVScrollDisabled = false;
    BOOL m_bHiddenColUnhide = TRUE, m_bHiddenRowUnhide = TRUE;
    int m_nAutoSizeColumnStyle = GVS_BOTH;
    int m_nRows = 0, m_nFixedRows = 0, m_nCols = 0, m_nFixedCols = 0;
    std::vector<UINT> m_arRowHeights, m_arColWidths;
    int m_nVScrollMax = 0, m_nHScrollMax = 0;
    int m_hPos = 0, m_vPos = 0, m_hThumb = 0, m_vThumb = 0, m_hPage = 0, m_vPage = 0;
    const CRuntimeClass* m_pRtcDefault;
    mutable CGridDefaultCell m_cellDefault, m_cellFixedColDef, m_cellFixedRowDef, m_cellFixedRowColDef;
    CFont m_PrinterFont; // made while printing
    CImageList* m_pImageList = nullptr;
    std::vector<std::unique_ptr<GridRow>> m_RowData;
    int m_MouseMode = 0;
    BOOL m_bLMouseButtonDown = FALSE;
    CPoint m_LeftClickDownPoint, m_LastMousePoint;
    CCellID m_LeftClickDownCell, m_SelectionStartCell, m_idCurrentCell, m_idTopLeftCell;
    UINT_PTR m_nTimerID = 0;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    BOOL m_bAllowRowResize = TRUE, m_bAllowColumnResize = TRUE;
    int m_nRowsPerWheelNotch;
    // The sizing line shown while a border is dragged (-1: none).
    int m_sizingLine = -1;
    bool m_sizingVertical = false;
    std::map<std::uint64_t, CCellID> m_SelectedCellMap, m_PrevSelectedCellMap;
    CTitleTip m_TitleTip;
    CCellID m_LastDragOverCell;
    // The grid is its own drop target (the host hands drops to the window); registered once.
    bool m_bDropTargetRegistered = false;
    bool m_dragText = false;
    // Printing state.
    CSize m_CharSize, m_LogicalPageSize, m_PaperSize;
    int m_nPageHeight = 0, m_nPageWidth = 0, m_nNumPages = 0, m_nPageMultiplier = 1;
    bool m_printing = false;
    CDC* m_printDC = nullptr; // the page being printed, in grid pixels
    CRect m_printHeaderRect, m_printFooterRect;
    int m_printFirstRow = 0, m_printTop = 0;
    BOOL m_bAscending = TRUE;
    int m_nSortColumn = -1;
    CompareFunction m_pfnCompare = nullptr;
    BOOL m_bShadedPrintOut = TRUE;
    int m_nHeaderHeight = 2, m_nFooterHeight = 2, m_nLeftMargin = 4, m_nRightMargin = 4, m_nTopMargin = 1,
        m_nBottomMargin = 1, m_nGap = 1;
    int m_nCoordinateMode = 1, m_nPrevCoordinateMode = 1;
    CRect m_invalid;
    std::vector<std::unique_ptr<CInPlaceEdit>> m_edits;
    std::unique_ptr<CImageDC> m_picture;
    CFont m_defaultFont; // handed out by WM_GETFONT
    bool m_pictureDirty = true;
};
