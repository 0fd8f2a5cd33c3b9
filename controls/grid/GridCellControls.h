#pragma once
// The program's cell controls of the grid windows (CGridControl). The notifying ones tell the grid's
// owning dialog what the operator did, by window messages carrying the cell's row (CGridControl's
// k... messages); CGridControl::RegisterCellControls puts them on a grid under their kinds:
// - GridEditBox (52512) and GridHotSpot (52518, an edit cell with a button) report the end of editing;
//   the hot spot also its button, and a release on an empty, "::" or read-only cell, which it does not
//   edit.
// - GridComboBox (52527) reports a choice picked from its open list in columns 4, 5 and 6.
// - GridPushButton (52514) reports clicks.
// - GridForceFitStatic (867): a read-only text that, wider than its cell, shows its beginning and its
//   end with " [...] " between them. Printed texts are whole.
// - GridWndCtrlWrapper (858): a cell holding a nested grid window, drawn in place unless it is the
//   active current cell, when the live window sits over the cell.
// Picture cells besides: CGXIconControl (104) draws the program's icon "#ICO(n)", 32 x 32, centred;
// CGridImageCtrl (859) the style's picture scaled into the cell, proportions kept, the style's margin
// free on every side.
#include "platform/grid/CGXControl.h"

#include <functional>
#include <memory>

class CGridControl;
struct CGXImage;

// The window the notifying cells report to: the grid's owner, else its parent; null without either.
CWnd* GridMessageTarget(CGXGridCore* grid);

class GridEditBox : public CGXEditControl
{
public:
    explicit GridEditBox(CGXGridCore* grid) : CGXEditControl(grid, kEditId) {}
    static constexpr UINT kEditId = 52512;
    // Sends the end of editing to the owner first, while the notify flag is 1.
    BOOL OnEndEditing() override;
    // The owner's answer to the last end of editing (the kit ends it whatever the answer).
    LRESULT GetOwnerAnswer() const { return m_answer; }
    // 1 (the start): the end of editing is reported; 0 while the owner writes its own cells.
    void SetNotifyFlag(int flag) { m_notify = flag; }
    int GetNotifyFlag() const { return m_notify; }

private:
    LRESULT m_answer = 0;
    int m_notify = 1;
};

class GridComboBox : public CGXComboBox
{
public:
    static constexpr UINT kEditId = 52527, kListId = 52528;
    explicit GridComboBox(CGXGridCore* grid);
    ~GridComboBox() override;
    // The drop-down a choice message names, while it still exists; null once it is gone.
    static const GridComboBox* Live(LPARAM combo);
    // A selection change of the open list (notification 1 in the high word) from another window than
    // the control's own edit window posts the choice for columns 4, 5 and 6.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class GridHotSpotButton : public CGXHotSpotButton
{
public:
    using CGXHotSpotButton::CGXHotSpotButton;
    // A button face with a small arrow under a bar; shown pressed when active, focused and pressed.
    void Draw(CDC& dc, BOOL active) override;
};

class GridHotSpot : public CGXHotSpotEdit
{
public:
    static constexpr UINT kEditId = 52518;
    // Its button is a GridHotSpotButton.
    explicit GridHotSpot(CGXGridCore* grid);
    BOOL OnEndEditing() override;
    LRESULT GetOwnerAnswer() const { return m_answer; }
    void OnClickedButton(CGXChild* child) override;
    // An empty, "::" or read-only cell reports a press instead of starting to edit.
    BOOL LButtonUp(UINT flags, CPoint point, UINT hit) override;

private:
    LRESULT m_answer = 0;
};

class GridChildPushButton : public CGXButton
{
public:
    using CGXButton::CGXButton;
};

class GridPushButton : public CGXPushbutton
{
public:
    // The face colour a style may give as a decimal number under this user attribute.
    static constexpr int kFaceColorAttribute = 52569;
    // Its child button is a GridChildPushButton.
    explicit GridPushButton(CGXGridCore* grid);
    void OnClickedButton(CGXChild* child) override;
    // A raised (pressed: sunken) face captioned with the style's choice-list text; a disabled button's
    // caption is etched and never shows the focus.
    void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standard) override;
};

class GridForceFitStatic : public CGXStatic
{
public:
    static constexpr int kKind = 867;
    static constexpr const char* kEllipsis = " [...] ";

    using CGXStatic::CGXStatic;

    // The text as it fits the rectangle's width in the device context's font: unchanged (false)
    // when it fits, else the same number of leading and trailing characters around the ellipsis
    // (true). When not even one character on each side fits, out is left alone and the result is
    // false.
    static bool FitText(CDC& dc, const CString& text, const RECT& rect, CString& out);
    // The kit's static look with the text shortened to the text rectangle; whole when printing.
    void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standard) override;
    // The size of the text the cell shows (shortened to its whole covered block), not its full text.
    CSize CalcSize(CDC& dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standard,
                   BOOL vertical) override;
    bool SizesItself() const override { return true; }
    BOOL LButtonDown(UINT, CPoint, UINT) override { return FALSE; }

private:
    // The text shown in the text rectangle of a cell drawn into rect.
    CString Shortened(CDC& dc, ROWCOL row, ROWCOL col, const CRect& rect, const CGXStyle& style) const;
};

class GridWndCtrlWrapper : public CGXWndWrapper
{
public:
    static constexpr int kKind = 858;
    explicit GridWndCtrlWrapper(CGXGridCore* grid) : CGXWndWrapper(grid) {}
    GridWndCtrlWrapper(CGXGridCore* grid, CWnd* wnd, BOOL destroy, BOOL canActivate, BOOL invertBorders)
        : CGXWndWrapper(grid, wnd, destroy, canActivate, invertBorders)
    {
    }

    // The nested grid, when the wrapped window is one.
    CGridControl* NestedGrid() const;
    // Printing, another cell than the bound one, or inactive: the nested grid's cells drawn into the
    // cell; else the live window over the cell.
    void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standard) override;
    // Scrolling the outer grid deactivates the cell when the grid window has scroll bars.
    void OnNotifyMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CGXIconControl : public CGXStatic
{
public:
    static constexpr int kKind = 104;
    static constexpr int kIconSize = 32;
    // The program's icon pictures, by resource number; the host gives them (null: none).
    using IconSource = std::function<std::shared_ptr<const CGXImage>(int icon)>;
    static void SetIconSource(IconSource source);
    static bool HasIconSource();

    using CGXStatic::CGXStatic;

    // The icon number of a value "#ICO(n)"; false for any other value.
    static bool IconNumber(const CString& value, int& icon);
    // Where the icon's top-left corner goes: centred, but never left of or above the cell.
    static CPoint IconOrigin(const RECT& cell);
    // The background, then the icon, then the frame; other values draw only the background.
    void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standard) override;
};

class CGridImageCtrl : public CGXControl
{
public:
    static constexpr int kKind = 859;
    explicit CGridImageCtrl(CGXGridCore* grid = nullptr) : CGXControl(grid) {}

    // The picture (0, 0, w, h) fitted into a cell of the size with the margin free around it,
    // proportions kept and centred; out is relative to the cell's top-left corner.
    virtual void FitImageRect(const RECT& image, CSize cell, RECT& out, int margin) const;
    // The background, then the style's picture, blended as it is stretched.
    void Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standard) override;
    // The present size of the cell's block: fitting rows or columns never changes an image cell.
    CSize CalcSize(CDC& dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standard,
                   BOOL vertical) override;
    bool SizesItself() const override { return true; }
};

// Draws a picture of 0xAARRGGBB pixels stretched over the rectangle.
void DrawGridImage(CDC& dc, const CGXImage& image, const RECT& dest);
