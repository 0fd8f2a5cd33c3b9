#pragma once
// "Cloud Thinning": edits a CloudThinner in place when closed with OK.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CloudThinner;

class DCloudThinnerProps : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLOUD_THINNING;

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
