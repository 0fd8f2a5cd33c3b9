#include "platform/ui/Pointer.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace
{
Pointer g_pointer = Pointer::Arrow;
std::optional<RECT> g_clip;
} // namespace

Pointer SetPointer(Pointer shape)
{
    return std::exchange(g_pointer, shape);
}

Pointer GetPointer() { return g_pointer; }

Pointer QueryPointer(CWnd& wnd)
{
    if (IsWindow(wnd.m_hWnd))
        wnd.SendMessage(WM_SETCURSOR, WPARAM(wnd.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetPointer();
}

BOOL ClipPointer(const RECT* screen)
{
    if (!screen) {
        g_clip.reset();
        return TRUE;
    }
    RECT clip = *screen;
    if (clip.right < clip.left)
        std::swap(clip.left, clip.right);
    if (clip.bottom < clip.top)
        std::swap(clip.top, clip.bottom);
    g_clip = clip;
    return TRUE;
}

bool GetPointerClip(RECT& screen)
{
    if (!g_clip)
        return false;
    screen = *g_clip;
    return true;
}

POINT ConfinePointer(POINT screen)
{
    if (!g_clip)
        return screen;
    const RECT& r = *g_clip;
    return POINT{std::clamp<LONG>(screen.x, r.left, std::max<LONG>(r.left, r.right - 1)),
                 std::clamp<LONG>(screen.y, r.top, std::max<LONG>(r.top, r.bottom - 1))};
}

} // namespace platform
