#pragma once
// A menu command that starts a selection mode in the 3-D view.
#include "document/selection/SelectionMode.h"
#include "platform/core/WinTypes.h"

struct ModeCommand {
    UINT command;
    SelectionMode mode;
};
