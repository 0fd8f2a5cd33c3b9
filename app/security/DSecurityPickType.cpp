#include "app/security/DSecurityPickType.h"

#include "app/security/Security.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pickClassDialog([] {
    return platform::DialogTemplate(DSecurityPickType::IDD, "Security Types", CRect(0, 0, 200, 160))
        .List(IDC_SECURITY_PICK_CLASSES)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSecurityPickType::DSecurityPickType(const Security& security) : CDialog(IDD), m_security(security) {}

BOOL DSecurityPickType::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SECURITY_PICK_CLASSES)))
        for (const auto& type : m_security.m_classes)
            list->AddString(type->m_strName);
    return TRUE;
}

void DSecurityPickType::OnOK()
{
    const auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SECURITY_PICK_CLASSES));
    m_nSelected = list ? list->GetCurSel() : -1;
    CDialog::OnOK();
}
