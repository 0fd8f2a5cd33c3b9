#pragma once
// "Cloud Thinning": edits a CloudThinner in place when closed with OK.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CloudThinner;

class DCloudThinnerProps : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLOUD_THINNING;
    static constexpr UINT kNoThinning = 5585;
    static constexpr UINT kRandom = 5589;
    static constexpr UINT kEveryNth = 5590;
    static constexpr UINT kIncrement = 5586;
    static constexpr UINT kMinimum = 5587;
    static constexpr UINT kMaximum = 5588;
    static constexpr UINT kNoLimits = 5624;
    static constexpr UINT kOk = 4745;

    DCloudThinnerProps(CloudThinner& thinner, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // Checked: no minimum and no maximum, their edits disabled; unchecked: the default limits.
    void OnNoLimits();
    void EnableLimits(bool enable);

    CloudThinner& m_thinner;
    // 0 no thinning, 1 random, 2 every n-th point.
    int m_preferredMode = 0;
    UINT m_increment = 1;
    UINT m_minimum = 0;
    UINT m_maximum = 0;
    int m_noLimits = 0;
};
