#include "controls/grid/TitleTip.h"

#include "platform/gdi/CDC.h"

#include <algorithm>

namespace
{
constexpr COLORREF kTipBack = RGB(255, 255, 225);
constexpr COLORREF kTipText = RGB(0, 0, 0);

CSize TextSize(CDC& dc, const std::optional<LOGFONT>& logFont, const CString& text)
{
    CFont font;
    CFont* old = nullptr;
    if (logFont && font.CreateFontIndirect(&*logFont))
        old = dc.SelectObject(&font);
    const CSize size = dc.GetTextExtent(text);
    if (old)
        dc.SelectObject(old);
    return size;
}
} // namespace

bool CTitleTip::Show(const CRect& tipRect, const CString& text, const CRect& cellRect, const LOGFONT* font,
                     COLORREF textColour, COLORREF backColour)
{
    std::optional<LOGFONT> tipFont;
    if (font)
        tipFont = *font;
    CImageDC measure(1, 1);
    const int width = text.IsEmpty() ? 0 : int(TextSize(measure, tipFont, text).cx);
    if (width <= tipRect.Width()) {
        Hide();
        return false;
    }
    m_text = text;
    m_rect = CRect(tipRect.left, cellRect.top, tipRect.left + width + 2, cellRect.bottom + 1);
    m_font = tipFont;
    m_textColour = textColour;
    m_backColour = backColour;
    return true;
}

void CTitleTip::Hide()
{
    m_text.Empty();
    m_rect = CRect();
}

void CTitleTip::Draw(CDC& dc) const
{
    if (!IsShown())
        return;
    const CRect& tip = m_rect;
    dc.FillSolidRect(tip.left, tip.top, tip.Width() + 1, tip.Height(),
                     m_backColour == CLR_DEFAULT ? kTipBack : m_backColour);
    CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&frame);
    dc.MoveTo(tip.left, tip.top);
    dc.LineTo(tip.right, tip.top);
    dc.LineTo(tip.right, tip.bottom - 1);
    dc.LineTo(tip.left, tip.bottom - 1);
    dc.LineTo(tip.left, tip.top);
    dc.SelectObject(oldPen);
    dc.SetTextColor(m_textColour == CLR_DEFAULT ? kTipText : m_textColour);
    dc.SetBkMode(TRANSPARENT);
    CFont font;
    CFont* oldFont = nullptr;
    if (m_font && font.CreateFontIndirect(&*m_font))
        oldFont = dc.SelectObject(&font);
    CRect line(tip.left + 1, tip.top + std::max<LONG>(0, (tip.Height() - dc.GetTextExtent(m_text).cy) / 2), tip.right,
               tip.bottom);
    dc.DrawText(m_text, &line, DT_SINGLELINE);
    if (oldFont)
        dc.SelectObject(oldFont);
}
