#pragma once
// A scripted UI host that remembers which windows were asked to repaint.
#include "platform/ui/ScriptedUiHost.h"

#include <set>

class RepaintRecordingHost : public platform::ScriptedUiHost
{
public:
    void OnWindowChanged(CWnd& wnd, platform::WindowChange change) override
    {
        if (change == platform::WindowChange::Repaint)
            repainted.insert(wnd.GetSafeHwnd());
        ScriptedUiHost::OnWindowChanged(wnd, change);
    }

    std::set<HWND> repainted;
};
