#pragma once
// The cells of the program's own grid window (CGridCtrl): the base cell with its text, state bits,
// format, colours, font and user value; the plain text cell; the default cells that give each area
// of the grid its colours, font and size; the in-place editor; and the two numeric cells of the
// point table (a double shown with fixed decimals, an integer).
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/LogFont.h"

#include <memory>
#include <optional>

class CDC;
class CGridCtrl;

// Cell state bits.
constexpr DWORD GVIS_FOCUSED = 0x01;
constexpr DWORD GVIS_SELECTED = 0x02;
constexpr DWORD GVIS_DROPHILITED = 0x04;
constexpr DWORD GVIS_READONLY = 0x08;
constexpr DWORD GVIS_FIXED = 0x10;
constexpr DWORD GVIS_FIXEDROW = 0x20;
constexpr DWORD GVIS_FIXEDCOL = 0x40;
constexpr DWORD GVIS_MODIFIED = 0x80;

// Text formats beyond the device context's own.
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// The starting character of an edit begun with a click.
constexpr UINT VK_LBUTTON = 0x01;


class CInPlaceEdit;

class CGridCellBase : public CObject
{
    DECLARE_DYNAMIC(CGridCellBase)
public:
    CGridCellBase() = default;
    ~CGridCellBase() override;

    virtual void SetText(const CString& text) { m_text = text; }
    virtual CString GetText() const { return m_text; }
    void SetImage(int image) { m_image = image; }
    int GetImage() const { return m_image; }
    void SetData(LPARAM data) { m_data = data; }
    LPARAM GetData() const { return m_data; }
    void SetState(DWORD state) { m_state = state; }
    DWORD GetState() const { return m_state; }
    void SetFormat(DWORD format) { m_format = format; }
    virtual DWORD GetFormat() const;
    void SetTextClr(COLORREF colour) { m_textColour = colour; }
    void SetBackClr(COLORREF colour) { m_backColour = colour; }
    COLORREF GetTextClr() const { return m_textColour; }
    COLORREF GetBackClr() const { return m_backColour; }
    // None: the font of the cell's default cell.
    void SetFont(const LOGFONT* font);
    virtual const LOGFONT* GetFont() const;
    void SetMargin(UINT margin) { m_margin = margin; }
    UINT GetMargin() const { return m_margin; }
    void SetGrid(CGridCtrl* grid) { m_grid = grid; }
    CGridCtrl* GetGrid() const { return m_grid; }
    void SetCoords(int row, int col) { m_row = row, m_col = col; }
    int GetRow() const { return m_row; }
    int GetCol() const { return m_col; }

    bool IsFocused() const { return (m_state & GVIS_FOCUSED) != 0; }
    bool IsSelected() const { return (m_state & GVIS_SELECTED) != 0; }
    bool IsFixed() const { return (m_state & GVIS_FIXED) != 0; }
    bool IsFixedRow() const { return (m_state & GVIS_FIXEDROW) != 0; }
    bool IsFixedCol() const { return (m_state & GVIS_FIXEDCOL) != 0; }

    // The default cell of the cell's area (colours, font and format it inherits).
    const class CGridDefaultCell* GetDefaultCell() const;

    // Copies the attributes (text, image, user value, state, format, colours, font, margin).
    virtual void operator=(const CGridCellBase& cell);

    // Paints background, text and the focus frame into the rectangle.
    virtual BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd = TRUE);
    virtual BOOL PrintCell(CDC* dc, int row, int col, CRect rect);
    // The rectangle narrowed to where the text goes.
    virtual BOOL GetTextRect(LPRECT rect);
    // The size the text needs in the cell's font, margins included.
    virtual CSize GetTextExtent(const CString& text, CDC* dc = nullptr);
    virtual CSize GetCellExtent(CDC* dc);
    virtual CString GetTipText() const { return GetText(); }
    virtual BOOL GetTipTextRect(LPRECT rect) { return GetTextRect(rect); }

    // In-place editing: the editor is a child of the grid with the control id, started by the
    // character (1 for a click).
    virtual BOOL Edit(int row, int col, CRect rect, CPoint point, UINT id, UINT ch);
    virtual void EndEdit();
    virtual BOOL ValidateEdit(const CString&) { return TRUE; }
    BOOL IsEditing() const { return m_editing; }
    CWnd* GetEditWnd() const;
    // Called when the editor has ended.
    virtual void OnEndEdit();

    // Callbacks with the point relative to the cell.
    virtual void OnClick(CPoint) {}
    virtual void OnClickDown(CPoint) {}
    virtual void OnRClick(CPoint) {}
    virtual void OnDblClick(CPoint) {}
    virtual void OnMouseOver() {}
    // The cursor over the cell: an arrow.
    virtual BOOL OnSetCursor() { return FALSE; }

protected:
    CString m_text;

private:
    int m_image = -1;
    LPARAM m_data = 0;
    DWORD m_state = 0;
    std::optional<DWORD> m_format;
    COLORREF m_textColour = CLR_DEFAULT;
    COLORREF m_backColour = CLR_DEFAULT;
    std::optional<LOGFONT> m_font;
    UINT m_margin = 3;
    CGridCtrl* m_grid = nullptr;
    int m_row = -1;
    int m_col = -1;
    bool m_editing = false;
    CInPlaceEdit* m_edit = nullptr; // owned by the grid
};

// The plain text cell.
class CGridCell : public CGridCellBase
{
    DECLARE_DYNCREATE(CGridCell)
};

// What new cells of one area of the grid take: colours, font, format, width and height.
class CGridDefaultCell : public CGridCell
{
    DECLARE_DYNCREATE(CGridDefaultCell)
public:
    CGridDefaultCell();
    DWORD GetFormat() const override { return m_defaultFormat; }
    void SetDefaultFormat(DWORD format) { m_defaultFormat = format; }
    const LOGFONT* GetFont() const override { return &m_logFont; }
    // Takes the font and sizes itself from it: the width of " XXXXXXXXXXXX " and one and a half
    // times its height.
    void SetDefaultFont(const LOGFONT& font);
    int GetWidth() const { return m_size.cx; }
    int GetHeight() const { return m_size.cy; }
    void SetWidth(int width) { m_size.cx = width; }
    void SetHeight(int height) { m_size.cy = height; }

private:
    DWORD m_defaultFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    LOGFONT m_logFont;
    CSize m_size;
};

// A double shown with a fixed number of decimals.
class GridCellVC : public CGridCell
{
    DECLARE_DYNCREATE(GridCellVC)
public:
    void SetText(const CString& text) override;
    // Stores the value and shows it with the decimals.
    void SetValue(double value);
    double GetValue() const { return m_value; }
    void SetDecimalPlaces(int places) { m_decimals = places; }
    int GetDecimalPlaces() const { return m_decimals; }
    // Digits with at most one ".", one "-" and one "+", anywhere.
    static bool IsNumber(const CString& text);

private:
    void ShowValue();
    double m_value = 0.0;
    int m_decimals = 4;
};

// An integer cell (the point table's hidden identifier column).
class GridCellDWORD_PTR : public CGridCell
{
    DECLARE_DYNCREATE(GridCellDWORD_PTR)
public:
    void SetText(const CString& text) override;
    void SetValue(int value);
    int GetValue() const { return m_value; }
    // Digits with at most one "-" and one "+", anywhere.
    static bool IsInteger(const CString& text);

private:
    int m_value = -1;
};

// The in-place editor of a cell. Return, Tab, the arrow and paging keys and the loss of the focus
// end it; Escape ends it with the text it started with. The end is told to the grid as WM_NOTIFY
// GVN_ENDLABELEDIT with a GV_DISPINFO.
class CInPlaceEdit : public CEdit
{
    DECLARE_DYNAMIC(CInPlaceEdit)
public:
    CInPlaceEdit(CGridCtrl* grid, CRect rect, UINT id, int row, int col, const CString& text, UINT firstChar);
    ~CInPlaceEdit() override;
    // Ends the editing as if the key had been pressed (0 for a loss of the focus).
    void EndEdit(UINT key);
    bool IsEnding() const { return m_ending; }
    // The grid goes away: the editor closes without reporting its text.
    void Abandon() { m_ending = true; }
    int GetRow() const { return m_row; }
    int GetCol() const { return m_col; }

    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    CGridCtrl* m_grid;
    int m_row;
    int m_col;
    CString m_initialText;
    bool m_ending = false;
};

// The record of the end of an in-place edit.
struct GV_DISPINFO {
    NMHDR hdr;
    int row = -1;
    int col = -1;
    CString text;
    UINT key = 0;
};
