#pragma once
// The host of headless runs: messages go to standard error and every question takes its default
// answer: a message box its default button, a modal dialog its default push button (so its data
// exchange and OnOK run); choosers and popup menus are cancelled.
#include "platform/ui/UiHost.h"

#include <iosfwd>

namespace platform {

class ConsoleUiHost : public UiHost {
public:
    // Writes to the given stream (standard error when none).
    explicit ConsoleUiHost(std::ostream* out = nullptr);

    int MessageBox(const MessageBoxRequest& request) override;
    void RunModal(CDialog& dialog) override;
    bool ChooseFile(FileDialogRequest& request) override;
    bool ChooseFolder(FolderRequest& request) override;
    bool ChooseColor(ColorRequest& request) override;
    bool ChooseFont(FontRequest& request) override;
    UINT TrackPopupMenu(const PopupMenuRequest& request) override;
    std::unique_ptr<ProgressView> OpenProgress(const ProgressRequest& request) override;

    // The button a message box of that type answers with by default.
    static int DefaultButton(UINT type);

private:
    std::ostream& m_out;
};

} // namespace platform
