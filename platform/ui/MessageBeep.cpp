#include "platform/ui/MessageBeep.h"

#include <utility>

namespace {
std::function<void(UINT)>& Player()
{
    static std::function<void(UINT)> player;
    return player;
}
} // namespace

BOOL MessageBeep(UINT type)
{
    if (Player())
        Player()(type);
    return TRUE;
}

BOOL Beep(DWORD, DWORD)
{
    return MessageBeep(0xFFFFFFFF);
}

std::function<void(UINT type)> platform::SetBeepPlayer(std::function<void(UINT type)> player)
{
    return std::exchange(Player(), std::move(player));
}
