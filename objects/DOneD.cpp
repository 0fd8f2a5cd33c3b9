/*
 * Edits a named set with its notes and, in a second dialog, a named number. Names and the number
 * travel through the data exchange, while the notes bypass it: opening joins the array into one
 * text, and OK splits the text into lines again. Cancel leaves the caller's members as they were.
 */
#include "objects/DOneD.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Limits each single note line, not the text as a whole.
constexpr int kMostNoteCharacters = 100;

const platform::DialogRegistration setDialog([] {
    return platform::DialogTemplate(DOneD::IDD, "1-D Data Set", CRect(0, 0, 200, 150))
        .Static(-1, "Name")
        .Edit(IDC_ONED_NAME)
        .Static(-1, "")
        .Static(-1, "")
        .Static(-1, "")
        .Static(-1, "Notes:")
        .Edit(IDC_ONED_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration itemDialog([] {
    return platform::DialogTemplate(DOneDItem::IDD, "1-D Data Item", CRect(0, 0, 160, 80))
        .Static(-1, "Name")
        .Edit(IDC_ONED_ITEM_NAME)
        .Static(-1, "Value")
        .Edit(IDC_ONED_ITEM_VALUE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DOneD::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString notes;
    // A multi-line edit control breaks lines at "\r\n", so each note line gets that pair, the last
    // one included.
    for (INT_PTR i = 0; i < m_notes.GetSize(); ++i)
        notes += m_notes[i] + "\r\n";
    SetDlgItemText(IDC_ONED_NOTES, notes);
    return TRUE;
}

void DOneD::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ONED_NAME, m_strName);
}

void DOneD::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString text;
    GetDlgItemText(IDC_ONED_NOTES, text);
    m_notes.RemoveAll();
    int start = 0;
    // The <= allows one more pass when the text ends in a line break. "a\r\nb\r\n" has length 6:
    // the passes start at 0, 3 and 6 and give "a", "b" and an empty line.
    while (start <= text.GetLength()) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(start, end - start);
        line.TrimRight("\r");
        m_notes.Add(line.Left(kMostNoteCharacters));
        start = end + 1;
    }
    // Takes off the empty line left by a closing line break. Empty text also yields one empty
    // line, so it ends as an empty array.
    if (m_notes.GetSize() > 0 && m_notes[m_notes.GetSize() - 1].IsEmpty())
        m_notes.RemoveAt(m_notes.GetSize() - 1);
    EndDialog(IDOK);
}

BOOL DOneDItem::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DOneDItem::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_ONED_ITEM_NAME, m_strName);
    DDX_TextDouble(dx, IDC_ONED_ITEM_VALUE, m_value);
}
