#pragma once
// "Theodolite Uncertainty": the horizontal and vertical angle uncertainty, one standard deviation in arc
// seconds.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DUncertTheo : public CDialog
{
public:
    static constexpr UINT IDD = IDD_UNCERT_THEO;

    explicit DUncertTheo(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;

    double m_horizontal = 0.0;
    double m_vertical = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
