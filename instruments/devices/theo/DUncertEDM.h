#pragma once
// "Tracker / EDM Theodolite Uncertainty": angle uncertainties in arc seconds, the distance constant error
// in job units and the proportional distance error in parts per million.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DUncertEDM : public CDialog
{
public:
    static constexpr UINT IDD = IDD_UNCERT_EDM;

    explicit DUncertEDM(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;

    double m_horizontal = 0.0;
    double m_vertical = 0.0;
    double m_distanceConstant = 0.0;
    double m_distancePpm = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
