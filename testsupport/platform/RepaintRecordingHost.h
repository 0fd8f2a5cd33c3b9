#pragma once
// Scripted UI hosts that remember which windows were asked to repaint, or how often one was.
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

class WindowRepaintCount : public platform::ScriptedUiHost
{
public:
    explicit WindowRepaintCount(const CWnd& window) : m_window(window) {}
    void OnWindowChanged(CWnd& wnd, platform::WindowChange change) override
    {
        if (change == platform::WindowChange::Repaint && &wnd == &m_window)
            ++repaints;
        ScriptedUiHost::OnWindowChanged(wnd, change);
    }

    int repaints = 0;

private:
    const CWnd& m_window;
};
