#include "plans/DMeasPlan.h"

#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/ButtonCaptionTip.h"
#include "plans/MPProgressFancyList.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CButton.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

IMPLEMENT_DYNAMIC(DMeasPlan, CDialog)

namespace
{

const platform::DialogRegistration runPanelDialog([] {
    return platform::DialogTemplate(IDD_MEAS_PLAN, "Measurement Plan", CRect(0, 0, 260, 320))
        .ListView(IDC_MP_STEP_LIST, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS)
        .Button(IDC_MP_START_PAUSE, "Start - Pause Toggle")
        .Button(IDC_MP_SINGLE_STEP, "Single Step Execute")
        .Button(IDC_MP_RESTART, "Restart the process")
        .Button(IDC_MP_BACK, "Back one step")
        .Button(IDC_MP_FORWARD, "Fwd to Next Step")
        .Button(IDC_MP_DONE, "Done")
        .Button(IDC_MP_TERMINATE_ALL, "Terminate All MPs");
});

// The status images in list order; a step's status picks its image through kImageOfStatus.
constexpr UINT kStatusIcons[] = {IDI_MP_STEP_RUNNING, IDI_MP_STEP_SUCCESS, IDI_MP_STEP_FAILURE,
                                 IDI_MP_STEP_PARTIAL, IDI_MP_STEP_WAITING, IDI_MP_STEP_NOT_RUN};
// Status 0 not run, 1 running, 2 success, 3 failure, 4 partial success, 5 current step waiting.
constexpr int kImageOfStatus[] = {5, 0, 1, 2, 3, 4};

int ImageOfStatus(LONG status)
{
    return status >= 0 && status < LONG(std::size(kImageOfStatus)) ? kImageOfStatus[status] : kImageOfStatus[0];
}

void* IconOf(UINT id)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

// The "QOLA" special mode of the job: the panel has no caption or sizing frame and hides while steps run.
bool IsQolaMode()
{
    const CTDoc* document = GetCurrentDoc();
    return document && document->m_nPlanDialogOption && StringHelper::NameCompare(document->m_strPlanDialogText, "QOLA");
}

// A modal box serves the event loop: the run may end elsewhere meanwhile and delete this panel with
// it. Whether the plan still runs, asked of the application only.
bool StillRunning(const MPWrapper* plan)
{
    const CTApp* app = GetTheApp();
    return app && (app->GetCurrentMP() == plan || app->GetActiveMP() == plan);
}
// Whether the plan is still one of the runs: the active run or one that waits for it.
bool InRunChain(const MPWrapper* plan)
{
    const CTApp* app = GetTheApp();
    for (const MPWrapper* run = app ? app->GetActiveMP() : nullptr; run;
         run = run->m_parent == run ? nullptr : run->m_parent) {
        if (run == plan)
            return true;
    }
    return StillRunning(plan);
}
} // namespace

DMeasPlan::DMeasPlan(MPWrapper* plan)
    : CDialog(IDD_MEAS_PLAN), m_plan(plan), m_stepList(std::make_unique<MPProgressFancyList>(this))
{
    MapCommand(IDC_MP_START_PAUSE, &DMeasPlan::OnStartPause);
    MapCommand(IDC_MP_SINGLE_STEP, &DMeasPlan::OnSingleStep);
    MapCommand(IDC_MP_RESTART, &DMeasPlan::OnRestart);
    MapCommand(IDC_MP_BACK, &DMeasPlan::OnBackOneStep);
    MapCommand(IDC_MP_FORWARD, &DMeasPlan::OnForwardOneStep);
    MapCommand(IDC_MP_DONE, &DMeasPlan::OnDone);
    MapCommand(IDC_MP_TERMINATE_ALL, &DMeasPlan::OnTerminateAll);
    MapMessage(WM_MP_INIT_RUN, &DMeasPlan::OnInitRun);
    MapMessage(WM_MP_RUN_STEP, &DMeasPlan::OnRunStep);
    MapMessage(WM_MP_PLAN_END, &DMeasPlan::OnRunFinished);
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &DMeasPlan::OnToolTipText);
}

DMeasPlan::~DMeasPlan() = default;

BOOL DMeasPlan::OnInitDialog()
{
    m_stepList->SubclassDlgItem(IDC_MP_STEP_LIST, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_listFont.CreatePointFont(90, lucida ? "Lucida Sans Unicode" : "Arial");
    MPProgressFancyList& list = *m_stepList;
    list.SetFont(&m_listFont);
    list.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, BKWLang.Get("Status"), LVCFMT_CENTER, 60);
    list.InsertColumn(1, BKWLang.Get("Inspection Step"), LVCFMT_LEFT, 600);
    m_statusImages.Create(16, 16, ILC_COLOR8 | ILC_MASK, 25, 5);
    for (UINT icon : kStatusIcons)
        m_statusImages.Add(IconOf(icon));
    list.SetImageList(&m_statusImages, LVSIL_SMALL);
    FillStepList(false);
    EnableToolTips(TRUE);
    const std::pair<UINT, UINT> buttonIcons[] = {
        {IDC_MP_RESTART, IDI_MP_RESTART},       {IDC_MP_BACK, IDI_MP_BACK},
        {IDC_MP_START_PAUSE, IDI_MP_RUN_STOPPED}, {IDC_MP_SINGLE_STEP, IDI_MP_SINGLE_STEP},
        {IDC_MP_FORWARD, IDI_MP_FORWARD},       {IDC_MP_TERMINATE_ALL, IDI_MP_TERMINATE_ALL}};
    for (const auto& [id, icon] : buttonIcons) {
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(int(id))))
            button->SetIcon(IconOf(icon));
    }
    if (CWnd* terminate = GetDlgItem(int(IDC_MP_TERMINATE_ALL)))
        terminate->ShowWindow(m_plan->IsSubroutine() ? SW_SHOW : SW_HIDE);
    m_plan->m_currentStep = 0;
    if (IsQolaMode())
        ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0, SWP_FRAMECHANGED);
    PostMessage(WM_MP_INIT_RUN);
    return TRUE;
}

LRESULT DMeasPlan::OnInitRun(WPARAM, LPARAM)
{
    m_ready = 1;
    LayoutList();
    ClearStepStatus();
    Refresh(false);
    ShowStepButtons(false);
    if (m_autoStart)
        OnStartPause();
    return 0;
}

void DMeasPlan::ClearStepStatus()
{
    for (int i = 0; i < m_plan->GetStepCount(); ++i)
        m_plan->GetStepAt(i)->m_status = 0;
}

void DMeasPlan::ShowStepButtons(bool show)
{
    for (UINT id : {IDC_MP_RESTART, IDC_MP_BACK, IDC_MP_FORWARD}) {
        if (CWnd* button = GetDlgItem(int(id)))
            button->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void DMeasPlan::OnWindowPosChanging(WINDOWPOS* pos)
{
    CDialog::OnWindowPosChanging(pos);
    if (m_firstShow) {
        pos->flags &= ~SWP_SHOWWINDOW;
        m_firstShow = 0;
    }
}

void DMeasPlan::OnToolTipText(UINT, NMHDR* header, LRESULT* result)
{
    ButtonCaptionTip(*this, header, result);
}

void DMeasPlan::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_ready)
        LayoutList();
}

void DMeasPlan::LayoutList()
{
    if (!m_stepList->m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    m_stepList->MoveWindow(10, 28, std::max(0, int(client.Width()) - 15 - 10), std::max(0, int(client.Height()) - 12 - 28));
    m_stepList->RedrawWindow();
}

void DMeasPlan::SetStartIcon(UINT icon)
{
    m_startIcon = icon;
    if (auto* start = dynamic_cast<CButton*>(GetDlgItem(int(IDC_MP_START_PAUSE))))
        start->SetIcon(IconOf(icon));
}

void DMeasPlan::Refresh(bool running)
{
    m_state = running ? 1 : 0;
    if (CTApp* app = GetTheApp())
        app->UpdateStepDebugger(*m_plan, &m_plan->m_currentStep);
    FillStepList(running);
}

void DMeasPlan::FillStepList(bool running)
{
    MPProgressFancyList& list = *m_stepList;
    if (!list.m_hWnd)
        return;
    list.SetColors(m_plan->IsActiveMP() ? RGB(255, 255, 0) : RGB(120, 120, 120));
    const int count = m_plan->GetStepCount();
    const int current = m_plan->m_currentStep;
    // The current step shows as running (1) or waiting (5); the others show their stored status.
    auto image = [&](int i) {
        return ImageOfStatus(i == current ? (running ? 1 : 5) : m_plan->GetStepAt(i)->m_status);
    };
    auto label = [&](int i) {
        const MPStep& step = *m_plan->GetStepAt(i);
        const char* mark = step.m_rem ? "REM " : step.m_breakpoint ? "BRK " : "";
        return CString(mark) + step.m_title;
    };
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    for (int i = 0; i < count; ++i) {
        CString number;
        number.Format("%d", i);
        list.InsertItem(i, number, image(i));
        list.SetItemData(i, DWORD_PTR(i));
        list.SetItemText(i, 1, label(i));
    }
    if (current >= 0 && current < count) {
        list.SetItemState(current, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.EnsureVisible(current, FALSE);
    }
    list.SetRedraw(TRUE);
}

void DMeasPlan::ShowStopped()
{
    ShowStepButtons(true);
    SetStartIcon(IDI_MP_RUN_STOPPED);
}

bool DMeasPlan::JumpToStep(int k)
{
    if (!m_plan->IsValidJumpTarget(k))
        return false;
    // The step that jumps is shown once more, with the status it set itself.
    if (CTApp* app = GetTheApp())
        app->UpdateStepDebugger(*m_plan, &m_plan->m_currentStep);
    m_plan->m_currentStep = k;
    Refresh(false);
    // Runs step k once the loop has served what waits (the operator's buttons, sockets, timers), so
    // that a plan that jumps back for ever can still be paused or ended.
    if (m_singleStep != 1)
        SetTimer(kJumpTimer, 0);
    return true;
}

void DMeasPlan::OnTimer(UINT_PTR id)
{
    if (id != kJumpTimer) {
        CDialog::OnTimer(id);
        return;
    }
    KillTimer(kJumpTimer);
    if (!m_closing && m_singleStep != 1)
        m_plan->OnRunStepMessage();
}

BOOL DMeasPlan::DestroyWindow()
{
    if (!GetSafeHwnd())
        return FALSE;
    m_closing = true;
    if (CMainFrame* frame = GetMainFrame())
        frame->RemoveMPBarPage(this);
    m_plan->ForgetRunPanel(this);
    return CDialog::DestroyWindow();
}

void DMeasPlan::PostNcDestroy()
{
    if (!m_closing) // destroyed with its parent: the plan lives on without it
        m_plan->ForgetRunPanel(this);
    // Handlers of this panel may still be on the stack: the object goes once they have returned.
    platform::EventLoop::Get().PostTask([self = this] { delete self; });
}

void DMeasPlan::OnStartPause()
{
    if (!m_plan->IsActiveMP())
        return;
    m_singleStep = 0;
    ShowStepButtons(false);
    SetStartIcon(IDI_MP_RUN_STOPPED);
    KillTimer(kJumpTimer); // a jump's step waiting to run runs from here, once
    PostMessage(WM_MP_RUN_STEP);
}

void DMeasPlan::OnSingleStep()
{
    if (!m_plan->IsActiveMP())
        return;
    m_singleStep = 1;
    ShowStepButtons(false);
    PostMessage(WM_MP_RUN_STEP);
}

void DMeasPlan::OnRestart()
{
    if (!m_plan->IsActiveMP())
        return;
    m_plan->m_currentStep = 0;
    Refresh(false);
}

void DMeasPlan::OnBackOneStep()
{
    if (!m_plan->IsActiveMP())
        return;
    m_plan->StepBack();
    Refresh(false);
}

void DMeasPlan::OnForwardOneStep()
{
    if (!m_plan->IsActiveMP())
        return;
    m_plan->StepForward();
    Refresh(false);
}

void DMeasPlan::OnDone()
{
    if (!m_plan->IsActiveMP())
        return;
    MPWrapper* plan = m_plan;
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to exit the measurement plan?"), MB_YESNO) == IDYES &&
        StillRunning(plan))
        plan->Finish();
}

void DMeasPlan::OnOK()
{
    if (m_plan->IsActiveMP())
        m_plan->Finish();
}

void DMeasPlan::OnTerminateAll()
{
    MPWrapper* plan = m_plan;
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to exit ALL measurement plans?"), MB_YESNO) == IDYES &&
        InRunChain(plan))
        plan->EndAllRuns();
}

LRESULT DMeasPlan::OnRunStep(WPARAM, LPARAM)
{
    if (m_closing)
        return 0;
    if (IsQolaMode())
        ShowWindow(SW_HIDE);
    m_plan->OnRunStepMessage();
    return 0;
}

LRESULT DMeasPlan::OnRunFinished(WPARAM, LPARAM)
{
    if (m_closing)
        return 0;
    MPWrapper* plan = m_plan;
    const CTDoc* document = GetCurrentDoc();
    if (document && document->m_userInteractionMode.m_mode == VXIPUserInteractionMode::manual) {
        AfxMessageBox(BKWLang.Get("Inspection Done!"));
        if (!StillRunning(plan))
            return 0;
    }
    plan->Finish();
    return 0;
}
