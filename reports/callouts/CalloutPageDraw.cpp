// Drawing a callout page and hit-testing its boxes.
#include "platform/gdi/CDC.h"
#include "platform/ui/StockFont.h"
#include "reports/CalloutPage.h"
#include "view/render/RenderContext2D.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

void CalloutPage::Draw(CDC* dc, const RenderContext2D* context)
{
    dc->SetBkMode(TRANSPARENT);
    UINT savedAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    COLORREF savedText = dc->SetTextColor(m_textColour);
    LOGFONT description;
    // Converts points to device pixels: 10 points at 96 pixels per inch are 13. With a context
    // scale of 2 the height becomes -26; a negative lfHeight asks for the character height rather
    // than the cell height.
    const int height = -MulDiv(m_fontSize, dc->GetDeviceCaps(LOGPIXELSY), 72);
    description.lfHeight = -int(std::abs(height) * context->Scale + 0.5);
    std::strncpy(description.lfFaceName, m_fontName.GetString(), LF_FACESIZE - 1);
    // The font is a member that survives from the previous call, so its old object has to go
    // before a new one is created.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&description);
    CFont savedFont = *dc->SelectObject(&m_font);
    CPen pen(PS_SOLID, m_borderThickness, m_borderColour);
    CPen savedPen = *dc->SelectObject(&pen);
    CBrush brush(m_fillColour);
    CBrush savedBrush = *dc->SelectObject(&brush);
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i) {
        Callout* callout = m_callouts.GetAt(i);
        // The page owns these two settings. They are handed down before each draw because
        // Callout::Draw reads its own copies.
        callout->m_leaderThickness = m_leaderThickness;
        callout->m_divideTextWithLines = m_divideTextWithLines;
        callout->Draw(dc, context);
        // A text colour set while drawing one callout must not carry over to the next.
        dc->SetTextColor(m_textColour);
    }
    dc->SelectObject(&savedFont);
    dc->SelectObject(&savedPen);
    dc->SelectObject(&savedBrush);
    dc->SetTextColor(savedText);
    dc->SetTextAlign(savedAlign);
}

bool CalloutPage::HitTest(const CPoint& point, int* index) const
{
    // Goes backwards because later callouts are drawn over earlier ones: where boxes 0 and 2
    // overlap, the click belongs to 2.
    for (unsigned long i = m_callouts.GetSize(); i-- > 0;) {
        const CRect& box = m_callouts.GetAt(i)->m_screenRect;
        // An all-zero rectangle belongs to a callout that has not been laid out yet.
        if (box.IsRectNull())
            continue;
        if (box.PtInRect(point)) {
            if (index)
                *index = int(i);
            return true;
        }
    }
    return false;
}
