#include "document/DRenameGroup.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration renameGroupDialog(platform::DialogTemplate(DRenameGroup::IDD, "Rename Group",
                                                                              CRect(0, 0, 200, 80))
                                                         .Static(-1, "Current Group Name:")
                                                         .Static(IDC_RENAME_CURRENT_GROUP, "")
                                                         .Static(-1, "New Group Name:")
                                                         .Edit(IDC_RENAME_NEW_GROUP)
                                                         .DefButton(IDOK, "OK")
                                                         .Button(IDCANCEL, "Cancel"));
} // namespace

DRenameGroup::DRenameGroup(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DRenameGroup::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DRenameGroup::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    if (!dx->m_bSaveAndValidate)
        SetDlgItemText(IDC_RENAME_CURRENT_GROUP, m_strCurrent);
    DDX_Text(dx, IDC_RENAME_NEW_GROUP, m_strNew);
}
