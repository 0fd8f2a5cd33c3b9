#pragma once
// What windows ask of the system: screen metrics, the position of the last mouse message, the
// cursor, and the state of the modifier keys during the operator's action.
#include "platform/core/WinTypes.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
// The client area of a full-screen window: the work area (the screen without the task bar), less a
// caption in height.
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
// Half the size of the rectangle about a press that the pointer leaves before a drag starts.
constexpr int SM_CXDRAG = 68;
constexpr int SM_CYDRAG = 69;

int GetSystemMetrics(int index);
// Screen position of the last mouse message, x in the low word and y in the high word.
DWORD GetMessagePos();
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
// Negative while the key is down.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

constexpr int GET_X_LPARAM(LPARAM l) { return SHORT(LOWORD(DWORD(l))); }
constexpr int GET_Y_LPARAM(LPARAM l) { return SHORT(HIWORD(DWORD(l))); }

namespace platform {
// Hosts and operator actions record where the mouse was and which keys were held.
void SetMessagePos(POINT screen);
// The host tells the size of the screen's work area; until it does, the whole screen counts.
void SetWorkAreaSize(SIZE size);
void SetKeyDown(int virtualKey, bool down);
// Holds modifier keys down (MK_CONTROL, MK_SHIFT) for the life of the object.
class HeldKeys {
public:
    explicit HeldKeys(UINT keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    UINT m_keys;
};
} // namespace platform
