#pragma once
// An edit control, single- or multi-line (ES_MULTILINE: lines separated by "\r\n"). A change of
// its text, by the program or the operator, tells the parent EN_UPDATE and EN_CHANGE.
#include "platform/ui/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void Clear() { ReplaceSel(""); }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    // 0 means no limit.
    void SetLimitText(UINT maxChars);
    void LimitText(int maxChars = 0) { SetLimitText(UINT(maxChars)); }
    UINT GetLimitText() const { return m_limit; }
    BOOL GetModify() const { return m_modified; }
    void SetModify(BOOL modified = TRUE) { m_modified = modified; }

    int GetLineCount() const;
    // The text of a line, without its line break; copies at most maxLength characters.
    int GetLine(int line, LPTSTR buffer, int maxLength) const;
    CString GetLineText(int line) const;
    int LineIndex(int line = -1) const;
    int LineLength(int charIndex = -1) const;
    int LineFromChar(int charIndex = -1) const;
    void LineScroll(int lines, int chars = 0);
    int GetFirstVisibleLine() const { return m_firstVisibleLine; }

    // The operator types: the whole text is replaced (within the limit) and marked modified.
    void TypeText(LPCTSTR text);

    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

protected:
    void OnWindowTextChanged() override;

private:
    int m_selStart = 0;
    int m_selEnd = 0;
    UINT m_limit = 0;
    BOOL m_modified = FALSE;
    int m_firstVisibleLine = 0;
};
