#include "relationships/DConstraint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration constraintDialog([] {
    return platform::DialogTemplate(DConstraint::IDD, "Constraint", CRect(0, 0, 200, 110))
        .Check(IDC_HIGH_LIMIT_ON, "High Limit")
        .Edit(IDC_HIGH_LIMIT)
        .Check(IDC_LOW_LIMIT_ON, "Low Limit")
        .Edit(IDC_LOW_LIMIT)
        .Group("Preset Constraints")
        .Button(IDC_PRESET_NOMINAL, "Nominal")
        .Button(IDC_PRESET_NONE, "None")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DConstraint::DConstraint(CWnd* parent) : DTolerance(parent, IDD) {}

void DConstraint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_limits.ExchangePlain(dx, IDC_HIGH_LIMIT_ON, IDC_HIGH_LIMIT, IDC_LOW_LIMIT_ON, IDC_LOW_LIMIT);
}

BOOL DConstraint::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id != IDC_PRESET_NOMINAL && id != IDC_PRESET_NONE)
        return DTolerance::OnCommand(wParam, lParam);
    if (!UpdateData(TRUE))
        return TRUE;
    if (id == IDC_PRESET_NOMINAL) {
        m_limits.highOn = m_limits.lowOn = 1;
        m_limits.high = m_limits.low = 0.0;
    } else {
        m_limits.highOn = m_limits.lowOn = 0;
    }
    UpdateData(FALSE);
    return TRUE;
}

void DConstraint::OnOK()
{
    if (UpdateData(TRUE) && m_limits.ConfirmOrder())
        EndDialog(IDOK);
}
