#include "controls/HelpButton.h"

#include "document/ModelHelpButton.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/paths/AppFolders.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "res/resource.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

IMPLEMENT_DYNAMIC(HelpButton, PictureButton)

namespace
{
const bool g_modelHelpButtonRegistered = [] {
    ModelHelpButton::RegisterMaker([]() -> std::unique_ptr<PictureButton> { return std::make_unique<HelpButton>(); });
    return true;
}();
} // namespace

HelpButton::HelpButton()
{
    SetIcon(reinterpret_cast<void*>(static_cast<std::uintptr_t>(IDI_HELP_BUTTON)));
}

CString HelpButton::PagePath(const CString& caption)
{
    return platform::AppFolderPath(platform::AppFolder::Program) + "ButtonHelp/" + caption;
}

void HelpButton::OnClick()
{
    CString caption;
    GetWindowText(caption);
    const CString path = PagePath(caption);
    // Only a page opens: an empty caption names the folder itself.
    std::error_code error;
    if (std::filesystem::is_regular_file(path.GetString(), error) && std::ifstream(path.GetString()).good())
        platform::ShellOpen(path.GetString());
    else
        AfxMessageBox(BKWLang.Get("Could not find Help file:\n") + path, MB_OK);
}
