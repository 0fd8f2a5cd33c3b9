#pragma once
// Menu resources: the items of a menu by resource id, as the resource script listed them. A
// translation unit registers its menus once, for example
//     static const platform::MenuRegistration frameMenu(852, {
//         MenuPopup("Frame", {MenuItem(33247, "Make Working Frame"), MenuSeparator(),
//                             MenuPopup("Object Type", {MenuItem(33294, "Show All")})})});
// and CMenu::LoadMenu(852) builds the menu from it.
#include "platform/core/CString.h"

#include <vector>

namespace platform {

struct MenuEntry {
    UINT id = 0;     // command id; 0 for separators and popups
    CString text;
    UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED ...
    std::vector<MenuEntry> items; // of a popup
};

MenuEntry MenuItem(UINT id, const CString& text, UINT flags = 0);
MenuEntry MenuSeparator();
MenuEntry MenuPopup(const CString& text, std::vector<MenuEntry> items);

class MenuTemplates {
public:
    static void Register(UINT id, std::vector<MenuEntry> items);
    // Null when no menu of that id is registered.
    static const std::vector<MenuEntry>* Find(UINT id);
};

struct MenuRegistration {
    MenuRegistration(UINT id, std::vector<MenuEntry> items) { MenuTemplates::Register(id, std::move(items)); }
};

} // namespace platform
