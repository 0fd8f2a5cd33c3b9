#include "platform/ui/UiHost.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/ConsoleUiHost.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowList.h"

namespace platform {

namespace {
UiHost* g_host = nullptr;
int g_waitCursorCount = 0;

UiHost& ConsoleHost()
{
    // Never destroyed: windows that outlive main may still report to it.
    static auto* host = new ConsoleUiHost;
    return *host;
}
} // namespace

UiHost::~UiHost()
{
    if (g_host == this)
        g_host = nullptr;
}

UiHost& UiHost::Get() { return g_host ? *g_host : ConsoleHost(); }

UiHost* UiHost::Install(UiHost* host)
{
    UiHost* previous = g_host;
    g_host = host;
    return previous;
}

void UiHost::ShowWaitCursor(bool) {}
void UiHost::SetClipboardText(const CString& text) { m_clipboard = text; }
CString UiHost::GetClipboardText() const { return m_clipboard; }
bool UiHost::SetClipboardImage(const std::string& png)
{
    m_clipboardImage = png;
    return true;
}
void UiHost::OnWindowChanged(CWnd&, WindowChange) {}
CSize UiHost::GetScreenSize() const { return {1920, 1080}; }

bool UiHost::GetClientOrigin(const CWnd&, CPoint&) const { return false; }

bool UiHost::CaptureWindow(const CWnd&, int&, int&, std::vector<DWORD>&) const { return false; }

bool UiHost::ActivateTopLevelWindow(const CString& title)
{
    for (CWnd* window : AllWindows()) {
        if (window->GetSafeHwnd() && !(window->GetStyle() & WS_CHILD)) {
            CString text;
            window->GetWindowText(text);
            if (text == title)
                return window->SetForegroundWindow();
        }
    }
    return false;
}

namespace {
int g_modalRuns = 0;
}

UiHost::ModalRun::ModalRun() { ++g_modalRuns; }

UiHost::ModalRun::~ModalRun() { --g_modalRuns; }

bool UiHost::IsModalRunOpen() { return g_modalRuns > 0; }

void UiHost::BeginWaitCursor()
{
    if (g_waitCursorCount++ == 0)
        Get().ShowWaitCursor(true);
}

void UiHost::EndWaitCursor()
{
    if (g_waitCursorCount > 0 && --g_waitCursorCount == 0)
        Get().ShowWaitCursor(false);
}

void UiHost::RestoreWaitCursor()
{
    if (g_waitCursorCount > 0)
        Get().ShowWaitCursor(true);
}

bool UiHost::IsWaitCursorShown() { return g_waitCursorCount > 0; }

} // namespace platform
