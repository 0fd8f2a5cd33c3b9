#include "platform/ui/LayeredWindow.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/UiHost.h"

#include <mutex>
#include <unordered_map>

namespace
{
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::unordered_map<HWND, BYTE>& Opacities()
{
    static std::unordered_map<HWND, BYTE> opacities;
    return opacities;
}

CWnd* LayeredWindow(HWND hwnd)
{
    CWnd* wnd = hwnd ? CWnd::FromHandle(hwnd) : nullptr;
    return wnd && (wnd->GetExStyle() & WS_EX_LAYERED) ? wnd : nullptr;
}
} // namespace

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF, BYTE alpha, DWORD flags)
{
    CWnd* wnd = LayeredWindow(hwnd);
    if (!wnd)
        return FALSE;
    if (!(flags & LWA_ALPHA))
        return TRUE;
    {
        std::lock_guard<std::mutex> guard(Lock());
        Opacities()[hwnd] = alpha;
    }
    platform::UiHost::Get().OnWindowChanged(*wnd, platform::WindowChange::State);
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags)
{
    if (!LayeredWindow(hwnd))
        return FALSE;
    BYTE opacity = 255;
    {
        std::lock_guard<std::mutex> guard(Lock());
        if (auto it = Opacities().find(hwnd); it != Opacities().end())
            opacity = it->second;
    }
    if (key)
        *key = 0;
    if (alpha)
        *alpha = opacity;
    if (flags)
        *flags = LWA_ALPHA;
    return TRUE;
}
