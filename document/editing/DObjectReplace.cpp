#include "document/editing/DObjectReplace.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration replaceDialog([] {
    return platform::DialogTemplate(DObjectReplace::IDD, "Replace", CRect(0, 0, 295, 55))
        .Static(-1, "Search:")
        .Edit(IDC_SEARCH_TEXT)
        .Static(-1, "Replace:")
        .Edit(IDC_REPLACE_TEXT)
        .Check(IDC_CONFIRM_REPLACE, "Confirm Replace")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DObjectReplace::DObjectReplace(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DObjectReplace::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DObjectReplace::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SEARCH_TEXT, m_strSearch);
    DDX_Text(dx, IDC_REPLACE_TEXT, m_strReplace);
    DDX_Check(dx, IDC_CONFIRM_REPLACE, m_bConfirm);
}
