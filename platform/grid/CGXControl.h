#pragma once
// The cell controls of the grid: the behaviour of one cell kind, shared by every cell of that kind.
// A grid registers one control per kind (CGXGridCore::RegisterControl); the grid binds it to the cell
// it works on (Init), and asks it to draw a cell, to give the size a cell needs, and to answer the
// mouse and the end of editing. Children are the small buttons a control draws inside its cell.
#include "platform/grid/CGXRange.h"
#include "platform/grid/CGXStyle.h"

#include <memory>
#include <vector>

class CDC;
class CFont;
class CGXControl;
class CGXGridCore;
class CWnd;

// The kit's caption of a button: the text in the rectangle by the DrawText format (DT_WORDBREAK
// and the alignments), in the device context's font and text colour over a transparent background;
// with focus, a black dotted focus rectangle around the rectangle's text.
void GXDrawFocusText(CDC& dc, const CRect& rect, const CString& text, UINT format, bool focus);

// A button drawn inside a cell by its control.
class CGXChild
{
public:
    explicit CGXChild(CGXControl* owner) : m_pComposite(owner) {}
    virtual ~CGXChild() = default;

    // Where the child sits, in the grid's client coordinates.
    void SetRect(const CRect& rect) { m_rect = rect; }
    const CRect& GetRect() const { return m_rect; }
    virtual void Draw(CDC& dc, BOOL active);
    CGXControl* GetComposite() const { return m_pComposite; }

    bool m_bPressed = false;
    bool m_bFocus = false;

protected:
    CGXControl* m_pComposite;
    CRect m_rect;
};

// The kit's plain button child: a raised face.
class CGXButton : public CGXChild
{
public:
    using CGXChild::CGXChild;
    void Draw(CDC& dc, BOOL active) override;
};

// The button of an edit-with-button cell.
class CGXHotSpotButton : public CGXButton
{
public:
    using CGXButton::CGXButton;
};

class CGXControl
{
public:
    // Hit states handed to the mouse handlers.
    enum { HitCell = 1, HitChild = 2 };

    explicit CGXControl(CGXGridCore* grid) : m_pGrid(grid) {}
    virtual ~CGXControl();
    CGXControl(const CGXControl&) = delete;
    CGXControl& operator=(const CGXControl&) = delete;

    CGXGridCore* Grid() const { return m_pGrid; }
    // Binds the control to the cell.
    virtual void Init(ROWCOL row, ROWCOL col);
    ROWCOL GetRow() const { return m_nRow; }
    ROWCOL GetCol() const { return m_nCol; }
    // The bound cell's value.
    CString GetValue() const;
    // Active: the operator works in the bound cell through the control's own window.
    BOOL IsActive() const { return m_bActive; }
    // The children have the focus while the control is active.
    virtual void SetActive(BOOL active);
    // Redraws the bound cell.
    virtual void Refresh();

    // Draws the cell into the rectangle (the cell's own, in the device context's units).
    virtual void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                      const CGXStyle* standard);
    // The size the cell needs for its content; vertical asks for the height at the cell's width.
    virtual CSize CalcSize(CDC& dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standard,
                           BOOL vertical);
    // True when fitting rows asks the control for the cells' heights, else the grid measures their texts.
    virtual bool SizesItself() const { return false; }
    // The part of the cell rectangle the content goes into.
    virtual CRect GetCellRect(ROWCOL row, ROWCOL col, const CRect& rect, const CGXStyle* style) const;

    // Mouse and editing; TRUE when the control handled it (the grid then does nothing more).
    virtual BOOL LButtonDown(UINT flags, CPoint point, UINT hit);
    virtual BOOL LButtonUp(UINT flags, CPoint point, UINT hit);
    // Editing of the bound cell ends; FALSE keeps it going.
    virtual BOOL OnEndEditing() { return TRUE; }
    virtual void OnClickedButton(CGXChild*) {}
    // A command of the control's window; TRUE when handled.
    virtual BOOL OnCommand(WPARAM, LPARAM) { return FALSE; }
    // A message the grid window received (scrolling, for one), handed to every registered control.
    virtual void OnNotifyMsg(UINT, WPARAM, LPARAM) {}

    // Children, owned by the control.
    void AddChild(std::unique_ptr<CGXChild> child) { m_children.push_back(std::move(child)); }
    // Takes the child out, handing it back to the caller.
    std::unique_ptr<CGXChild> RemoveChild(CGXChild* child);
    const std::vector<std::unique_ptr<CGXChild>>& GetChildren() const { return m_children; }

protected:
    // The kit's static look: the interior, the value's text in the style's font, colour and
    // alignment, then the borders.
    void DrawBackground(CDC& dc, const CRect& rect, const CGXStyle& style) const;
    void DrawFrame(CDC& dc, const CRect& rect, const CGXStyle& style) const;
    void DrawStyledText(CDC& dc, const CRect& rect, const CString& text, const CGXStyle& style) const;
    // The text size of the content in the style's font, wrapped at the width when the style wraps.
    CSize TextSize(CDC& dc, const CString& text, const CGXStyle& style, int width) const;
    // Selects the style's font (face, points, bold, italic) into the device context; font keeps it.
    static void SelectStyleFont(CDC& dc, const CGXStyle& style, CFont& font);
    // The text the cell shows.
    virtual CString ShownValue(ROWCOL row, ROWCOL col, const CGXStyle& style) const;

    CGXGridCore* m_pGrid;
    ROWCOL m_nRow = 0;
    ROWCOL m_nCol = 0;
    BOOL m_bActive = FALSE;
    std::vector<std::unique_ptr<CGXChild>> m_children;
};

// The kit's read-only text cell.
class CGXStatic : public CGXControl
{
public:
    using CGXControl::CGXControl;
};

// The kit's edit cell; editing is the host's, the control decides when it may end.
class CGXEditControl : public CGXStatic
{
public:
    CGXEditControl(CGXGridCore* grid, UINT editId) : CGXStatic(grid), m_nEditId(editId) {}
    UINT GetEditId() const { return m_nEditId; }
    // Whether the last edit changed the cell's text.
    BOOL GetModify() const { return m_bModified; }
    void SetModify(BOOL modified) { m_bModified = modified; }

private:
    UINT m_nEditId;
    BOOL m_bModified = FALSE;
};

// An edit cell with a button at its right; the button is its one child.
class CGXHotSpotEdit : public CGXEditControl
{
public:
    CGXHotSpotEdit(CGXGridCore* grid, UINT editId);
    // The child button.
    CGXChild* GetButton() const { return GetChildren().empty() ? nullptr : GetChildren().front().get(); }
};

// A drop-down cell: an edit window with a list of choices (the style's choice list).
class CGXComboBox : public CGXEditControl
{
public:
    CGXComboBox(CGXGridCore* grid, UINT editId, UINT listId, UINT flags)
        : CGXEditControl(grid, editId), m_nListId(listId), m_nFlags(flags)
    {
    }
    ~CGXComboBox() override;
    // Whether the list is open.
    BOOL GetDroppedState() const { return m_bDropped; }
    void SetDroppedState(BOOL dropped);
    // The control's own edit window, as a command's sender.
    LPARAM GetEditWindow() const { return LPARAM(this); }
    // One of the kit's display options of drop-down cells.
    bool m_bDisplayChoice = false;

private:
    UINT m_nListId;
    UINT m_nFlags;
    BOOL m_bDropped = FALSE;
};

// Whether a window's non-client activation is to be swallowed: true while the list of a drop-down cell
// of any grid is open, so that the window the grid lies in keeps its caption active.
BOOL GXDiscardNcActivate();

// A push-button cell captioned with the style's choice-list text; its button is its one child.
class CGXPushbutton : public CGXControl
{
public:
    explicit CGXPushbutton(CGXGridCore* grid);
    CGXChild* GetButton() const { return GetChildren().empty() ? nullptr : GetChildren().front().get(); }
    // A release on an enabled (not read-only) button clicks it.
    BOOL LButtonUp(UINT flags, CPoint point, UINT hit) override;
};

// A cell that holds a window: inactive it is drawn in place, active the window sits over the cell.
class CGXWndWrapper : public CGXControl
{
public:
    CGXWndWrapper(CGXGridCore* grid, CWnd* wnd = nullptr, BOOL destroy = FALSE, BOOL canActivate = TRUE,
                  BOOL invertBorders = FALSE);
    ~CGXWndWrapper() override;

    CWnd* GetWnd() const { return m_pWnd; }
    BOOL CanActivate() const { return m_bCanActivate; }
    // Only a control that may be activated becomes active.
    void SetActive(BOOL active) override { CGXControl::SetActive(active && m_bCanActivate); }
    // The window's place when active, in the grid's client coordinates.
    const CRect& GetWndRect() const { return m_wndRect; }

    // The frame; then the window is placed over the cell and shown.
    void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standard) override;

protected:
    CWnd* m_pWnd;
    BOOL m_bDestroy;
    BOOL m_bCanActivate;
    BOOL m_bInvert;
    CRect m_wndRect;
};
