#pragma once
// "Point Cloud Display": the draw increment and the point size of every cloud of the job.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCloudDisplayProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLOUD_DISPLAY;

    explicit DCloudDisplayProp(CWnd* parent = nullptr);

    UINT m_nStride = 8;
    UINT m_nPointSize = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
