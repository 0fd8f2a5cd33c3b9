#include "olmarek/ui/PersistentWnd.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UiHost.h"

#include <algorithm>
#include <cstdio>

namespace {
// A saved rectangle must leave this much of its caption on the screen.
constexpr int ReachableSize = 20;
} // namespace

BOOL PersistentWnd::WndRectValid(const CRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return FALSE;
    const CSize screen = platform::UiHost::Get().GetScreenSize();
    const int visibleWidth = std::min<int>(rect.right, screen.cx) - std::max<int>(rect.left, 0);
    // A rectangle narrower than the reach (a splitter bar) must lie across the screen whole.
    const int needed = std::min<int>(ReachableSize, rect.Width());
    return rect.top >= 0 && rect.top <= screen.cy - ReachableSize && visibleWidth >= needed;
}

BOOL PersistentWnd::SaveWndRect(const char* section, const char* key, CWnd* window, int kind)
{
    CWinApp* app = AfxGetApp();
    if (!app || !window || !window->m_hWnd)
        return FALSE;
    CRect rect;
    window->GetWindowRect(&rect);
    CString text;
    // What is restored is chosen when restoring; the whole rectangle is kept.
    (void)kind;
    text.Format("%d,%d,%d,%d,%d", int(rect.left), int(rect.top), int(rect.right), int(rect.bottom),
                window->IsZoomed() ? 1 : 0);
    return app->WriteProfileString(section, key, text);
}

BOOL PersistentWnd::RestoreWndRect(const char* section, const char* key, CWnd* window, int kind)
{
    CWinApp* app = AfxGetApp();
    if (!app || !window || !window->m_hWnd)
        return FALSE;
    const CString text = app->GetProfileString(section, key, "");
    int left = 0, top = 0, right = 0, bottom = 0, maximized = 0;
    if (std::sscanf(text, "%d,%d,%d,%d,%d", &left, &top, &right, &bottom, &maximized) != 5 || right < left ||
        bottom < top)
        return FALSE;
    CRect current;
    window->GetWindowRect(&current);
    CRect wanted = current;
    if (kind & PersistSize)
        wanted = CRect(wanted.left, wanted.top, wanted.left + (right - left), wanted.top + (bottom - top));
    if (kind & PersistPosition)
        wanted = CRect(CPoint(left, top), wanted.Size());
    if ((kind & PersistOnScreen) && !WndRectValid(wanted))
        return FALSE;
    // Saved as GetWindowRect gives it: a child's back in its parent's client coordinates the same way.
    if (CWnd* parent = (window->GetStyle() & WS_CHILD) ? window->GetParent() : nullptr) {
        CRect parentRect;
        parent->GetWindowRect(&parentRect);
        wanted.OffsetRect(-parentRect.left, -parentRect.top);
    }
    window->MoveWindow(&wanted);
    if ((kind & PersistShowState) && maximized)
        window->ShowWindow(SW_SHOWMAXIMIZED);
    return TRUE;
}
