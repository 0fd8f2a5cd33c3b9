#pragma once
// The application's cursor table, which start-up loads, in the table's order: the program's box
// cursor and its three other cursors, then the system arrow, four-way arrow and cross.
#include "platform/ui/ResourceHandles.h"

enum class AppCursor : int { Box, Spare1, Spare2, Spare3, Arrow, SizeAll, Cross };
inline constexpr int kAppCursorCount = 7;

// The application's cursor; a window shown without the program's start-up (no table loaded)
// gets the cursor loaded from its resource here.
HCURSOR FindAppCursor(AppCursor which);
