// CMainFrame: the kit's command profile and customize site, the customisation dialog, and the
// translation of the command tree and of tool tips.
#include "app/CMainFrame.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/WindowList.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "res/resource.h"

namespace
{
// Commands, keys, tool bars, the operator's tool bars and their reset; no menu options.
constexpr DWORD kCustomizeFlags =
    __ECSF_COMMANDS | __ECSF_ACCELERATORS | __ECSF_TOOLBARS | __ECSF_USER_BARS | __ECSF_BAR_RESET;
} // namespace

// The profile is set up under the application's name before the menus and the tool bar are read
// into it. The same name is the key for every later access, such as TranslateCommandTree and the
// saving of UI profiles.
void CMainFrame::SetUpCommandProfile()
{
    CExtCmdManager& commands = CExtCmdManager::Get();
    commands.ProfileSetup(AfxGetAppName(), m_hWnd);
    commands.UpdateFromMenu(AfxGetAppName(), IDR_MAINFRAME);
    commands.UpdateFromMenu(AfxGetAppName(), IDR_REPORT_SHEET_MENU);
    commands.UpdateFromToolBar(AfxGetAppName(), IDR_MAINFRAME);
}

void CMainFrame::SetUpCustomization()
{
    // Registers the menu that MenuInfoGetDefault is asked for when the factory UI is loaded.
    MenuInfoAdd("Default", IDR_MAINFRAME, IDR_MAINFRAME);
    EnableCustomization(this, kCustomizeFlags);
    CategoryUpdate(IDR_MAINFRAME);
    CategoryUpdate(IDR_REPORT_SHEET_MENU);
    CategoryMakeCmdsUnique();
    CategoryAppendAllCommands();
    CategoryAppendNewMenu();
}

void CMainFrame::TranslateCommandTree()
{
    for (CExtCmdItem* item : CExtCmdManager::Get().CmdItems(AfxGetAppName())) {
        // try_emplace stores the texts only the first time a command is seen and afterwards
        // returns the stored ones. Each translation therefore starts from the original text: after
        // a change from one language to a second, the words of the first are not looked up as if
        // they were originals.
        auto remembered = m_untranslatedCommandTexts.try_emplace(item->m_nCmdID, item->m_sMenuText, item->m_sToolbarText);
        const auto& [menuText, toolBarText] = remembered.first->second;
        item->m_sMenuText = BKWLang.Get(menuText);
        item->m_sToolbarText = BKWLang.Get(toolBarText);
    }
}

void CMainFrame::OnToolTipText(UINT id, NMHDR* header, LRESULT* result)
{
    const CString tip = platform::StringResources::ToolTip(id);
    if (!tip.IsEmpty())
        BKWLang.Get(tip);
    CFrameWnd::OnToolTipText(id, header, result);
}

void CMainFrame::ShowCustomizationDialog()
{
    DoFormCustomization(false);
}

// Floating bars are top-level windows owned by the frame, not its children, so a redraw of the
// frame with RDW_ALLCHILDREN does not reach them.
void CMainFrame::RedrawFloatingFrames()
{
    for (CWnd* window : platform::AllWindows())
        if (!(window->GetStyle() & WS_CHILD) && window->GetOwner() == this)
            window->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
