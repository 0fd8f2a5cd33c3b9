#include "fitting/DRejector.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration rejectorDialog([] {
    return platform::DialogTemplate(DRejector::IDD, "Outlier Rejection", CRect(0, 0, 200, 100))
        .Check(IDC_REJECT_HIGH_ON, "High Limit")
        .Edit(IDC_REJECT_HIGH)
        .Check(IDC_REJECT_LOW_ON, "Low Limit")
        .Edit(IDC_REJECT_LOW)
        .Button(IDC_REJECT_SYMMETRIC, "Set Symmetric")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRejector::DRejector(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DRejector::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DRejector::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_limits.ExchangePlain(dx, IDC_REJECT_HIGH_ON, IDC_REJECT_HIGH, IDC_REJECT_LOW_ON, IDC_REJECT_LOW);
}

BOOL DRejector::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_REJECT_SYMMETRIC)
        return CDialog::OnCommand(wParam, lParam);
    if (!UpdateData(TRUE))
        return TRUE;
    double threshold = 0.0;
    if (AskUser(BKWLang.Get("Rejection Threshhold"), threshold)) {
        m_limits.highOn = m_limits.lowOn = 1;
        m_limits.high = threshold;
        m_limits.low = -threshold;
        UpdateData(FALSE);
    }
    return TRUE;
}

void DRejector::OnOK()
{
    if (UpdateData(TRUE) && m_limits.ConfirmOrder())
        EndDialog(IDOK);
}
