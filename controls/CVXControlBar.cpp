#include "controls/CVXControlBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVXControlBar, CExtControlBar)

void CVXControlBar::AddWindow(CWnd* window)
{
    if (window && std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end())
        m_windows.push_back(window);
}

bool CVXControlBar::RemoveWindow(const CWnd* window)
{
    return std::erase(m_windows, window) > 0;
}

void CVXControlBar::DestroyAllWindows()
{
    std::vector<CWnd*> windows;
    windows.swap(m_windows);
    for (CWnd* window : windows)
        if (IsWindow(window->m_hWnd))
            window->DestroyWindow();
}
