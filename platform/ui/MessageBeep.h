#pragma once
// The system's alert sound, played by the desktop host (silent headless).
#include "platform/core/WinTypes.h"

#include <functional>

BOOL MessageBeep(UINT type);
// A tone of the frequency (Hz) and length (ms); the host has no tones, so it plays its alert sound as
// for MessageBeep(0xFFFFFFFF), the simple beep.
BOOL Beep(DWORD frequency, DWORD duration);

namespace platform {
// Installs the host's player and returns the previous one; an empty one makes beeps silent.
std::function<void(UINT type)> SetBeepPlayer(std::function<void(UINT type)> player);
} // namespace platform
