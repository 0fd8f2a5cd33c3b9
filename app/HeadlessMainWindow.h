#pragma once
// The main window of a run without windows: never shown, it takes the plan results that measuring
// windows and interface programs post to the main window, as the desktop's main frame does, and the
// program's Exit ("Shut Down VX"): the job is offered for saving and the run ends.
#include "platform/ui/CWnd.h"

class HeadlessMainWindow : public CWnd
{
public:
    HeadlessMainWindow();
    // Made as a hidden top-level window; false when it cannot be made.
    bool Create();

protected:
    // Stays when the job's save was refused; otherwise the window goes and the run ends.
    void OnClose() override;
};
