#include "platform/ui/MenuTemplate.h"

#include "platform/ui/CMenu.h"

#include <map>

namespace platform {

namespace {
std::map<UINT, std::vector<MenuEntry>>& MenuTemplateTable()
{
    static std::map<UINT, std::vector<MenuEntry>> menus;
    return menus;
}
} // namespace

MenuEntry MenuItem(UINT id, const CString& text, UINT flags) { return MenuEntry{id, text, flags, {}}; }

MenuEntry MenuSeparator() { return MenuEntry{0, "", MF_SEPARATOR, {}}; }

MenuEntry MenuPopup(const CString& text, std::vector<MenuEntry> items)
{
    return MenuEntry{0, text, MF_POPUP, std::move(items)};
}

void MenuTemplates::Register(UINT id, std::vector<MenuEntry> items) { MenuTemplateTable()[id] = std::move(items); }

const std::vector<MenuEntry>* MenuTemplates::Find(UINT id)
{
    auto it = MenuTemplateTable().find(id);
    return it == MenuTemplateTable().end() ? nullptr : &it->second;
}

} // namespace platform
