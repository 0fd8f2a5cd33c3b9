#include "relationships/DCriteriaProps.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration criteriaPropsDialog([] {
    return platform::DialogTemplate(DCriteriaProps::IDD, "Criteria Properties", CRect(0, 0, 220, 170))
        .Static(-1, "Name:")
        .Static(IDC_CRITERIA_NAME, "")
        .Check(IDC_HIGH_LIMIT_ON, "High Tolerance")
        .Edit(IDC_HIGH_LIMIT)
        .Check(IDC_LOW_LIMIT_ON, "Low Tolerance")
        .Edit(IDC_LOW_LIMIT)
        .Button(IDC_CRITERIA_SYMMETRIC, "Set Symmetric")
        .Group("Relationship Fitting Optimization")
        .Group("Delta")
        .Check(IDC_CRITERIA_OPTIMIZE_DELTA, "Include in optimization")
        .Static(-1, "Weight:")
        .Edit(IDC_CRITERIA_DELTA_WEIGHT)
        .EndGroup()
        .Group("Amount out of Tolerance")
        .Check(IDC_CRITERIA_OPTIMIZE_AMOUNT, "Include in optimization")
        .Static(-1, "Weight:")
        .Edit(IDC_CRITERIA_AMOUNT_WEIGHT)
        .EndGroup()
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCriteriaProps::DCriteriaProps(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DCriteriaProps::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCriteriaProps::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CRITERIA_NAME, m_strName);
    m_limits.Exchange(dx, IDC_HIGH_LIMIT_ON, IDC_HIGH_LIMIT, IDC_LOW_LIMIT_ON, IDC_LOW_LIMIT);
    DDX_Check(dx, IDC_CRITERIA_OPTIMIZE_DELTA, m_bOptimizeDelta);
    DDX_Text(dx, IDC_CRITERIA_DELTA_WEIGHT, m_dDeltaWeight);
    DDX_Check(dx, IDC_CRITERIA_OPTIMIZE_AMOUNT, m_bOptimizeAmountOut);
    DDX_Text(dx, IDC_CRITERIA_AMOUNT_WEIGHT, m_dAmountWeight);
}

BOOL DCriteriaProps::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_CRITERIA_SYMMETRIC)
        return CDialog::OnCommand(wParam, lParam);
    double value = 0.0;
    if (!AskUser(BKWLang.Get("Tolerance Value"), value) || !UpdateData(TRUE))
        return TRUE;
    m_limits.highOn = m_limits.lowOn = 1;
    m_limits.high = value;
    m_limits.low = -value;
    UpdateData(FALSE);
    return TRUE;
}
