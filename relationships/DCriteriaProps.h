#pragma once
// "Criteria Properties": one criterion's tolerance limits ("Set Symmetric" asks one value for
// both) and its part in relationship fitting.
#include "document/settings/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCriteriaProps : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CRITERIA_PROPERTIES;

    explicit DCriteriaProps(CWnd* parent = nullptr);

    CString m_strName;
    LimitValues m_limits;
    int m_bOptimizeDelta = 0;
    int m_bOptimizeAmountOut = 0;
    double m_dDeltaWeight = 0.0;
    double m_dAmountWeight = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
