#pragma once
// "MP Watcher Options": the number of step blocks the step debugger keeps.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPWatcherOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_WATCHER_OPTIONS;

    explicit DMPWatcherOptions(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    int m_maxDisplayedSteps = 1000;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
