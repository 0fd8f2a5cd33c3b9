#pragma once
// "Performance Options": hardware-accelerated rendering (taken at the next start) and the
// frames-per-second monitor, with what the current view's OpenGL context reported.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DGraphicsPerformanceOpts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GRAPHICS_PERFORMANCE;

    explicit DGraphicsPerformanceOpts(CWnd* parent);

    int m_bHardwareAcceleration = 0;
    int m_bShowFpsMonitor = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // Ticking the hardware box asks first; No unticks it again.
    void OnHardwareAcceleration();

    int m_bInitialHardwareAcceleration = 0;
};
