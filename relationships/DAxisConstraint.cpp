#include "relationships/DAxisConstraint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration axisConstraintDialog([] {
    return platform::DialogTemplate(DAxisConstraint::IDD, "Direction Relationship Constraints", CRect(0, 0, 260, 110))
        .Group("Angle Between Vectors (deg.)")
        .Check(IDC_HIGH_LIMIT_ON, "High Limit")
        .Edit(IDC_HIGH_LIMIT)
        .Check(IDC_LOW_LIMIT_ON, "Low Limit")
        .Edit(IDC_LOW_LIMIT)
        .EndGroup()
        .Group("Mutual Perpendicular Length")
        .Check(IDC_LENGTH_HIGH_ON, "High Limit")
        .Edit(IDC_LENGTH_HIGH)
        .Check(IDC_LENGTH_LOW_ON, "Low Limit")
        .Edit(IDC_LENGTH_LOW)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAxisConstraint::DAxisConstraint(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DAxisConstraint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAxisConstraint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_angle.Exchange(dx, IDC_HIGH_LIMIT_ON, IDC_HIGH_LIMIT, IDC_LOW_LIMIT_ON, IDC_LOW_LIMIT);
    m_length.Exchange(dx, IDC_LENGTH_HIGH_ON, IDC_LENGTH_HIGH, IDC_LENGTH_LOW_ON, IDC_LENGTH_LOW);
}

void DAxisConstraint::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_angle.IsInverted())
        AfxMessageBox(BKWLang.Get("Angular low limit exceeds high limit."), MB_OK);
    else if (m_length.IsInverted())
        AfxMessageBox(BKWLang.Get("Length low limit exceeds high limit."), MB_OK);
    else
        EndDialog(IDOK);
}
