/*
 * Keeps a plain list of window pointers; a window added twice is listed twice, and one removal
 * drops both.
 */
#include "plans/MPControlBar.h"

IMPLEMENT_DYNAMIC(MPControlBar, CExtControlBar)

void MPControlBar::AddWindow(CWnd* window) { m_windows.push_back(window); }

bool MPControlBar::RemoveWindow(const CWnd* window) { return std::erase(m_windows, window) > 0; }

void MPControlBar::OnWindowPosChanged(WINDOWPOS* pos) { CWnd::OnWindowPosChanged(pos); }
