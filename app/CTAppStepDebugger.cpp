// CTApp: the plan running now and the step debugger that follows it.
#include "app/CTApp.h"

#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "plans/editor/DMPStepDebugger.h"

void CTApp::SetSdkMP(MPWrapper* plan)
{
    m_pSdkMP = plan;
    if (!plan)
        RefreshMPWindow();
}

DMPStepDebugger* CTApp::GetStepDebugger() const
{
    return m_stepDebuggerTracker.IsPopped() ? static_cast<DMPStepDebugger*>(m_stepDebuggerTracker.GetDlg()) : nullptr;
}

void CTApp::ShowStepDebugger()
{
    if (m_stepDebuggerTracker.IsAlreadyPopped())
        return;
    auto* debugger = new DMPStepDebugger(&m_stepDebuggerTracker);
    if (!DlgFontCode::PreModelessWithFont(debugger, DMPStepDebugger::IDD)) {
        delete debugger;
        return;
    }
    debugger->ShowWindow(SW_SHOW);
    if (m_pSdkMP)
        debugger->ShowStep(*m_pSdkMP, &m_pSdkMP->m_currentStep);
}

void CTApp::UpdateStepDebugger(MPWrapper& plan, const int* step)
{
    if (DMPStepDebugger* debugger = GetStepDebugger())
        debugger->ShowStep(plan, step);
}

void CTApp::RefreshMPWindow()
{
    if (DMPStepDebugger* debugger = GetStepDebugger())
        debugger->EndRun();
}
