// Drawing, font fitting and dragging of text boxes.
#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWinApp.h"
#include "reports/TextBox.h"

#include <cmath>
#include <cstdlib>

namespace
{
// A font height one step smaller in size: negative heights are character heights.
int Smaller(int height)
{
    return height < 0 ? height + 1 : height - 1;
}

// Measures with a font of the given height; false when the font cannot be made.
bool WithFont(CDC* dc, LOGFONT font, int height, CFont& made)
{
    font.lfHeight = height;
    if (!made.CreateFontIndirect(&font))
        return false;
    dc->SelectObject(&made);
    return true;
}

// Puts the device context's font back when measuring ends.
class FontKept
{
public:
    explicit FontKept(CDC* dc) : m_dc(dc), m_font(dc->GetCurrentFont()) {}
    ~FontKept() { m_dc->SelectObject(&m_font); }
    FontKept(const FontKept&) = delete;
    FontKept& operator=(const FontKept&) = delete;

private:
    CDC* m_dc;
    CFont m_font;
};

void Report(const char* text)
{
    AfxMessageBox(BKWLang.Get(text), MB_OK);
}

// The frame (solid, or dotted for a selected box) and the fill; false when no pen could be made.
bool DrawOutline(const TextBox& box, CDC* dc, const CRect& o, bool dotted)
{
    if (box.m_bBordered || dotted) {
        CPen pen;
        if (!pen.CreatePen(dotted ? PS_DOT : PS_SOLID, 1, box.m_borderColor)) {
            Report("could not create pen!");
            return false;
        }
        CPen previous = *dc->SelectObject(&pen);
        dc->MoveTo(o.left, o.top);
        dc->LineTo(o.right, o.top);
        dc->LineTo(o.right, o.bottom);
        dc->LineTo(o.left, o.bottom);
        dc->LineTo(o.left, o.top);
        dc->SelectObject(&previous);
    }
    if (box.m_bFilled || box.m_bHighlighted)
        dc->FillSolidRect(o.left + 1, o.top + 1, std::abs(o.Width()) - 1, std::abs(o.Height()) - 1,
                          box.m_bHighlighted ? box.m_highlightColour : box.m_fillColor);
    return true;
}

} // namespace

TextBox::Frame TextBox::Layout(CSize size)
{
    int x1 = int(size.cx * m_topLeft.x), x2 = int(size.cx * m_bottomRight.x);
    if (std::abs(x2 - x1) < 10) {
        x2 = x1 + 10;
        if (size.cx != 0)
            m_bottomRight.x = double(x2) / size.cx;
    }
    int y1 = int(size.cy * m_topLeft.y), y2 = int(size.cy * m_bottomRight.y);
    if (std::abs(y2 - y1) < 10) {
        y2 = y1 + 10;
        if (size.cy != 0)
            m_bottomRight.y = double(y2) / size.cy;
    }
    Frame frame;
    frame.outer = CRect(x1, y1, x2, y2);
    frame.inner = CRect(int(m_fMargin + x1), int(m_fMargin + y1), int(x2 - m_fMargin), int(y2 - m_fMargin));
    return frame;
}

bool TextBox::FitFont(CDC* dc, CSize size, int& height)
{
    const FontKept kept(dc);
    CFont font;
    if (!WithFont(dc, m_font, m_font.lfHeight, font))
        return false;
    int widest = 0, total = 0;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        CSize extent = dc->GetTextExtent(m_lines[i]);
        widest = std::max(widest, int(extent.cx));
        total += extent.cy;
    }
    CRect inner = Layout(size).inner;
    int w = inner.Width(), h = inner.Height();
    double sx = widest == 0 ? 1.0 : double(w) / widest;
    double sy = total == 0 ? 1.0 : double(h) / total;
    height = int(m_font.lfHeight * std::min(sx, sy));
    if (height == 0)
        height = m_font.lfHeight < 0 ? -1 : 1;
    // Shrink until every line fits; the smallest font (one unit) ends the search.
    for (;;) {
        CFont trial;
        if (!WithFont(dc, m_font, height, trial))
            return false;
        bool fits = true;
        for (INT_PTR i = 0; i < m_lines.GetSize() && fits; ++i) {
            CSize extent = dc->GetTextExtent(m_lines[i]);
            fits = extent.cx <= w && extent.cy <= h;
        }
        if (fits || std::abs(height) <= 1)
            break;
        height = Smaller(height);
    }
    return true;
}

bool TextBox::FitSingleLine(CDC* dc, const CString& text, CSize size, int& startHeight, int& height)
{
    const FontKept kept(dc);
    CFont font;
    if (!WithFont(dc, m_font, startHeight, font))
        return false;
    CSize extent = dc->GetTextExtent(text);
    double sx = extent.cx == 0 ? 1.0 : double(size.cx) / extent.cx;
    double sy = extent.cy == 0 ? 1.0 : double(size.cy) / extent.cy;
    height = int(startHeight * std::min(sx, sy));
    if (height == 0)
        height = startHeight < 0 ? -1 : 1;
    for (;;) {
        CFont trial;
        if (!WithFont(dc, m_font, height, trial))
            return false;
        extent = dc->GetTextExtent(text);
        if ((extent.cx <= size.cx && extent.cy <= size.cy) || std::abs(height) <= 1)
            return true;
        height = Smaller(height);
    }
}

void TextBox::Draw(CDC* dc, const CRect& rect, bool dotted)
{
    if (!m_bVisible)
        return;
    dc->SetTextColor(m_textColor);
    dc->SetBkMode(TRANSPARENT);
    int height = m_fixedHeight;
    if (!m_useFixedHeight && !FitFont(dc, rect.Size(), height)) {
        Report("could not create font 1");
        return;
    }
    Frame frame = Layout(rect.Size());
    frame.outer.OffsetRect(rect.left, rect.top);
    frame.inner.OffsetRect(rect.left, rect.top);
    if (!DrawOutline(*this, dc, frame.outer, dotted))
        return;
    CFont savedFont = dc->GetCurrentFont();
    CFont font;
    if (!WithFont(dc, m_font, height, font)) {
        Report("could not create font 2");
        return;
    }
    int x = frame.inner.left;
    UINT savedAlign = dc->GetTextAlign();
    bool alignChanged = m_bCentred || m_bRightAligned;
    if (m_bCentred) {
        dc->SetTextAlign(TA_CENTER);
        x = int((frame.inner.left + frame.inner.right) / 2);
    } else if (m_bRightAligned) {
        dc->SetTextAlign(TA_RIGHT);
        x = frame.inner.right;
    }
    int y = frame.inner.top;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        dc->TextOut(x, y, m_lines[i]);
        y += dc->GetTextExtent(m_lines[i]).cy;
    }
    if (alignChanged)
        dc->SetTextAlign(savedAlign);
    dc->SelectObject(&savedFont);
}

void TextBox::DrawInSize(CDC* dc, CSize size, bool dotted)
{
    if (!m_bVisible)
        return;
    dc->SetTextColor(m_textColor);
    dc->SetBkMode(TRANSPARENT);
    int height = m_fixedHeight;
    if (!m_useFixedHeight && !FitFont(dc, size, height)) {
        Report("could not create font 1");
        return;
    }
    Frame frame = Layout(size);
    if (!DrawOutline(*this, dc, frame.outer, dotted))
        return;
    CFont savedFont = dc->GetCurrentFont();
    CFont font;
    if (!WithFont(dc, m_font, height, font)) {
        Report("could not create font 2");
        return;
    }
    UINT savedAlign = dc->SetTextAlign(m_bRightAligned ? TA_RIGHT : TA_LEFT);
    int x = m_bRightAligned ? frame.inner.right : frame.inner.left;
    int total = 0;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
        total += dc->GetTextExtent(m_lines[i]).cy;
    int y = frame.inner.top + (frame.inner.Height() - total) / 2;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        dc->TextOut(x, y, m_lines[i]);
        y += dc->GetTextExtent(m_lines[i]).cy;
    }
    dc->SetTextAlign(savedAlign);
    dc->SelectObject(&savedFont);
}

void TextBox::DrawTag(CDC* dc, CSize size, bool top)
{
    if (!m_bVisible)
        return;
    const CString& text = top ? m_topTag : m_bottomTag;
    bool highlighted = top ? m_topTagHighlighted : m_bottomTagHighlighted;
    dc->SetTextColor(m_textColor);
    dc->SetBkMode(TRANSPARENT);
    Frame frame = Layout(size);
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, m_borderColor)) {
        Report("could not create pen!");
        return;
    }
    const CRect& o = frame.outer;
    CRect tag = top ? CRect(o.left + 5, o.top + 5, o.left + 65, o.top + 21)
                    : CRect(o.left + 5, o.bottom - 21, o.left + 65, o.bottom - 5);
    CPen previous = *dc->SelectObject(&pen);
    dc->MoveTo(tag.left, tag.top);
    dc->LineTo(tag.right, tag.top);
    dc->LineTo(tag.right, tag.bottom);
    dc->LineTo(tag.left, tag.bottom);
    dc->LineTo(tag.left, tag.top);
    dc->SelectObject(&previous);
    if (m_bFilled || highlighted)
        dc->FillSolidRect(tag.left + 1, tag.top + 1, tag.Width() - 1, tag.Height() - 1,
                          highlighted ? m_tagHighlightColour : m_tagFillColour);
    int start = -16, height = 0;
    CFont savedFont = dc->GetCurrentFont();
    CFont font;
    if (!FitSingleLine(dc, text, CSize(tag.Width() - 1, tag.Height() - 1), start, height) ||
        !WithFont(dc, m_font, height, font)) {
        Report("could not create font 2");
        return;
    }
    int textHeight = dc->GetTextExtent(text).cy;
    UINT savedAlign = dc->SetTextAlign(TA_RIGHT);
    dc->TextOut(tag.right - 1, int((tag.Height() - textHeight) / 2.0 + 0.5 + tag.top), text);
    dc->SetTextAlign(savedAlign);
    dc->SelectObject(&savedFont);
}

CPoint TextBox::Centre(CSize size) const
{
    return CPoint(int((int(size.cx * m_topLeft.x) + int(size.cx * m_bottomRight.x)) / 2),
                  int((int(size.cy * m_topLeft.y) + int(size.cy * m_bottomRight.y)) / 2));
}

bool TextBox::Contains(CSize size, CPoint point) const
{
    CRect outer(int(size.cx * m_topLeft.x), int(size.cy * m_topLeft.y), int(size.cx * m_bottomRight.x),
                int(size.cy * m_bottomRight.y));
    return outer.PtInRect(point);
}

int TextBox::NearestCorner(CPoint point, CSize size, float& distanceSquared) const
{
    int x1 = int(size.cx * m_topLeft.x), y1 = int(size.cy * m_topLeft.y);
    int x2 = int(size.cx * m_bottomRight.x), y2 = int(size.cy * m_bottomRight.y);
    const struct {
        int corner, x, y;
    } corners[] = {{0, x1, y1}, {1, x1, y2}, {3, x2, y2}, {2, x2, y1}};
    int best = -1;
    distanceSquared = 1000000.0f;
    for (const auto& c : corners) {
        long long dx = point.x - c.x, dy = point.y - c.y;
        float d = float(dx * dx + dy * dy);
        if (d < distanceSquared) {
            distanceSquared = d;
            best = c.corner;
        }
    }
    return best;
}

void TextBox::MoveBy(int dx, int dy, int cx, int cy)
{
    if (cx == 0 || cy == 0)
        return;
    m_topLeft.x = double(dx + int(cx * m_topLeft.x)) / cx;
    m_bottomRight.x = double(dx + int(cx * m_bottomRight.x)) / cx;
    m_topLeft.y = double(dy + int(cy * m_topLeft.y)) / cy;
    m_bottomRight.y = double(dy + int(cy * m_bottomRight.y)) / cy;
}

void TextBox::DragCorner(int corner, int dx, int dy, int cx, int cy)
{
    if (cx == 0 || cy == 0)
        return;
    Vector2D savedTopLeft = m_topLeft, savedBottomRight = m_bottomRight;
    auto moved = [](double fraction, int offset, int extent) { return (fraction * extent + offset) / extent; };
    double& x = (corner == 0 || corner == 1) ? m_topLeft.x : m_bottomRight.x;
    double& y = (corner == 0 || corner == 2) ? m_topLeft.y : m_bottomRight.y;
    if (corner < 0 || corner > 3)
        return;
    x = moved(x, dx, cx);
    y = moved(y, dy, cy);
    if (m_bottomRight.x <= m_topLeft.x || m_bottomRight.y <= m_topLeft.y) {
        m_topLeft = savedTopLeft;
        m_bottomRight = savedBottomRight;
    }
}
