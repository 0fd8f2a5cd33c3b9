#pragma once
// "Optimization Weighting Values": the angle and distance weights of the optimisation. The track bar
// trades one against the other (both 1.0 at its middle); typed values are taken as they are.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DWeightAngleDistance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_WEIGHT_ANGLE_DISTANCE;

    explicit DWeightAngleDistance(CWnd* parent = nullptr);

    double m_angleWeight = 0.0;
    double m_distanceWeight = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
};
