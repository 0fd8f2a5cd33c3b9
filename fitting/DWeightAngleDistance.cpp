/*
 * Edits two weights through a track bar and two edit fields. Moving the bar computes both weights
 * and writes them to the edits, while typing in an edit leaves the bar where it is.
 */
#include "fitting/DWeightAngleDistance.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration weightDialog([] {
    return platform::DialogTemplate(DWeightAngleDistance::IDD, "Optimization Weighting Values", CRect(0, 0, 240, 110))
        .Slider(IDC_WEIGHT_BALANCE, TBS_AUTOTICKS)
        .Group("Angle Weight")
        .Edit(IDC_ANGLE_WEIGHT)
        .EndGroup()
        .Group("Distance Weight")
        .Edit(IDC_DISTANCE_WEIGHT)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kBalanceMiddle = 50;
} // namespace

DWeightAngleDistance::DWeightAngleDistance(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DWeightAngleDistance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* balance = static_cast<CSliderCtrl*>(GetDlgItem(IDC_WEIGHT_BALANCE));
    balance->SetRange(0, 2 * kBalanceMiddle);
    balance->SetTicFreq(10);
    // The bar starts in the middle whatever weights the caller supplied; those stay in the edits
    // until the bar is moved.
    balance->SetPos(kBalanceMiddle);
    return TRUE;
}

void DWeightAngleDistance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_ANGLE_WEIGHT, m_angleWeight);
    DDX_TextDouble(dx, IDC_DISTANCE_WEIGHT, m_distanceWeight);
}

void DWeightAngleDistance::OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    auto* balance = static_cast<CSliderCtrl*>(GetDlgItem(IDC_WEIGHT_BALANCE));
    if (scrollBar != balance) {
        CDialog::OnHScroll(code, pos, scrollBar);
        return;
    }
    const int position = balance->GetPos();
    // Only one weight drops below 1 at a time. Position 75 gives angle (100 - 75) / 50 = 0.5 and
    // distance 1; position 20 gives angle 1 and distance 20 / 50 = 0.4. At either end one weight
    // reaches 0.
    m_angleWeight = position > kBalanceMiddle ? double(2 * kBalanceMiddle - position) / kBalanceMiddle : 1.0;
    m_distanceWeight = position < kBalanceMiddle ? double(position) / kBalanceMiddle : 1.0;
    // Overwrites whatever was typed in the edits before.
    UpdateData(FALSE);
}
