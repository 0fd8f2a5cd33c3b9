#pragma once
// The main window of a run without windows: never shown, it takes the plan results that measuring
// windows and interface programs post to the main window, as the desktop's main frame does.
#include "platform/ui/CWnd.h"

class HeadlessMainWindow : public CWnd
{
public:
    HeadlessMainWindow();
    // Made as a hidden top-level window; false when it cannot be made.
    bool Create();
};
