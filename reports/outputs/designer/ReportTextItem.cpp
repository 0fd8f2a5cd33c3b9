#include "reports/outputs/designer/ReportTextItem.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CWnd.h"
#include "view/dialogs/DTextLabel.h"

#include <algorithm>

IMPLEMENT_SERIAL(ReportTextItem, ReportLayoutItem, 0)

struct ReportTextItem::FontScope {
    FontScope(CDC* dc, const ReportLayoutItem& item) : m_dc(dc)
    {
        LOGFONT description;
        int pointSize = 0;
        COLORREF color = 0;
        if (!item.GetFont(description, pointSize, color))
            return;
        m_previousFont = dc->GetCurrentFont();
        m_previousColor = dc->GetTextColor();
        CFont font;
        font.CreateFontIndirect(&description);
        dc->SelectObject(&font);
        dc->SetTextColor(color);
        m_selected = true;
    }
    ~FontScope()
    {
        if (!m_selected)
            return;
        m_dc->SelectObject(&m_previousFont);
        m_dc->SetTextColor(m_previousColor);
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

    CDC* m_dc;
    CFont m_previousFont;
    COLORREF m_previousColor = 0;
    bool m_selected = false;
};

ReportTextItem::ReportTextItem()
{
    m_lines.Add(CString());
}

void ReportTextItem::Serialize(CArchive& ar)
{
    ReportLayoutItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_lines.Serialize(ar);
}

void ReportTextItem::SetLines(const CStringArray& lines)
{
    m_lines.RemoveAll();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        m_lines.Add(lines[i]);
}

int ReportTextItem::Draw(CDC* dc)
{
    if (!dc)
        return 0;
    int previousMode = dc->SetBkMode(TRANSPARENT);
    {
        FontScope scope(dc, *this);
        LONG height = dc->GetTextExtent("W").cy;
        for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
            dc->TextOut(m_anchor.x, m_anchor.y - LONG(i) * height, m_lines[i]);
        CRect extent;
        Measure(dc, extent);
        m_extent = extent;
    }
    dc->SetBkMode(previousMode);
    return 1;
}

void ReportTextItem::Measure(CDC* dc, CRect& rect) const
{
    LONG width = 0;
    LONG height = 0;
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        CSize size = dc->GetTextExtent(m_lines[i].IsEmpty() ? CString("W") : m_lines[i]);
        width = std::max(width, LONG(size.cx));
        height += size.cy;
    }
    rect = CRect(m_anchor.x, m_anchor.y, m_anchor.x + width, m_anchor.y - height);
}

void ReportTextItem::BeginEdit(const CPoint& point)
{
    m_anchor = point;
    m_caret = point;
    m_bEditing = true;
}

void ReportTextItem::CreateCaretForFont(CDC* dc)
{
    if (!dc)
        return;
    FontScope scope(dc, *this);
    const CSize average = dc->GetTextExtent("x");
    const CSize character = dc->GetTextExtent("W");
    m_caretSize = CSize(std::max(LONG(1), LONG(average.cx / 8)), std::max(LONG(1), LONG(character.cy)));
}

void ReportTextItem::DrawCaret(CDC* dc) const
{
    if (!dc || !m_bCaretShown)
        return;
    CPen bar(PS_SOLID, 1, RGB(0, 0, 0));
    const CPen previous = dc->GetCurrentPen();
    dc->SelectObject(&bar);
    for (LONG x = m_caret.x; x < m_caret.x + m_caretSize.cx; ++x) {
        dc->MoveTo(x, m_caret.y);
        dc->LineTo(x, m_caret.y - m_caretSize.cy);
    }
    CPen restore = previous;
    dc->SelectObject(&restore);
}

int ReportTextItem::OnChar(CWnd* window, CDC* dc, UINT character)
{
    if (character <= 31 && character != 8 && character != 13 && character != 27)
        return 0;
    FontScope scope(dc, *this);
    int previousMode = dc->SetBkMode(TRANSPARENT);
    LONG height = dc->GetTextExtent("W").cy;
    INT_PTR current = m_nCurrentLine - 1;
    CString line = m_lines[current];
    LONG lineY = LineY(m_nCurrentLine, height);
    if (character == 8) {
        if (m_nColumn > 0) {
            line.Delete(m_nColumn - 1);
            m_lines[current] = line;
            m_caret = CPoint(m_anchor.x + dc->GetTextExtent(line).cx, lineY);
            --m_nColumn;
            if (window) {
                // What stood right of the shortened line.
                CRect rest(m_caret.x, lineY, std::max(m_extent.right, LONG(m_caret.x)), lineY - height);
                dc->LPtoDP(&rest);
                rest.NormalizeRect();
                window->InvalidateRect(&rest, TRUE);
            }
            dc->TextOut(m_anchor.x, lineY, line);
        } else if (m_nCurrentLine > 1) {
            m_lines.RemoveAt(current);
            --m_nCurrentLine;
            const CString& previous = m_lines[m_nCurrentLine - 1];
            m_nColumn = previous.GetLength();
            m_caret = CPoint(m_anchor.x + dc->GetTextExtent(previous).cx, LineY(m_nCurrentLine, height));
        }
    } else if (character == 13 || character == 27) {
        m_lines.Add(CString());
        ++m_nCurrentLine;
        m_nColumn = 0;
        m_caret = CPoint(m_anchor.x, LineY(m_nCurrentLine, height));
    } else {
        char typed = char(character);
        if (m_nColumn == line.GetLength())
            line += CString(typed);
        else
            line.SetAt(m_nColumn, typed);
        ++m_nColumn;
        m_caret = CPoint(m_anchor.x + std::max(LONG(1), LONG(dc->GetTextExtent(line).cx)), lineY);
        m_nWidestCaretX = std::max(m_nWidestCaretX, LONG(m_caret.x));
        dc->TextOut(m_anchor.x, lineY, line);
        m_lines[current] = line;
    }
    dc->SetBkMode(previousMode);
    return 1;
}

void ReportTextItem::EditText()
{
    CStringArray lines;
    lines.Copy(m_lines);
    DTextLabel dialog;
    dialog.m_lines = &lines;
    dialog.m_caption = BKWLang.Get("Edit Text");
    DlgFontCode::PreModalWithFont(&dialog, DTextLabel::IDD);
    if (dialog.DoModal() == IDOK)
        SetLines(lines);
}
