/*
 * Moves an array of lines into a multi-line edit when the dialog opens and back into the same
 * array on OK. Cancel leaves the array as the caller filled it. The window's placement is kept
 * between uses under one key.
 */
#include "plans/editor/DMPMultiLineEditDlg.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// ES_WANTRETURN makes Enter start a new line in the edit instead of pressing the default OK
// button.
const platform::DialogRegistration multiLineEditDialog([] {
    return platform::DialogTemplate(DMPMultiLineEditDlg::IDD, "Edit Text", CRect(0, 0, 320, 200))
        .Edit(IDC_MP_MULTILINE_TEXT, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const char* const kMultiLineEditPlacement = "DMPMultiLineEditDlg";
} // namespace

DMPMultiLineEditDlg::DMPMultiLineEditDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMPMultiLineEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The edit must be attached to its control before text can be put into it.
    m_edit.SubclassDlgItem(IDC_MP_MULTILINE_TEXT, this);
    m_edit.SetTextAndStyles(m_lines);
    UpdateData(FALSE);
    return TRUE;
}

void DMPMultiLineEditDlg::OnOK()
{
    m_edit.GetText(m_lines);
    CDialog::OnOK();
}

void DMPMultiLineEditDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kMultiLineEditPlacement, this, 9);
}

void DMPMultiLineEditDlg::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kMultiLineEditPlacement, this, 15);
    CDialog::OnDestroy();
}
