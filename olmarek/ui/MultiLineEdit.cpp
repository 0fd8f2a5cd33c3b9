#include "olmarek/ui/MultiLineEdit.h"

#include "platform/core/Arrays.h"

void MultiLineEdit::SetTextAndStyles(const CStringArray& lines)
{
    SetStyles();
    SetText(lines);
}

void MultiLineEdit::SetStyles()
{
    ModifyStyle(0, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL);
}

void MultiLineEdit::SetText(const CStringArray& lines)
{
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    SetWindowText(text);
}

void MultiLineEdit::GetText(CStringArray& lines) const
{
    lines.RemoveAll();
    if (GetWindowTextLength() == 0)
        return;
    const int count = GetLineCount();
    for (int i = 0; i < count; ++i)
        lines.Add(GetLineText(i));
}
