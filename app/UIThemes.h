#pragma once
// The UI themes by their stored codes: 100 MS Office 2003, 101 MS Office 2000, 102 MS Office XP,
// 103 Visual Studio 2005, each the paint manager of the docking kit that draws it.
#include "platform/core/WinTypes.h"

class CExtPaintManager;

namespace UIThemes
{
// A new paint manager of the theme; null for an unknown code.
CExtPaintManager* NewPaintManager(int code);
// The installed paint manager is the theme's exactly (a kind of its class, not of the next one).
bool IsInstalled(int code);
// The code of the theme's menu command; 0 for none.
int CodeOfCommand(UINT command);
} // namespace UIThemes
