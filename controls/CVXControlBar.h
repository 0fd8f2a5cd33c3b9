#pragma once
// The program's docking bar that keeps a list of page windows shown in its tab container; the
// windows belong to whoever made them, the bar only lists them.
#include "platform/ui/docking/CExtControlBar.h"

#include <vector>

class CVXControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(CVXControlBar)
public:
    void AddWindow(CWnd* window);
    // True when the window was listed; it is not destroyed.
    bool RemoveWindow(const CWnd* window);
    // Destroys every listed window and empties the list.
    void DestroyAllWindows();
    const std::vector<CWnd*>& GetWindows() const { return m_windows; }

private:
    std::vector<CWnd*> m_windows;
};
