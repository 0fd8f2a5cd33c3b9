#pragma once
// "Digital Network Level Uncertainty": the 1-sigma error of an elevation, in job units.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DDigitalLevelUncertainty : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DIGITAL_LEVEL_UNCERTAINTY;

    explicit DDigitalLevelUncertainty(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;

    double m_elevationError = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
