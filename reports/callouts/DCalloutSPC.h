#pragma once
// "SPC Chart Callout Properties": title, chart kind and box size of an SPC callout, handed back on
// OK. The size buttons and the value sources act on the callout at once.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CalloutSPC;

class DCalloutSPC : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_SPC;

    explicit DCalloutSPC(CalloutSPC& callout, CWnd* parent = nullptr);

    CString m_title;
    int m_nChartKind = 0; // 0 histogram, 1 run chart
    int m_nWidth = 0;
    int m_nHeight = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnApply();
    void OnApplyToAll();
    void OnLoadFromFile();
    void OnRandomData();

    CalloutSPC& m_callout;
};
