#pragma once
// "Layout Points on Lines": n evenly spaced points on each line, or points at a fixed spacing, and the
// group that receives them.
#include "platform/ui/CDialog.h"

class DLayoutPointsOnLines : public CDialog
{
public:
    static constexpr UINT IDD = 870;
    static constexpr int IDC_BY_COUNT = 4876;
    static constexpr int IDC_BY_DISTANCE = 4877;
    static constexpr int IDC_COUNT = 4308;
    static constexpr int IDC_DISTANCE = 4309;
    static constexpr int IDC_GROUP = 4310;

    explicit DLayoutPointsOnLines(CWnd* parent = nullptr);

    // 0: n spaced points, 1: spaced at distance.
    int m_spacing = 0;
    int m_count = 10;
    double m_distance = 0.0;
    CString m_strGroup = "PtsOnLines";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
