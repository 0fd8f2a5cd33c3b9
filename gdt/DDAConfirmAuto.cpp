#include "gdt/DDAConfirmAuto.h"

#include "gdt/DatumBucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

platform::DialogTemplate ConfirmAutoTemplate()
{
    platform::DialogTemplate dialog(DDAConfirmAuto::IDD, "GD&T Datum Alignment", CRect(0, 0, 280, 139));
    dialog
        .Static(-1,
                "A set of datums has automatically been chosen.  To proceed with alignment using these datums, "
                "click OK.  You may also click the \"Let Me Choose\" button to manually select the datums.",
                0, CRect(7, 7, 273, 35))
        .Static(IDC_DA_PRIMARY_LABEL, "Primary:", 0, CRect(7, 42, 60, 52))
        .Static(IDC_DA_SECONDARY_LABEL, "Secondary:", 0, CRect(7, 56, 60, 66))
        .Static(IDC_DA_TERTIARY_LABEL, "Tertiary:", 0, CRect(7, 70, 60, 80))
        .Static(IDC_DA_PRIMARY, "Static", 0, CRect(66, 42, 273, 52))
        .Static(IDC_DA_SECONDARY, "Static", 0, CRect(66, 56, 273, 66))
        .Static(IDC_DA_TERTIARY, "Static", 0, CRect(66, 70, 273, 80))
        .Check(IDC_DA_PROMPT_FOR_OBJECTS, "Prompt for Additional Objects to Move", 0, CRect(7, 88, 273, 98))
        .Check(IDC_DA_QUICK_REPORT, "Generate Quick Report with Results", 0, CRect(7, 102, 273, 112))
        .DefButton(IDOK, "OK", 0, CRect(168, 118, 218, 132))
        .Button(IDCANCEL, "Cancel", 0, CRect(223, 118, 273, 132));
    return dialog;
}

const platform::DialogRegistration confirmAutoDialog(ConfirmAutoTemplate());

} // namespace

DDAConfirmAuto::DDAConfirmAuto(DatumBucket& datums, CWnd* parent) : CDialog(IDD, parent), m_datums(datums) {}

BOOL DDAConfirmAuto::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(int(IDC_DA_PRIMARY), m_datums.GetPrimary().GetNamesText());
    SetDlgItemText(int(IDC_DA_SECONDARY), m_datums.GetSecondary().GetNamesText());
    SetDlgItemText(int(IDC_DA_TERTIARY), m_datums.GetTertiary().GetNamesText());
    CheckDlgButton(int(IDC_DA_QUICK_REPORT), m_quickReport ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(int(IDC_DA_PROMPT_FOR_OBJECTS), m_promptForObjects ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DDAConfirmAuto::OnOK()
{
    m_quickReport = IsDlgButtonChecked(int(IDC_DA_QUICK_REPORT)) == BST_CHECKED ? 1 : 0;
    m_promptForObjects = IsDlgButtonChecked(int(IDC_DA_PROMPT_FOR_OBJECTS)) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}
