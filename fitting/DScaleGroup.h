#pragma once
// "Scale Group": what is about to be scaled, and whether the groups are scaled in copies named with a
// suffix or in place.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DScaleGroup : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SCALE_GROUP;

    explicit DScaleGroup(CWnd* parent = nullptr);

    CString m_message;
    int m_makeCopy = 1;
    CString m_suffix;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The window's placement comes back from the settings and is kept there when it closes.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
