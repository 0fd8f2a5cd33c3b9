#pragma once
// "Automeasure Delay Settings": the two waits of a multi-pass automatic measurement run, in seconds.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DBuildMultiPassOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BUILD_MULTI_PASS;

    DBuildMultiPassOptions() : CDialog(IDD) {}

    // Before each following measurement of a run, and before the next pass.
    double m_dMeasurementDelay = 0.0;
    double m_dPassDelay = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
