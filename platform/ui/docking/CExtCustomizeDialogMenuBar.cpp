// The customisation dialog's menu bar part: the menus of the frame's menu bar and the entries of the
// chosen one, moved, added, renamed and removed on the menu bar at once, and the menu bar reset.
#include "platform/ui/CMenu.h"
#include "platform/ui/docking/CExtCustomizeDialog.h"

#include <algorithm>

using Dialog = CExtCustomizeDialog;
using Path = CExtCustomizeSite::MenuPath;
using platform::MenuEntry;

namespace
{
enum class Added { command, separator, submenu };

// An entry as the lists show it: without its key and ampersands, a submenu marked.
CString Shown(const MenuEntry& entry)
{
    if (entry.flags & MF_SEPARATOR)
        return "----";
    CString text = entry.text;
    if (const int tab = text.Find('\t'); tab >= 0)
        text = text.Left(tab);
    text.Replace("&&", "\x01");
    text.Remove('&');
    text.Replace("\x01", "&");
    return entry.flags & MF_POPUP ? text + " >" : text;
}

// The entries under the path into the list, each indented by its depth below the menu.
void AddEntries(const std::vector<MenuEntry>& entries, Path path, int depth, CListBox& list, std::vector<Path>& paths)
{
    for (int i = 0; i < int(entries.size()); ++i) {
        path.push_back(i);
        list.AddString(CString(' ', 4 * depth) + Shown(entries[std::size_t(i)]));
        paths.push_back(path);
        if (entries[std::size_t(i)].flags & MF_POPUP)
            AddEntries(entries[std::size_t(i)].items, path, depth + 1, list, paths);
        path.pop_back();
    }
}

Path Parent(const Path& path) { return Path(path.begin(), path.end() - (path.empty() ? 0 : 1)); }
} // namespace

void Dialog::MapMenuBarControls()
{
    MapControl(LBN_SELCHANGE, IDC_MENUBAR_MENUS, &Dialog::OnMenuBarMenuChanged);
    MapControl(LBN_SELCHANGE, IDC_MENUBAR_ENTRIES, &Dialog::OnMenuBarEntryChanged);
    MapCommand(IDC_MENUBAR_MENU_LEFT, [this] { OnMoveMenu(-1); });
    MapCommand(IDC_MENUBAR_MENU_RIGHT, [this] { OnMoveMenu(1); });
    MapCommand(IDC_MENUBAR_MENU_NEW, [this] { OnNewMenuBarMenu(); });
    MapCommand(IDC_MENUBAR_MENU_REMOVE, [this] { OnRemoveMenuBarMenu(); });
    MapCommand(IDC_MENUBAR_ENTRY_UP, [this] { OnMoveMenuBarEntry(-1); });
    MapCommand(IDC_MENUBAR_ENTRY_DOWN, [this] { OnMoveMenuBarEntry(1); });
    MapCommand(IDC_MENUBAR_COMMAND_ADD, [this] { OnAddMenuBarEntry(int(Added::command)); });
    MapCommand(IDC_MENUBAR_SEPARATOR_ADD, [this] { OnAddMenuBarEntry(int(Added::separator)); });
    MapCommand(IDC_MENUBAR_SUBMENU_ADD, [this] { OnAddMenuBarEntry(int(Added::submenu)); });
    MapCommand(IDC_MENUBAR_ENTRY_REMOVE, [this] { OnRemoveMenuBarEntry(); });
    MapCommand(IDC_MENUBAR_RENAME, [this] { OnRenameMenuBarMenu(); });
    MapCommand(IDC_MENUBAR_RESET, [this] { OnResetMenuBar(); });
}

Path Dialog::GetSelectedMenuBarEntry() const
{
    const int menu = m_menuBarMenus.GetCurSel();
    if (menu < 0)
        return {};
    const int entry = m_menuBarEntries.GetCurSel();
    return entry >= 0 && entry < int(m_menuBarPaths.size()) ? m_menuBarPaths[std::size_t(entry)] : Path{menu};
}

void Dialog::FillMenuBar(const Path& select)
{
    const int before = m_menuBarMenus.GetCurSel();
    m_menuBarMenus.ResetContent();
    const std::vector<MenuEntry>& menus = m_site.MenuBarGetEntries();
    for (const MenuEntry& menu : menus)
        m_menuBarMenus.AddString(Shown(MenuEntry{0, menu.text, 0, {}}));
    const int chosen = select.empty() ? std::max(before, 0) : select.front();
    m_menuBarMenus.SetCurSel(menus.empty() ? -1 : std::min(chosen, int(menus.size()) - 1));
    FillMenuBarEntries(select);
}

void Dialog::FillMenuBarEntries(const Path& select)
{
    m_menuBarEntries.ResetContent();
    m_menuBarPaths.clear();
    const int menu = m_menuBarMenus.GetCurSel();
    const std::vector<MenuEntry>& menus = m_site.MenuBarGetEntries();
    if (menu >= 0 && menu < int(menus.size()))
        AddEntries(menus[std::size_t(menu)].items, Path{menu}, 0, m_menuBarEntries, m_menuBarPaths);
    const auto chosen = std::find(m_menuBarPaths.begin(), m_menuBarPaths.end(), select);
    m_menuBarEntries.SetCurSel(chosen == m_menuBarPaths.end() ? -1 : int(chosen - m_menuBarPaths.begin()));
    OnMenuBarEntryChanged();
}

void Dialog::OnMenuBarMenuChanged() { FillMenuBarEntries({}); }

void Dialog::OnMenuBarEntryChanged()
{
    // The name field holds the name of the menu that "Rename Menu" renames.
    Path renamed = GetSelectedMenuBarEntry();
    const MenuEntry* entry = m_site.MenuBarFindEntry(renamed);
    if (entry && !(entry->flags & MF_POPUP))
        entry = m_site.MenuBarFindEntry(Path{renamed.front()});
    SetDlgItemText(IDC_MENUBAR_NAME, entry ? entry->text : CString());
    UpdateMenuBarControls();
}

void Dialog::UpdateMenuBarControls()
{
    const DWORD flags = m_site.GetCustomizeFlags();
    const bool commands = flags & __ECSF_COMMANDS;
    const int menus = int(m_site.MenuBarGetEntries().size());
    const int menu = m_menuBarMenus.GetCurSel();
    const bool menuChosen = commands && menu >= 0 && menu < menus;
    const Path entry = GetSelectedMenuBarEntry();
    const bool entryChosen = menuChosen && entry.size() > 1;
    const MenuEntry* parent = entryChosen ? m_site.MenuBarFindEntry(Parent(entry)) : nullptr;
    const int siblings = parent ? int(parent->items.size()) : 0;
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    enable(IDC_MENUBAR_MENUS, commands);
    enable(IDC_MENUBAR_MENU_LEFT, menuChosen && menu > 0);
    enable(IDC_MENUBAR_MENU_RIGHT, menuChosen && menu < menus - 1);
    enable(IDC_MENUBAR_MENU_NEW, commands);
    enable(IDC_MENUBAR_MENU_REMOVE, menuChosen);
    enable(IDC_MENUBAR_ENTRIES, menuChosen);
    enable(IDC_MENUBAR_ENTRY_UP, entryChosen && entry.back() > 0);
    enable(IDC_MENUBAR_ENTRY_DOWN, entryChosen && entry.back() < siblings - 1);
    enable(IDC_MENUBAR_COMMAND_ADD, menuChosen && CExtCustomizeSite::IsMenuCommand(GetSelectedCommand()));
    enable(IDC_MENUBAR_SEPARATOR_ADD, menuChosen);
    enable(IDC_MENUBAR_SUBMENU_ADD, menuChosen);
    enable(IDC_MENUBAR_ENTRY_REMOVE, entryChosen);
    enable(IDC_MENUBAR_NAME, menuChosen);
    enable(IDC_MENUBAR_RENAME, menuChosen);
    enable(IDC_MENUBAR_RESET, flags & __ECSF_BAR_RESET);
}

void Dialog::OnMoveMenu(int delta)
{
    const int menu = m_menuBarMenus.GetCurSel();
    if (m_site.MenuBarMoveEntry(Path{menu}, delta))
        FillMenuBar(Path{menu + delta});
}

void Dialog::OnNewMenuBarMenu()
{
    const int menu = m_menuBarMenus.GetCurSel();
    const int at = menu >= 0 ? menu + 1 : int(m_site.MenuBarGetEntries().size());
    if (m_site.MenuBarInsertMenu({}, at))
        FillMenuBar(Path{at});
}

void Dialog::OnRemoveMenuBarMenu()
{
    const int menu = m_menuBarMenus.GetCurSel();
    if (m_site.MenuBarRemoveEntry(Path{menu}))
        FillMenuBar(Path{std::max(menu - 1, 0)});
}

void Dialog::OnMoveMenuBarEntry(int delta)
{
    Path entry = GetSelectedMenuBarEntry();
    if (entry.size() < 2 || !m_site.MenuBarMoveEntry(entry, delta))
        return;
    entry.back() += delta;
    FillMenuBarEntries(entry);
}

void Dialog::OnAddMenuBarEntry(int kind)
{
    const Path chosen = GetSelectedMenuBarEntry();
    const MenuEntry* entry = m_site.MenuBarFindEntry(chosen);
    if (!entry)
        return;
    // Into a chosen menu or submenu at its end, else after the chosen entry.
    Path popup = chosen;
    int at = int(entry->items.size());
    if (!(entry->flags & MF_POPUP)) {
        popup = Parent(chosen);
        at = chosen.back() + 1;
    }
    bool added = false;
    switch (Added(kind)) {
    case Added::command:
        added = m_site.MenuBarInsertCommand(popup, at, GetSelectedCommand());
        break;
    case Added::separator:
        added = m_site.MenuBarInsertSeparator(popup, at);
        break;
    case Added::submenu:
        added = m_site.MenuBarInsertMenu(popup, at);
        break;
    }
    if (!added)
        return;
    popup.push_back(at);
    FillMenuBarEntries(popup);
}

void Dialog::OnRemoveMenuBarEntry()
{
    const Path entry = GetSelectedMenuBarEntry();
    if (entry.size() > 1 && m_site.MenuBarRemoveEntry(entry))
        FillMenuBarEntries(entry); // the entry that took its place, if any
}

void Dialog::OnRenameMenuBarMenu()
{
    CString name;
    GetDlgItemText(IDC_MENUBAR_NAME, name);
    name.Trim();
    Path renamed = GetSelectedMenuBarEntry();
    if (const MenuEntry* entry = m_site.MenuBarFindEntry(renamed); entry && !(entry->flags & MF_POPUP))
        renamed = Path{renamed.front()};
    if (!m_site.MenuBarRenameMenu(renamed, name))
        return;
    if (renamed.size() == 1)
        FillMenuBar(renamed);
    else
        FillMenuBarEntries(renamed);
}

void Dialog::OnResetMenuBar()
{
    if (CExtCustomizeSite::MenuInfo* info = m_site.MenuInfoGetDefault())
        m_site.MenuInfoResetMenu(info->name);
    FillMenuBar({});
}
