#pragma once
// The program's picture and text-fitting cells of the grid windows (CGridControl):
// - GridForceFitStatic (kind 867): a read-only text cell that, when its text is wider than the
//   cell, shows its beginning and its end with " [...] " between them. Printed texts are whole.
// - CGXIconControl (kind 104): the program's icon "#ICO(n)", 32 x 32, centred in the cell.
// - CGridImageCtrl (kind 859): the style's picture scaled into the cell, proportions kept, the
//   style's margin free on every side.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CDC;
class CGXStyle;

class GridForceFitStatic
{
public:
    static constexpr int kKind = 867;
    static constexpr const char* kEllipsis = " [...] ";

    // The text as it fits the rectangle's width in the device context's font: unchanged (false)
    // when it fits, else the same number of leading and trailing characters around the ellipsis
    // (true). When not even one character on each side fits, out is left alone and the result is
    // false.
    static bool FitText(CDC& dc, const CString& text, const RECT& rect, CString& out);
    // The text a cell of the style shows in the rectangle: shortened on the screen, whole in print.
    static CString ShownText(CDC& dc, const CString& text, const RECT& rect, bool printing);
};

class CGXIconControl
{
public:
    static constexpr int kKind = 104;
    static constexpr int kIconSize = 32;

    // The icon number of a value "#ICO(n)"; false for any other value.
    static bool IconNumber(const CString& value, int& icon);
    // Where the icon's top-left corner goes: centred, but never left of or above the cell.
    static CPoint IconOrigin(const RECT& cell);
};

class CGridImageCtrl
{
public:
    static constexpr int kKind = 859;

    virtual ~CGridImageCtrl() = default;
    // The picture (0, 0, w, h) fitted into a cell of the size with the margin free around it,
    // proportions kept and centred; out is relative to the cell's top-left corner.
    virtual void FitImageRect(const RECT& image, CSize cell, RECT& out, int margin) const;
    // An image cell asks for the size it has: fitting rows or columns never changes it.
    static CSize CalcSize(CSize present) { return present; }
};
