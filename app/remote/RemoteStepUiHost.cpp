#include "app/remote/RemoteStepUiHost.h"

RemoteStepUiHost::RemoteStepUiHost(std::function<bool()> remote, std::function<void(const CString&)> report)
    : m_remote(std::move(remote)), m_report(std::move(report))
{
}

RemoteStepUiHost::~RemoteStepUiHost()
{
    Remove();
}

void RemoteStepUiHost::Install()
{
    if (m_installed && &platform::UiHost::Get() == this)
        return;
    m_below = &platform::UiHost::Get();
    m_previous = platform::UiHost::Install(this);
    m_installed = true;
}

void RemoteStepUiHost::Remove()
{
    if (m_installed && &platform::UiHost::Get() == this)
        platform::UiHost::Install(m_previous);
    m_installed = false;
}

platform::UiHost& RemoteStepUiHost::Answering()
{
    return m_remote() ? static_cast<platform::UiHost&>(m_unattended) : *m_below;
}

int RemoteStepUiHost::MessageBox(const platform::MessageBoxRequest& request)
{
    if (!m_remote())
        return m_below->MessageBox(request);
    m_report(request.text);
    return platform::ConsoleUiHost::DefaultButton(request.type);
}

void RemoteStepUiHost::RunModal(CDialog& dialog) { Answering().RunModal(dialog); }
bool RemoteStepUiHost::ChooseFile(platform::FileDialogRequest& request) { return Answering().ChooseFile(request); }
bool RemoteStepUiHost::ChooseFolder(platform::FolderRequest& request) { return Answering().ChooseFolder(request); }
bool RemoteStepUiHost::ChooseColor(platform::ColorRequest& request) { return Answering().ChooseColor(request); }
bool RemoteStepUiHost::ChooseFont(platform::FontRequest& request) { return Answering().ChooseFont(request); }
UINT RemoteStepUiHost::TrackPopupMenu(const platform::PopupMenuRequest& request)
{
    return Answering().TrackPopupMenu(request);
}

// Progress, the cursor, the clipboard and the windows' pictures wait for no one: the host below keeps them.
std::unique_ptr<platform::ProgressView> RemoteStepUiHost::OpenProgress(const platform::ProgressRequest& request)
{
    return m_below->OpenProgress(request);
}
void RemoteStepUiHost::ShowWaitCursor(bool on) { m_below->ShowWaitCursor(on); }
void RemoteStepUiHost::SetClipboardText(const CString& text) { m_below->SetClipboardText(text); }
CString RemoteStepUiHost::GetClipboardText() const { return m_below->GetClipboardText(); }
bool RemoteStepUiHost::SetClipboardImage(const std::string& png) { return m_below->SetClipboardImage(png); }
void RemoteStepUiHost::OnWindowChanged(CWnd& wnd, platform::WindowChange change) { m_below->OnWindowChanged(wnd, change); }
CSize RemoteStepUiHost::GetScreenSize() const { return m_below->GetScreenSize(); }
bool RemoteStepUiHost::GetClientOrigin(const CWnd& wnd, CPoint& origin) const
{
    return m_below->GetClientOrigin(wnd, origin);
}
bool RemoteStepUiHost::CaptureWindow(const CWnd& wnd, int& width, int& height, std::vector<DWORD>& pixels) const
{
    return m_below->CaptureWindow(wnd, width, height, pixels);
}
bool RemoteStepUiHost::ActivateTopLevelWindow(const CString& title) { return m_below->ActivateTopLevelWindow(title); }
