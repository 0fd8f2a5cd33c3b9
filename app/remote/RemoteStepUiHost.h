#pragma once
// The operator's door while a step runs for the SDK client: nothing waits for a click. A message
// box's text goes to the client's reply and the box takes its default button; a dialog its default
// push button; choosers and popup menus are cancelled. At any other time, and for everything that
// asks nothing of the operator, the host it was put over answers.
#include "platform/ui/ConsoleUiHost.h"

#include <functional>
#include <ostream>

class RemoteStepUiHost : public platform::UiHost
{
public:
    // `remote` says whether a step runs for the client now; `report` takes a message box's text.
    RemoteStepUiHost(std::function<bool()> remote, std::function<void(const CString&)> report);
    ~RemoteStepUiHost() override;

    // Goes over the host installed now (once); Remove puts that host back while this one is on top.
    void Install();
    void Remove();

    int MessageBox(const platform::MessageBoxRequest& request) override;
    void RunModal(CDialog& dialog) override;
    bool ChooseFile(platform::FileDialogRequest& request) override;
    bool ChooseFolder(platform::FolderRequest& request) override;
    bool ChooseColor(platform::ColorRequest& request) override;
    bool ChooseFont(platform::FontRequest& request) override;
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override;
    std::unique_ptr<platform::ProgressView> OpenProgress(const platform::ProgressRequest& request) override;
    void ShowWaitCursor(bool on) override;
    void SetClipboardText(const CString& text) override;
    CString GetClipboardText() const override;
    bool SetClipboardImage(const std::string& png) override;
    void OnWindowChanged(CWnd& wnd, platform::WindowChange change) override;
    CSize GetScreenSize() const override;
    bool GetClientOrigin(const CWnd& wnd, CPoint& origin) const override;
    bool CaptureWindow(const CWnd& wnd, int& width, int& height, std::vector<DWORD>& pixels) const override;
    bool ActivateTopLevelWindow(const CString& title) override;

private:
    // The host that answers now: the unattended one during a remote step, else the one below.
    platform::UiHost& Answering();

    std::function<bool()> m_remote;
    std::function<void(const CString&)> m_report;
    std::ostream m_discarded{nullptr}; // the unattended host's console lines go nowhere
    platform::ConsoleUiHost m_unattended{&m_discarded};
    bool m_installed = false;
    platform::UiHost* m_previous = nullptr; // as Install returned it (null: the console host)
    platform::UiHost* m_below = nullptr;
};
