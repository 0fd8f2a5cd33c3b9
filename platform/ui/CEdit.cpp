#include "platform/ui/CEdit.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

// Start offsets of the lines of a text whose lines end in "\r\n" (or a lone "\n").
std::vector<int> LineStarts(const CString& text)
{
    std::vector<int> starts{0};
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    return starts;
}

int LineEnd(const CString& text, int start)
{
    int end = start;
    while (end < text.GetLength() && text[end] != '\n')
        ++end;
    if (end > start && text[end - 1] == '\r')
        --end;
    return end;
}

} // namespace

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

void CEdit::OnWindowTextChanged()
{
    const int length = GetWindowTextLength();
    m_selStart = std::min(m_selStart, length);
    m_selEnd = std::min(m_selEnd, length);
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

void CEdit::OnSetFocus(CWnd*) { NotifyParent(EN_SETFOCUS); }

void CEdit::OnKillFocus(CWnd*) { NotifyParent(EN_KILLFOCUS); }

void CEdit::SetSel(int start, int end, BOOL)
{
    const int length = GetWindowTextLength();
    if (start < 0) {
        m_selStart = m_selEnd = length;
        return;
    }
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    m_selStart = std::min(start, end);
    m_selEnd = std::max(start, end);
}

void CEdit::GetSel(int& start, int& end) const
{
    start = m_selStart;
    end = m_selEnd;
}

DWORD CEdit::GetSel() const { return MAKELONG(WORD(m_selStart), WORD(m_selEnd)); }

void CEdit::ReplaceSel(LPCTSTR text, BOOL)
{
    CString current;
    GetWindowText(current);
    const CString inserted = text ? text : "";
    const CString result = current.Left(m_selStart) + inserted + current.Mid(m_selEnd);
    const int caret = m_selStart + inserted.GetLength();
    SetWindowText(result);
    m_selStart = m_selEnd = caret;
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

void CEdit::SetLimitText(UINT maxChars) { m_limit = maxChars; }

int CEdit::GetLineCount() const
{
    CString text;
    GetWindowText(text);
    return int(LineStarts(text).size());
}

CString CEdit::GetLineText(int line) const
{
    CString text;
    GetWindowText(text);
    const std::vector<int> starts = LineStarts(text);
    if (line < 0 || line >= int(starts.size()))
        return "";
    const int start = starts[std::size_t(line)];
    return text.Mid(start, LineEnd(text, start) - start);
}

int CEdit::GetLine(int line, LPTSTR buffer, int maxLength) const
{
    const CString text = GetLineText(line);
    const int n = std::min(maxLength, text.GetLength());
    if (buffer && n > 0)
        std::memcpy(buffer, text.GetString(), std::size_t(n));
    return n;
}

int CEdit::LineIndex(int line) const
{
    CString text;
    GetWindowText(text);
    const std::vector<int> starts = LineStarts(text);
    if (line < 0)
        line = LineFromChar(m_selStart);
    return line < int(starts.size()) ? starts[std::size_t(line)] : -1;
}

int CEdit::LineLength(int charIndex) const
{
    CString text;
    GetWindowText(text);
    const int line = LineFromChar(charIndex < 0 ? m_selStart : charIndex);
    const int start = LineStarts(text)[std::size_t(line)];
    return LineEnd(text, start) - start;
}

int CEdit::LineFromChar(int charIndex) const
{
    CString text;
    GetWindowText(text);
    if (charIndex < 0)
        charIndex = m_selStart;
    const std::vector<int> starts = LineStarts(text);
    return int(std::upper_bound(starts.begin(), starts.end(), charIndex) - starts.begin()) - 1;
}

void CEdit::LineScroll(int lines, int)
{
    m_firstVisibleLine = std::clamp(m_firstVisibleLine + lines, 0, std::max(0, GetLineCount() - 1));
}

void CEdit::TypeText(LPCTSTR text)
{
    if (!IsWindowEnabled() || (GetStyle() & ES_READONLY))
        return;
    CString typed = text ? text : "";
    if (m_limit > 0 && typed.GetLength() > int(m_limit))
        typed = typed.Left(int(m_limit));
    m_modified = TRUE;
    SetWindowText(typed);
    m_selStart = m_selEnd = typed.GetLength();
}
