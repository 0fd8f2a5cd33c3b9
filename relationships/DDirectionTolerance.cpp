#include "relationships/DDirectionTolerance.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration directionToleranceDialog(
    platform::DialogTemplate(DDirectionTolerance::IDD, "Direction Relationship Tolerance", CRect(0, 0, 260, 110))
        .Group("Angle Between Vectors (deg.)")
        .Check(IDC_HIGH_LIMIT_ON, "High Tolerance")
        .Edit(IDC_HIGH_LIMIT)
        .Check(IDC_LOW_LIMIT_ON, "Low Tolerance")
        .Edit(IDC_LOW_LIMIT)
        .EndGroup()
        .Group("Mutual Perpendicular Length")
        .Check(IDC_LENGTH_HIGH_ON, "High Tolerance")
        .Edit(IDC_LENGTH_HIGH)
        .Check(IDC_LENGTH_LOW_ON, "Low Tolerance")
        .Edit(IDC_LENGTH_LOW)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DDirectionTolerance::DDirectionTolerance(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DDirectionTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DDirectionTolerance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_angle.Exchange(dx, IDC_HIGH_LIMIT_ON, IDC_HIGH_LIMIT, IDC_LOW_LIMIT_ON, IDC_LOW_LIMIT);
    m_distance.Exchange(dx, IDC_LENGTH_HIGH_ON, IDC_LENGTH_HIGH, IDC_LENGTH_LOW_ON, IDC_LENGTH_LOW);
}
