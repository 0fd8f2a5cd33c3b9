#pragma once
// "Point Cloud Display": the draw increment and the point size of every cloud of the job.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCloudDisplayProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLOUD_DISPLAY;
    static constexpr UINT kDrawIncrement = 4313;
    static constexpr UINT kPointPixels = 4309;

    explicit DCloudDisplayProp(CWnd* parent = nullptr);

    // Set by the opener.
    UINT m_nStride = 0;
    UINT m_nPointSize = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The window's place is kept between openings.
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
};
