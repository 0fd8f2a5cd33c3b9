#pragma once
// The job tree's menu resource and the commands that many of its popups share.
#include "platform/core/WinTypes.h"
#include "platform/ui/CMenu.h"

constexpr UINT kJobTreeMenu = 852;
constexpr UINT kShowCommand = 33425;
constexpr UINT kHighlightCommand = 33175;
constexpr UINT kIncludeInCompositeCommand = 33183;
constexpr UINT kEditAssociationCommand = 33078;

// The flags that tick, or clear the tick of, a popup entry found by its command.
inline UINT CheckFlags(bool on)
{
    return MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED);
}
