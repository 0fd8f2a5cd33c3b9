#include "platform/ui/WinSystem.h"

#include "platform/ui/Pointer.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

#include <set>

namespace {
POINT g_messagePos;
POINT g_cursorPos;
std::set<int> g_keysDown;
SIZE g_workArea{0, 0};
constexpr int kCaptionHeight = 23;
} // namespace

int GetSystemMetrics(int index)
{
    const CSize screen = platform::UiHost::Get().GetScreenSize();
    switch (index) {
    case SM_CXSCREEN:
        return screen.cx;
    case SM_CYSCREEN:
        return screen.cy;
    case SM_CXFULLSCREEN:
        return g_workArea.cx > 0 ? g_workArea.cx : screen.cx;
    case SM_CYFULLSCREEN:
        return (g_workArea.cy > 0 ? g_workArea.cy : screen.cy) - kCaptionHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    default:
        return 0;
    }
}

DWORD GetMessagePos() { return MAKELONG(WORD(g_messagePos.x), WORD(g_messagePos.y)); }

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = g_cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    // A confined pointer stays inside its rectangle.
    g_cursorPos = platform::ConfinePointer(POINT{x, y});
    return TRUE;
}

SHORT GetKeyState(int virtualKey) { return g_keysDown.count(virtualKey) ? SHORT(0x8000) : 0; }

SHORT GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

namespace platform {

void SetWorkAreaSize(SIZE size) { g_workArea = size; }

void SetMessagePos(POINT screen)
{
    g_messagePos = screen;
    g_cursorPos = screen;
}

void SetKeyDown(int virtualKey, bool down)
{
    if (down)
        g_keysDown.insert(virtualKey);
    else
        g_keysDown.erase(virtualKey);
}

HeldKeys::HeldKeys(UINT keys) : m_keys(keys)
{
    if (keys & MK_CONTROL)
        SetKeyDown(VK_CONTROL, true);
    if (keys & MK_SHIFT)
        SetKeyDown(VK_SHIFT, true);
}

HeldKeys::~HeldKeys()
{
    if (m_keys & MK_CONTROL)
        SetKeyDown(VK_CONTROL, false);
    if (m_keys & MK_SHIFT)
        SetKeyDown(VK_SHIFT, false);
}

} // namespace platform
