#pragma once
// The run panel of a plan (modeless): its step list and the buttons that start, pause, step,
// restart and end the run. It runs the current step when it receives the run-step message. Its
// buttons act only while its plan is the active plan (a caller waiting for a sub-run is inert),
// except "Terminate All MPs", which ends the run and every run that called it.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CImageList.h"

#include <memory>

class MPProgressFancyList;
class MPWrapper;

class DMeasPlan : public CDialog
{
    DECLARE_DYNAMIC(DMeasPlan)
public:
    explicit DMeasPlan(MPWrapper* plan);
    ~DMeasPlan() override;

    BOOL OnInitDialog() override;
    // Enter ends the run without asking; Escape does nothing.
    void OnOK() override;
    void OnCancel() override {}
    // The step debugger, then the step list; the current step shows as running (1) or waiting (5).
    void Refresh(bool running);
    // The steps with their status images, REM and breakpoint steps marked.
    void FillStepList(bool running);
    // The run stopped (halt or breakpoint): restart, back and forward are offered, start shows the stop icon.
    void ShowStopped();
    // k from 0 to the step count; runs from there unless single-stepping.
    bool JumpToStep(int k);
    // Out of the plan bar and the plan's link; the panel runs no more steps and the window goes (the
    // object once the event loop next turns).
    BOOL DestroyWindow() override;
    MPWrapper* GetPlan() const { return m_plan; }
    MPProgressFancyList& GetStepList() const { return *m_stepList; }

    int m_singleStep = 1; // 0 while running automatically
    int m_autoStart = 0;
    UINT m_startIcon = 0;
    int m_state = 0; // 1 while the current step runs
    int m_ready = 0; // set once the run is set up; the list follows the panel's size from then on
    int m_firstShow = 1; // the panel's first showing is left to the plan bar's tab page

protected:
    void PostNcDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    // A button's tip is its caption; other controls have none.
    virtual void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

private:
    static constexpr UINT_PTR kJumpTimer = 1; // runs the step a jump moved to
    void OnStartPause();
    void OnSingleStep();
    void OnRestart();
    void OnBackOneStep();
    void OnForwardOneStep();
    void OnDone();
    void OnTerminateAll();
    void ShowStepButtons(bool show);
    // Every step's status back to 0 (not run).
    void ClearStepStatus();
    void SetStartIcon(UINT icon);
    void LayoutList();
    LRESULT OnInitRun(WPARAM, LPARAM);
    LRESULT OnRunStep(WPARAM, LPARAM);
    LRESULT OnRunFinished(WPARAM, LPARAM);

    MPWrapper* m_plan;
    std::unique_ptr<MPProgressFancyList> m_stepList;
    CFont m_listFont;
    CImageList m_statusImages;
    bool m_closing = false;
};
