#include "olmarek/ui/WindowTransparency.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/LayeredWindow.h"

void EnableTransparency(CWnd* wnd)
{
    if (wnd && wnd->GetSafeHwnd())
        wnd->ModifyStyleEx(0, WS_EX_LAYERED);
}

bool SetWindowAlphaTransparency(CWnd* wnd, BYTE alpha)
{
    return wnd && SetLayeredWindowAttributes(wnd->GetSafeHwnd(), 0, alpha, LWA_ALPHA);
}

BYTE GetWindowAlphaTransparency(const CWnd* wnd)
{
    BYTE alpha = 255;
    if (!wnd || !GetLayeredWindowAttributes(wnd->GetSafeHwnd(), nullptr, &alpha, nullptr))
        return 255;
    return alpha;
}
