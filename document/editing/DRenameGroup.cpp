#include "document/editing/DRenameGroup.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration renameGroupDialog([] {
    return platform::DialogTemplate(DRenameGroup::IDD, "Rename Group", CRect(0, 0, 358, 66))
        .Static(-1, "Current Group Name:")
        .Static(IDC_RENAME_CURRENT_GROUP, "")
        .Static(-1, "New Group Name:")
        .Edit(IDC_RENAME_NEW_GROUP)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRenameGroup::DRenameGroup(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DRenameGroup::OnInitDialog()
{
    m_strNew = m_strCurrent; // shown by the dialog's data exchange
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    UpdateData(FALSE); // a name that reads like a translated text is shown as it is
    return TRUE;
}

void DRenameGroup::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_RENAME_CURRENT_GROUP, m_strCurrent);
    DDX_Text(dx, IDC_RENAME_NEW_GROUP, m_strNew);
}

void DRenameGroup::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strNew.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"), MB_OK);
        return;
    }
    EndDialog(IDOK);
}
