#include "gdt/DDAManualSelect.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

// The radio buttons in level order: "None", "Primary", "Secondary", "Tertiary".
constexpr UINT kLevelButtons[] = {IDC_DA_LEVEL_NONE, IDC_DA_PRIMARY, IDC_DA_SECONDARY, IDC_DA_TERTIARY};

platform::DialogTemplate ManualSelectTemplate()
{
    platform::DialogTemplate dialog(DDAManualSelect::IDD, "GD&T Datum Selection", CRect(0, 0, 120, 119));
    dialog.Radio(IDC_DA_LEVEL_NONE, "None", 0, CRect(14, 10, 106, 22))
        .Radio(IDC_DA_PRIMARY, "Primary", 0, CRect(14, 26, 106, 38))
        .Radio(IDC_DA_SECONDARY, "Secondary", 0, CRect(14, 42, 106, 54))
        .Radio(IDC_DA_TERTIARY, "Tertiary", 0, CRect(14, 58, 106, 70))
        .DefButton(IDOK, "OK", 0, CRect(7, 98, 57, 112))
        .Button(IDCANCEL, "Cancel", 0, CRect(63, 98, 113, 112));
    return dialog;
}

const platform::DialogRegistration manualSelectDialog([] { return ManualSelectTemplate(); });

} // namespace

DDAManualSelect::DDAManualSelect() : CDialog(IDD, nullptr) {}

void DDAManualSelect::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int level = 0; level < 4; ++level)
        DDX_Control(dx, int(kLevelButtons[level]), m_levelButtons[level]);
}

BOOL DDAManualSelect::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int level = 0; level < 4; ++level)
        m_levelButtons[level].SetCheck(level == m_level ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DDAManualSelect::OnOK()
{
    for (int level = 0; level < 4; ++level)
        if (m_levelButtons[level].GetCheck() == BST_CHECKED) {
            m_level = level;
            break;
        }
    CDialog::OnOK();
}
