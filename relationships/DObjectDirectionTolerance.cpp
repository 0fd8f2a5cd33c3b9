#include "relationships/DObjectDirectionTolerance.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration directionToleranceDialog([] {
    return platform::DialogTemplate(DObjectDirectionTolerance::IDD, "Direction Relationship Tolerance",
                                    CRect(0, 0, 260, 110))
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
        .Button(IDCANCEL, "Cancel");
});

void ExchangeLimits(CDataExchange* dx, LimitValues& limits, int highOnId, int highId, int lowOnId, int lowId)
{
    DDX_Check(dx, highOnId, limits.highOn);
    DDX_TextDouble(dx, highId, limits.high);
    DDX_Check(dx, lowOnId, limits.lowOn);
    DDX_TextDouble(dx, lowId, limits.low);
}
} // namespace

DObjectDirectionTolerance::DObjectDirectionTolerance(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DObjectDirectionTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DObjectDirectionTolerance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeLimits(dx, m_angle, IDC_HIGH_LIMIT_ON, IDC_HIGH_LIMIT, IDC_LOW_LIMIT_ON, IDC_LOW_LIMIT);
    ExchangeLimits(dx, m_distance, IDC_LENGTH_HIGH_ON, IDC_LENGTH_HIGH, IDC_LENGTH_LOW_ON, IDC_LENGTH_LOW);
}

void DObjectDirectionTolerance::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_angle.IsInverted())
        AfxMessageBox(BKWLang.Get("Angular low tolerance exceeds high tolerance."), MB_OK);
    else if (m_distance.IsInverted())
        AfxMessageBox(BKWLang.Get("Length low tolerance exceeds high tolerance."), MB_OK);
    else
        EndDialog(IDOK);
}
