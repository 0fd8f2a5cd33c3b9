#include "app/options/DPropAutomation.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration automationPage([] {
    return platform::DialogTemplate(DPropAutomation::IDD, "Automation", CRect(0, 0, 280, 140))
        .Group("User Interaction Level")
        .Radio(IDC_AUTOMATION_NORMAL, "Normal (Manual)")
        .Radio(IDC_AUTOMATION_AUTOMATIC, "Automatic")
        .Radio(IDC_AUTOMATION_SILENT, "Silent (no interaction where possible)")
        .EndGroup()
        .Group("MP Dialog Interaction")
        .Check(IDC_AUTOMATION_DIALOGS_DO_NOT_BLOCK, "Dialogs do not block interaction with application")
        .EndGroup();
});
} // namespace

DPropAutomation::DPropAutomation() : CPropertyPage(IDD) {}

BOOL DPropAutomation::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPropAutomation::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Radio(dx, IDC_AUTOMATION_NORMAL, m_nInteractionLevel);
    DDX_Check(dx, IDC_AUTOMATION_DIALOGS_DO_NOT_BLOCK, m_bDialogsDoNotBlock);
}
