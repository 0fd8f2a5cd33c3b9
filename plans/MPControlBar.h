#pragma once
// The MP bar: the docking bar that shows the measurement plan windows as tab pages.
#include "platform/ui/docking/CExtControlBar.h"

#include <vector>

class MPControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(MPControlBar)
public:
    // The window is listed as docked into the bar; the bar does not own it.
    void AddWindow(CWnd* window);
    // False when the window is not listed (an empty list included); it is not destroyed.
    bool RemoveWindow(const CWnd* window);
    const std::vector<CWnd*>& GetWindows() const { return m_windows; }

protected:
    // Only the default window procedure: the bar does not fit its tab container when it is moved
    // or resized.
    void OnWindowPosChanged(WINDOWPOS* pos) override;

private:
    std::vector<CWnd*> m_windows;
};
