/*
 * Shows a dialog whose read-only edit field is filled once, at initialisation, from the file whose
 * path also serves as the title.
 */
#include "controls/common/DTextViewer.h"

#include "cad/TextFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration textViewerDialog([] {
    return platform::DialogTemplate(DTextViewer::IDD, "Text Viewer", CRect(0, 0, 320, 240))
        .Edit(IDC_TEXT_VIEWER_TEXT, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, CRect(7, 7, 313, 212))
        .DefButton(IDOK, "OK", 0, CRect(263, 218, 313, 232));
});
} // namespace

DTextViewer::DTextViewer(const CString& path, CWnd* parent) : CDialog(IDD, parent), m_path(path)
{
}

BOOL DTextViewer::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_path);
    TextFile file;
    if (!file.Open(m_path, CFile::modeRead | CFile::typeText)) {
        // The dialog stays open with an empty field after the message.
        AfxMessageBox(BKWLang.Get("Could not open Text File: ") + m_path, MB_OK);
        return TRUE;
    }
    CString text;
    CString line;
    // A multiline edit control breaks lines at a CR LF pair, so one follows each line read, the
    // last included.
    while (file.ReadString(line))
        text += line + "\r\n";
    SetDlgItemText(int(IDC_TEXT_VIEWER_TEXT), text);
    return TRUE;
}
