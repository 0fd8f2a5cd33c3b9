#pragma once
// The desktop's door to the operator: Qt message boxes, choosers and popup menus, modal dialogs run
// inside the model's loop, and the renderer that shows every window of the model.
#include "gui/Renderer.h"
#include "gui/ScreenLinesView.h"
#include "platform/ui/UiHost.h"

#include <QPoint>

namespace gui {

class QtUiHost : public platform::UiHost {
public:
    QtUiHost();
    ~QtUiHost() override;

    int MessageBox(const platform::MessageBoxRequest& request) override;
    void RunModal(CDialog& dialog) override;
    bool ChooseFile(platform::FileDialogRequest& request) override;
    bool ChooseFolder(platform::FolderRequest& request) override;
    bool ChooseColor(platform::ColorRequest& request) override;
    bool ChooseFont(platform::FontRequest& request) override;
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override;
    std::unique_ptr<platform::ProgressView> OpenProgress(const platform::ProgressRequest& request) override;
    void ShowWaitCursor(bool on) override;
    void OnWindowChanged(CWnd& wnd, platform::WindowChange change) override;
    CSize GetScreenSize() const override;
    bool CaptureWindow(const CWnd& wnd, int& width, int& height, std::vector<DWORD>& pixels) const override;
    bool SetClipboardImage(const std::string& png) override;
    bool GetClientOrigin(const CWnd& wnd, CPoint& origin) const override;
    // The program's own windows first, then every other program's on the desktop.
    bool ActivateTopLevelWindow(const CString& title) override;

    Renderer& GetRenderer() { return m_renderer; }
    const ScreenLinesView& GetScreenLines() const { return m_screenLines; }

    // While the operator's press is handled, popups it opens appear where it was pressed (the
    // model places them by its own geometry, which does not follow the widgets' rows).
    class OperatorPress {
    public:
        explicit OperatorPress(QPoint global);
        ~OperatorPress();
        OperatorPress(const OperatorPress&) = delete;
        OperatorPress& operator=(const OperatorPress&) = delete;
    };

private:
    Renderer m_renderer;
    ScreenLinesView m_screenLines;
    UiHost* m_previous;
};

} // namespace gui
