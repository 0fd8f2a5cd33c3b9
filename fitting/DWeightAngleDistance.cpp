#include "fitting/DWeightAngleDistance.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration weightDialog(platform::DialogTemplate(DWeightAngleDistance::IDD,
                                                                         "Optimization Weighting Values",
                                                                         CRect(0, 0, 200, 110))
                                                    .Slider(IDC_WEIGHT_SLIDER)
                                                    .Group("Angle Weight")
                                                    .Edit(IDC_WEIGHT_ANGLE)
                                                    .EndGroup()
                                                    .Group("Distance Weight")
                                                    .Edit(IDC_WEIGHT_DISTANCE)
                                                    .EndGroup()
                                                    .DefButton(IDOK, "OK")
                                                    .Button(IDCANCEL, "Cancel"));

constexpr int kWeightMiddle = 50;
} // namespace

void DWeightAngleDistance::WeightsAt(int position, double& angleWeight, double& distanceWeight)
{
    angleWeight = position > kWeightMiddle ? (100 - position) / double(kWeightMiddle) : 1.0;
    distanceWeight = position < kWeightMiddle ? position / double(kWeightMiddle) : 1.0;
}

BOOL DWeightAngleDistance::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_WEIGHT_SLIDER))) {
        slider->SetRange(0, 100);
        slider->SetTicFreq(10);
        slider->SetPos(kWeightMiddle);
    }
    return TRUE;
}

void DWeightAngleDistance::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_WEIGHT_ANGLE, m_dAngleWeight);
    DDX_Text(dx, IDC_WEIGHT_DISTANCE, m_dDistanceWeight);
}

void DWeightAngleDistance::OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    CDialog::OnHScroll(code, pos, scrollBar);
    auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_WEIGHT_SLIDER));
    if (!slider)
        return;
    WeightsAt(slider->GetPos(), m_dAngleWeight, m_dDistanceWeight);
    UpdateData(FALSE);
}
