#pragma once
// The system's alert sound, played by the desktop host (silent headless).
#include "platform/core/WinTypes.h"

#include <functional>

BOOL MessageBeep(UINT type);

namespace platform {
// Installs the host's player and returns the previous one; an empty one makes beeps silent.
std::function<void(UINT type)> SetBeepPlayer(std::function<void(UINT type)> player);
} // namespace platform
