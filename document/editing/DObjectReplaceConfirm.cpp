#include "document/editing/DObjectReplaceConfirm.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration confirmDialog([] {
    return platform::DialogTemplate(DObjectReplaceConfirm::IDD, "Confirm Name Replacement", CRect(0, 0, 295, 60))
        .Static(-1, "Old:")
        .Edit(IDC_OLD_NAME, ES_READONLY)
        .Static(-1, "New:")
        .Edit(IDC_NEW_NAME)
        .Check(IDC_CONFIRM_REPLACE, "Continue Confirm Replace")
        .DefButton(IDOK, "Accept")
        .Button(IDCANCEL, "Skip")
        .Button(IDC_ABORT, "Abort");
});
} // namespace

DObjectReplaceConfirm::DObjectReplaceConfirm(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_ABORT, &DObjectReplaceConfirm::OnAbort);
}

BOOL DObjectReplaceConfirm::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DObjectReplaceConfirm::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_OLD_NAME, m_strOldName);
    DDX_Text(dx, IDC_NEW_NAME, m_strNewName);
    DDX_Check(dx, IDC_CONFIRM_REPLACE, m_bKeepConfirming);
}

void DObjectReplaceConfirm::OnAbort()
{
    if (!UpdateData(TRUE))
        return;
    m_bAbort = true;
    EndDialog(IDCANCEL);
}
