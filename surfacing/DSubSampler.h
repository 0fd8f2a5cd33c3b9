#pragma once
// "SubSampling Options": every i-th point or at most n points. OK refuses i below 1 and n below 6.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DSubSampler : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SUBSAMPLING_OPTIONS;
    static constexpr UINT kEveryIth = 4876;
    static constexpr UINT kAtMostN = 4885;
    static constexpr UINT kI = 4370;
    static constexpr UINT kN = 4373;

    explicit DSubSampler(CWnd* parent = nullptr);

    int m_i = 1;
    int m_n = 200;
    // 0 every i-th point, 1 at most n points.
    int m_choice = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
