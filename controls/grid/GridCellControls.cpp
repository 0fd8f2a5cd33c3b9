#include "controls/grid/GridCellControls.h"

#include "platform/gdi/CDC.h"

#include <algorithm>
#include <cstdlib>

bool GridForceFitStatic::FitText(CDC& dc, const CString& text, const RECT& rect, CString& out)
{
    const LONG width = rect.right - rect.left;
    if (width >= dc.GetTextExtent(text).cx) {
        out = text;
        return false;
    }
    // Front and back grow together by one character while the candidate stays narrower.
    CString best;
    for (int length = 1; length <= text.GetLength(); ++length) {
        const CString candidate = text.Left(length) + kEllipsis + text.Right(length);
        if (dc.GetTextExtent(candidate).cx >= width)
            break;
        best = candidate;
    }
    if (best.IsEmpty())
        return false;
    out = best;
    return true;
}

CString GridForceFitStatic::ShownText(CDC& dc, const CString& text, const RECT& rect, bool printing)
{
    CString shown = text;
    if (!printing && !text.IsEmpty())
        FitText(dc, text, rect, shown);
    return shown;
}

bool CGXIconControl::IconNumber(const CString& value, int& icon)
{
    if (value.Left(4) != "#ICO")
        return false;
    const int close = value.Find(')');
    const CString digits = value.Mid(5, close < 0 ? value.GetLength() : close - 5);
    icon = std::atoi(digits.GetString());
    return true;
}

CPoint CGXIconControl::IconOrigin(const RECT& cell)
{
    const LONG width = cell.right - cell.left, height = cell.bottom - cell.top;
    return CPoint(cell.left + std::max<LONG>(0, (width - kIconSize) / 2),
                  cell.top + std::max<LONG>(0, (height - kIconSize) / 2));
}

void CGridImageCtrl::FitImageRect(const RECT& image, CSize cell, RECT& out, int margin) const
{
    const double w = image.right - image.left, h = image.bottom - image.top;
    const int available = cell.cx - 2 * margin, availableHeight = cell.cy - 2 * margin;
    out = RECT{0, 0, 0, 0};
    if (w <= 0 || h <= 0)
        return;
    int outWidth, outHeight;
    if (w < h) {
        const double ratio = h / w;
        outHeight = availableHeight;
        outWidth = int(availableHeight / ratio);
        if (available < outWidth) {
            outWidth = available;
            outHeight = int(ratio * available);
        }
    } else {
        const double ratio = w / h;
        outWidth = available;
        outHeight = int(available / ratio);
        if (availableHeight < outHeight) {
            outHeight = availableHeight;
            outWidth = int(availableHeight * ratio);
        }
    }
    const int dx = (available - outWidth) / 2 + margin, dy = (availableHeight - outHeight) / 2 + margin;
    out = RECT{dx, dy, dx + outWidth, dy + outHeight};
}
