// The customize site's new-menu category and the operator's drop-down menus.
#include "platform/ui/CMenu.h"
#include "platform/ui/docking/CExtCustomizeSite.h"
#include "platform/ui/docking/CExtToolControlBar.h"

#include <algorithm>

void CExtCustomizeSite::CategoryAppendNewMenu()
{
    m_categories.push_back(Category{"New Menu", {__ECSF_NEW_MENU_ITEM}});
}

std::vector<CExtToolControlBar*> CExtCustomizeSite::AllToolBars() const
{
    std::vector<CExtToolControlBar*> bars = m_basicBars;
    for (const auto& bar : m_userBars)
        bars.push_back(bar.get());
    return bars;
}

void CExtCustomizeSite::DropUnusedNewMenus()
{
    const std::vector<CExtToolControlBar*> bars = AllToolBars();
    std::erase_if(m_newMenus, [&](const NewMenu& menu) {
        return std::none_of(bars.begin(), bars.end(), [&](const CExtToolControlBar* bar) {
            return bar->CommandToIndex(menu.id) >= 0;
        });
    });
}

UINT CExtCustomizeSite::NewMenuCreate()
{
    DropUnusedNewMenus();
    for (UINT id = __ECSF_NEW_MENU_FIRST; id <= __ECSF_NEW_MENU_LAST; ++id)
        if (!FindNewMenu(id)) {
            m_newMenus.push_back(NewMenu{id, "New Menu", {}});
            return id;
        }
    return 0;
}

CExtCustomizeSite::NewMenu* CExtCustomizeSite::FindNewMenu(UINT id)
{
    auto it = std::find_if(m_newMenus.begin(), m_newMenus.end(), [id](const NewMenu& menu) { return menu.id == id; });
    return it == m_newMenus.end() ? nullptr : &*it;
}

const CExtCustomizeSite::NewMenu* CExtCustomizeSite::NewMenuFind(UINT id) const
{
    return const_cast<CExtCustomizeSite*>(this)->FindNewMenu(id);
}

bool CExtCustomizeSite::NewMenuAddCommand(UINT menuId, UINT command)
{
    NewMenu* menu = FindNewMenu(menuId);
    if (!menu || !IsMenuCommand(command))
        return false;
    menu->commands.push_back(command);
    NewMenusAttach();
    return true;
}

bool CExtCustomizeSite::NewMenuRemoveCommand(UINT menuId, int index)
{
    NewMenu* menu = FindNewMenu(menuId);
    if (!menu || index < 0 || index >= int(menu->commands.size()))
        return false;
    menu->commands.erase(menu->commands.begin() + index);
    NewMenusAttach();
    return true;
}

bool CExtCustomizeSite::IsMenuCommand(UINT id)
{
    return id && id <= 0xFFFF && (id < __ECSF_NEW_MENU_ITEM || id > __ECSF_NEW_MENU_LAST);
}

bool CExtCustomizeSite::NewMenuRename(UINT menuId, const CString& name)
{
    NewMenu* menu = FindNewMenu(menuId);
    if (!menu || name.IsEmpty())
        return false;
    menu->name = name;
    NewMenusAttach();
    return true;
}

void CExtCustomizeSite::NewMenusAttach()
{
    for (CExtToolControlBar* bar : AllToolBars())
        for (int index = 0; index < bar->GetButtonsCount(); ++index) {
            const UINT id = bar->GetButtonID(index);
            if (id < __ECSF_NEW_MENU_FIRST || id > __ECSF_NEW_MENU_LAST)
                continue;
            const NewMenu* menu = FindNewMenu(id);
            if (!menu) {
                bar->SetButtonMenu(index, nullptr);
                continue;
            }
            CMenu popup;
            popup.CreatePopupMenu();
            for (UINT command : menu->commands)
                popup.AppendMenu(MF_STRING, command, GetCommandName(command));
            bar->SetButtonMenu(index, popup.Detach(), true);
            bar->SetButtonText(index, menu->name);
        }
}
