/*
 * Drives the one application object from start-up to exit. The constructor puts the object in
 * g_app, and the Afx functions reach it there; without one they give an empty name, null, or a
 * message box with no caption. AfxWinMain calls InitInstance, then Run, which lends OnIdle to the
 * event loop until that loop ends and then returns what ExitInstance gives. A failed InitInstance
 * skips the loop but still passes through ExitInstance.
 */
#include "platform/ui/CWinApp.h"

#include "platform/doc/CRecentFileList.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/ShellFileTypes.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCTSTR appName) : m_strAppName(appName ? appName : "")
{
    // Points into the member's own copy, so the name outlives the caller's string.
    m_pszAppName = m_strAppName;
    g_app = this;
    MapCommandRange(platform::commands::FileMruFirst, platform::commands::FileMruLast, &CWinApp::OnOpenRecentFile);
    // Only the first id of the range has an update handler, because that handler fills in the
    // entries of the others itself.
    MapUpdate(platform::commands::FileMruFirst, &CWinApp::OnUpdateRecentFileMenu);
    MapCommand(platform::commands::AppExit, &CWinApp::OnAppExit);
}

CWinApp::~CWinApp()
{
    // The timer's callback holds this object, so it must stop before the object goes.
    if (m_shellRequestRetry)
        platform::EventLoop::Get().KillTimer(nullptr, m_shellRequestRetry);
    // An application object constructed later keeps its place.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

HCURSOR CWinApp::LoadCursor(UINT id) { return platform::CursorResources::Load(id); }

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR name) { return platform::CursorResources::LoadSystem(name); }

int CWinApp::Run()
{
    platform::EventLoop& loop = platform::EventLoop::Get();
    loop.SetIdleHandler([this](LONG count) { return OnIdle(count) != FALSE; });
    m_nExitCode = loop.Run();
    // The handler captures this object, so the loop gives it up before the exit work starts.
    loop.SetIdleHandler({});
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG count)
{
    if (count == 0 && m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd)) {
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    }
    // Count 0 asks for one more idle call; count 1 ends the idle work.
    return count < 1;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) { return platform::WalkPreTranslateTree(msg); }

int CWinApp::ExitInstance()
{
    if (m_recentFiles)
        m_recentFiles->WaitForWrite(); // the list the next start reads
    platform::WaitForDesktopFileTypes(platform::kDesktopFileTypesWaitMs);
    return m_nExitCode;
}

int CWinApp::DoMessageBox(LPCTSTR text, UINT type, UINT)
{
    // An icon chosen by the caller stays; only a type without one gets the default of its buttons.
    if (!(type & MB_ICONMASK)) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            type |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            type |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    platform::MessageBoxRequest request;
    request.text = text;
    request.caption = m_pszAppName;
    request.type = type;
    request.owner = m_pMainWnd;
    return platform::UiHost::Get().MessageBox(request);
}

CWinApp* AfxGetApp() { return g_app; }

LPCTSTR AfxGetAppName() { return g_app ? g_app->m_pszAppName : ""; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    if (g_app)
        return g_app->DoMessageBox(text, type, helpId);
    platform::MessageBoxRequest request;
    request.text = text;
    request.type = type;
    return platform::UiHost::Get().MessageBox(request);
}

void AfxPostQuitMessage(int exitCode) { platform::EventLoop::Get().PostQuit(exitCode); }

int AfxWinMain()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
