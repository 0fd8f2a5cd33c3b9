#pragma once
// The base of the grid report sheets: a read-only, spreadsheet-like view of the job that takes the
// place of the 3-D view in the main window (the main frame's view switch makes it by class). It sets
// the grid up as a report, keeps one display format per sheet kind in the job (GridOptions by
// format index), offers the format, find, export and print commands of every sheet and the
// cell-writing helpers the sheets fill themselves with. Row 0 is the heading row, column 0 is hidden.
#include "controls/DFind.h"
#include "controls/grid/CGridControl.h"

#include <ostream>

class CGXTabWnd;
class CPrintDC;
class Container;
class Target;
class TargetRef;
class CTDoc;
class GridOptions;
struct CPrintInfo;

class CRepView : public CGridControl
{
    DECLARE_DYNAMIC(CRepView)
public:
    // Units line of a heading cell: none, the length unit, the angle unit.
    enum { NoUnits = 0, LinearUnits = 1, AngularUnits = 2 };
    // The format records of the job, by sheet kind.
    enum { BaseFormat = 0, CoordinatesFormat = 1, ObservationsFormat = 2, InstrumentsFormat = 3, GeometriesFormat = 4 };
    // The message the sheet answers with OnSheetMessage.
    static constexpr UINT kSheetMessage = WM_USER + 22;
    // Rows a Page Up or Page Down moves the current cell.
    static constexpr ROWCOL kPageRows = 10;

    CRepView();
    ~CRepView() override;

    // The job the sheet shows: set by the view switch before the first update.
    void SetDocument(CTDoc* document) { m_pDocument = document; }
    virtual CTDoc* GetDocument() const { return m_pDocument; }
    // Frame of a table block: the heading row boxed on a light grey ground, the block's sides and
    // bottom line; nothing for a block of one column or one row.
    virtual void DrawTableFrame(ROWCOL& firstCol, ROWCOL& lastCol, ROWCOL& headRow, ROWCOL& lastRow);
    virtual void DrawRangeFrame(ROWCOL firstCol, ROWCOL lastCol, ROWCOL topRow, ROWCOL bottomRow, COLORREF colour);
    // The note picture: grey ground and centred in a heading, white ground and right-aligned otherwise.
    virtual void SetNoteIcon(ROWCOL row, ROWCOL col, bool headerStyle);
    virtual LRESULT OnSheetMessage(WPARAM wParam, LPARAM lParam);
    // Fills the whole sheet; nothing in the base.
    virtual void BuildSheet() {}
    virtual void PrepareDC(CPrintDC* dc, CPrintInfo* info);
    virtual void SaveColumnWidths();
    virtual void SetReadOnly(bool readOnly);
    // The text, or with units LinearUnits / AngularUnits the text, a line feed and the unit's label
    // (wrapped); another units value writes nothing. The grid grows to hold the cell.
    virtual void SetTextCell(ROWCOL row, ROWCOL col, const CString& text, int units);
    // "%10.*f" of the rounding-adjusted value.
    virtual void SetNumberCell(ROWCOL row, ROWCOL col, double value, int decimals);
    // In the sheet format's angle format: decimal degrees, degrees-minutes-seconds or gons.
    virtual void SetAngleCell(ROWCOL row, ROWCOL col, double degrees, int decimals);

    // The grid window's initial update, then its set-up as a report, the shared print device, the
    // page header and footer, the format and the job's decimals. Each sheet calls it first and then
    // fills itself.
    void OnInitialUpdate() override;

    // ApplySheetFormat, BuildSheet and a full redraw.
    void RefreshSheet();
    void SetupPageHeaderFooter();
    // The grid's standard style from the sheet's format.
    void ApplySheetFormat();
    void StoreColumnWidths();
    // Applies the stored widths, or stores the current ones when none are stored.
    void RestoreColumnWidths();
    bool HasStoredColumnWidths() const;
    void SetCellBackground(ROWCOL row, ROWCOL col, COLORREF colour) { SetCellBackgroundColor(row, col, colour); }
    // "[<length unit>]" and "[deg]".
    CString GetLinearUnitsLabel() const;
    CString GetAngularUnitsLabel() const;
    int GetFormatIndex() const { return m_formatIndex; }
    // The sheet's format record; null without a job or a record of that index.
    GridOptions* GetSheetFormat() const;
    // A workbook of the block's cells (pictures and "==" headings as " * "), or, when no workbook can be
    // written, tab-separated text in the same file. Nothing when the file cannot be created.
    void ExportRange(const CString& path, const CGXRange& range);
    // One line a row, each cell's text without tabs and line feeds followed by a tab; pictures as
    // "[Note]".
    void WriteRangeAsText(std::ostream& out, const CGXRange& range) const;

    // The current cell: cursor moves, clicks and searches go from it.
    void SetCurrentCell(ROWCOL row, ROWCOL col);
    ROWCOL GetCurrentRow() const { return m_currentRow; }
    ROWCOL GetCurrentCol() const { return m_currentCol; }
    // Text search from the cell after the current one, row by row; the match becomes the current cell.
    BOOL OnFindNext(const CString& text, BOOL forward, BOOL matchCase) override;

    BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
    // The pressed cell becomes the current cell.
    void OnLButtonDown(UINT flags, CPoint point) override;

    // In a tab window (CGXTabWnd) without a bar of its own (WS_VSCROLL, WS_HSCROLL), the sheet scrolls
    // with the tab window's shared bar of that kind.
    CScrollBar* GetScrollBarCtrl(int bar) const override;
    // The window's parent when it is a tab window; with any false, also null while an ancestor is
    // minimised.
    static CGXTabWnd* GetParentTabWnd(const CWnd* window, bool any);

    // ---- Commands of every sheet ----
    void OnFind();
    void OnFonts();
    void OnCellColor();
    void OnPrecision();
    void OnApplyFormatToAll();
    void OnRestoreDefaultFormat();
    void OnExcelExport();
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The selection (or the current cell) as tab-separated text on the clipboard.
    void OnEditCopy();
    void OnKeyDown();
    void OnKeyUp();
    void OnKeyLeft();
    void OnKeyRight();
    void OnPageDown();
    void OnPageUp();

    // The printing steps: the print dialog (none while printing directly, the selection offered), and
    // the grid's page layout, pages, and end.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info);
    virtual void OnPrint(CPrintDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CPrintDC* dc, CPrintInfo* info);
    // The page header and footer for printing: "$F" the job's file name, "$D" the date, "$R" the
    // sheet's name; the page tokens stay for the pages.
    void ExpandPrintTokens(CGridProperties::PrintBlock& block) const;

    CString m_sheetName = "Base";
    int m_formatIndex = BaseFormat;
    int m_angularDecimals = 4;
    int m_linearDecimals = 4;
    BOOL m_directPrint = FALSE;

protected:
    // The point group and the point a row's reference designates in the job as it is now: null when
    // the job changed since the sheet was built and the reference no longer leads to a point.
    Container* FindGroup(const TargetRef& point) const;
    Target* FindPoint(const TargetRef& point) const;
    // The text through the language object.
    static CString Translated(const char* text);
    // The print run: dialog, output file, pages.
    void RunPrint(bool preview);

private:
    CTDoc* m_pDocument = nullptr;
    ROWCOL m_currentRow = 1;
    ROWCOL m_currentCol = 1;
    // The header and footer as set up, while a print run shows them expanded.
    CGridProperties::PrintBlock m_setHeader;
    CGridProperties::PrintBlock m_setFooter;
};
