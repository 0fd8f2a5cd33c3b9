#pragma once
// The colour numbers that old job files stored in place of an object colour.
#include "platform/core/WinTypes.h"

// The colour of a legacy colour number; numbers outside the table give blue.
COLORREF ColorFromLegacyIndex(WORD number);
