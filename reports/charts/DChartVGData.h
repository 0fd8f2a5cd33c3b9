#pragma once
// "Chart Data Sets": which components of a vector group's vectors become a chart's primary and
// auxiliary data: 0 none, 1 X, 2 Y, 3 Z, 4 magnitude.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DChartVGData : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CHART_VG_DATA;

    explicit DChartVGData(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
    // Runs the dialog on the two data sets; true, with both changed, after OK.
    static bool Ask(int& primary, int& auxiliary, CWnd* parent = nullptr);

    int m_nPrimary = 0;
    int m_nAuxiliary = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
