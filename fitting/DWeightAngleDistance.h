#pragma once
// "Optimization Weighting Values": the solvers' angle and distance weights. The track bar trades one
// against the other (the middle gives both 1); the edits set them directly and OK takes the edits.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DWeightAngleDistance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_WEIGHT_ANGLE_DISTANCE;

    explicit DWeightAngleDistance(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // The weights of a track bar position from 0 to 100.
    static void WeightsAt(int position, double& angleWeight, double& distanceWeight);

    double m_dAngleWeight = 0.0;
    double m_dDistanceWeight = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
};
