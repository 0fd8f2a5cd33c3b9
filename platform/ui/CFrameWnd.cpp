#include "platform/ui/CFrameWnd.h"

#include "platform/doc/CDocument.h"
#include "platform/doc/CView.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WindowList.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd()
{
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &CFrameWnd::OnToolTipText);
}

void CFrameWnd::OnToolTipText(UINT id, NMHDR* header, LRESULT* result)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    const CString text = platform::StringResources::ToolTip(id);
    std::snprintf(tip->szText, sizeof(tip->szText), "%s", text.GetString());
    tip->lpszText = nullptr;
    *result = 0;
}

CFrameWnd::~CFrameWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (platform::MenuTemplates::Find(resourceId) && !m_menu.LoadMenu(resourceId))
        return FALSE;
    m_pAccelerators = platform::AcceleratorTables::Find(resourceId);
    m_pDocument = context ? context->m_pCurrentDoc : nullptr;
    m_pPendingContext = context;
    const BOOL created = CreateEx(0, nullptr, AfxGetAppName(), style & ~WS_CHILD, CRect(0, 0, 1024, 768), parent, 0);
    m_pPendingContext = nullptr;
    if (!created)
        return FALSE;
    UpdateFrameTitle();
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    if (m_menu.GetSafeHmenu())
        SetMenu(&m_menu);
    return OnCreateClient(createStruct, m_pPendingContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (!context || !context->m_pNewViewClass)
        return TRUE;
    auto* view = dynamic_cast<CWnd*>(context->m_pNewViewClass->CreateObject());
    if (!view)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, AFX_IDW_PANE_FIRST)) {
        delete view;
        return FALSE;
    }
    view->SetAutoDelete(true);
    m_pActiveView = view;
    return TRUE;
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    SetActiveWindow();
}

CWnd* CFrameWnd::GetActiveView() const
{
    return m_pActiveView && IsWindow(m_pActiveView->m_hWnd) ? m_pActiveView : nullptr;
}

void CFrameWnd::SetActiveView(CWnd* view) { m_pActiveView = view; }

CDocument* CFrameWnd::GetActiveDocument() const
{
    if (auto* view = dynamic_cast<CView*>(CFrameWnd::GetActiveView()); view && view->GetDocument())
        return view->GetDocument();
    return m_pDocument;
}

void CFrameWnd::UpdateFrameTitle()
{
    CString title = AfxGetAppName();
    if (CDocument* document = GetActiveDocument(); document && !document->GetTitle().IsEmpty())
        title = document->GetTitle() + " - " + title;
    CString current;
    GetWindowText(current);
    if (current != title)
        SetWindowText(title);
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    if (CWnd* statusBar = GetDlgItem(int(AFX_IDW_STATUS_BAR)))
        statusBar->SetWindowText(text);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Geometry);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    // To the view the frame holds: routing makes none.
    if (CWnd* view = CFrameWnd::GetActiveView(); view && view->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    if (!m_pAccelerators || !IsWindowEnabled())
        return FALSE;
    const WORD command = platform::FindAccelerator(*m_pAccelerators, *msg);
    if (!command)
        return FALSE;
    SendMessage(WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return TRUE;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITMENUPOPUP && !(FindHandlers() && FindHandlers()->FindMessage(message))) {
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)));
        return 0;
    }
    if (message == WM_IDLEUPDATECMDUI) {
        UpdateFrameTitle();
        return 0;
    }
    if (message == WM_NCACTIVATE) {
        OnNcActivate(BOOL(wParam));
        return TRUE;
    }
    if (message == WM_ACTIVATE)
        OnActivate(LOWORD(DWORD(wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup)
{
    if (!popup)
        return;
    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = UINT(popup->GetMenuItemCount());
    // A handler may put several items in place of one (the recent files): it moves the index on.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const UINT id = popup->GetMenuItemID(int(state.m_nIndex));
        if (id == 0 || id == UINT(-1))
            continue;
        state.m_nID = id;
        state.DoUpdate(this, TRUE);
    }
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    const bool mainWindow = app && app->m_pMainWnd == this;
    DestroyWindow();
    if (mainWindow) {
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
}

void CFrameWnd::OnDestroy()
{
    m_pActiveView = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::BeginModalState()
{
    if (++m_cModalStack == 1)
        DisableModalWindows();
}

void CFrameWnd::DisableModalWindows(bool (*keepEnabled)(const CWnd&))
{
    const CWnd* topLevel = GetTopLevelParent();
    for (CWnd* window : platform::AllWindows()) {
        if ((window->GetStyle() & WS_CHILD) || !window->IsWindowEnabled() ||
            !platform::IsDescendant(*topLevel, *window) || window->SendMessage(WM_DISABLEMODAL) != 0)
            continue;
        m_modalDisabledWindows.push_back(window->m_hWnd);
        if (!keepEnabled || !keepEnabled(*window))
            window->EnableWindow(FALSE);
    }
}

void CFrameWnd::EndModalState()
{
    if (m_cModalStack == 0 || --m_cModalStack > 0)
        return;
    const std::vector<HWND> disabled = std::move(m_modalDisabledWindows);
    m_modalDisabledWindows.clear();
    for (HWND handle : disabled)
        if (CWnd* window = CWnd::FromHandle(handle))
            window->EnableWindow(TRUE);
}

void CFrameWnd::OnEnable(BOOL enable)
{
    if (KeepDisabled(enable))
        return;
    CWnd::OnEnable(enable);
    if (GetParent())
        return;
    TrackModalDisable(enable);
    KeepCaptionActive(enable);
}

bool CFrameWnd::KeepDisabled(BOOL enable)
{
    if (!enable || !m_bStayDisabled)
        return false;
    EnableWindow(FALSE);
    CWnd::ClearFocus();
    return true;
}

void CFrameWnd::TrackModalDisable(BOOL enable)
{
    if (!enable && !InModalState()) {
        m_bModalDisabled = true;
        BeginModalState();
    } else if (enable && m_bModalDisabled) {
        m_bModalDisabled = false;
        EndModalState();
        if (CWnd::GetActiveWindow() == this)
            SendMessage(WM_ACTIVATE, WA_ACTIVE);
    }
}

void CFrameWnd::KeepCaptionActive(BOOL enable)
{
    if (enable && m_bStayActive)
        SendMessage(WM_NCACTIVATE, TRUE);
}

void CFrameWnd::NotifyFloatingWindows(WPARAM flags)
{
    for (CWnd* window : platform::AllWindows())
        if (!(window->GetStyle() & WS_CHILD) && window->GetOwner() == this)
            window->SendMessage(WM_FLOATSTATUS, flags);
}

void CFrameWnd::OnActivate(UINT state, CWnd* other)
{
    // The frame's caption stays active while the frame or one of its syncing floating windows is active.
    CWnd* active = state == WA_INACTIVE ? other : this;
    m_bStayActive = active && active != this && active->GetOwner() == this &&
                    active->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE) != 0;
    OnNcActivate(active == this || m_bStayActive);
}

void CFrameWnd::OnNcActivate(BOOL active)
{
    m_bCaptionActive = active || m_bStayActive;
}
