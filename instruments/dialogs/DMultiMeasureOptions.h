#pragma once
// "Multi-Measure Options": the name of the results vector group, the direction of the result
// vectors and whether the actual point is projected onto the design normal. Modal.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMultiMeasureOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MULTI_MEASURE_OPTIONS;

    DMultiMeasureOptions() : CDialog(IDD) {}

    CString m_strResultName;
    // 0 "From Actual to Nominal", 1 "From Nominal to Actual".
    int m_nDirection = 0;
    int m_bProject = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
