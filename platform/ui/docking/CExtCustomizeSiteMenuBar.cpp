// The customize site's menu bar: the menu of the frame's menu information as the operator arranges it,
// and its record in the customisation state.
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "platform/ui/docking/CExtCustomizeSite.h"
#include "platform/ui/docking/CExtMenuControlBar.h"

#include <algorithm>
#include <utility>

using platform::MenuEntry;

namespace
{
// The flags an entry keeps; the state of a menu read from a profile holds no others.
constexpr UINT kEntryFlags = MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MFT_RADIOCHECK | MF_DEFAULT;
// Popups within popups, as deep as a stored menu may go.
constexpr int kMostMenuDepth = 8;

// Searches depth first and returns the first match, a pointer into the given entries. A popup or
// separator carrying the same id is no match, but a popup's items are searched.
const MenuEntry* FindCommand(const std::vector<MenuEntry>& entries, UINT command)
{
    for (const MenuEntry& entry : entries) {
        if (entry.id == command && !(entry.flags & (MF_POPUP | MF_SEPARATOR)))
            return &entry;
        if (const MenuEntry* found = FindCommand(entry.items, command))
            return found;
    }
    return nullptr;
}
} // namespace

const std::vector<MenuEntry>& CExtCustomizeSite::MenuBarGetEntries() const
{
    // Static, so the returned reference stays valid when there is no menu information.
    static const std::vector<MenuEntry> none;
    return m_menuInfos.empty() ? none : m_menuInfos.front().menu;
}

// Follows the path one popup at a time: {0, 2} goes to the first popup of the bar and then to its
// third entry, which must be a popup too. The empty path gives the bar's own entries. The pointer
// holds until the menu is next changed.
std::vector<MenuEntry>* CExtCustomizeSite::MenuBarPopup(const MenuPath& path)
{
    if (m_menuInfos.empty())
        return nullptr;
    std::vector<MenuEntry>* entries = &m_menuInfos.front().menu;
    for (int position : path) {
        if (position < 0 || position >= int(entries->size()))
            return nullptr;
        MenuEntry& entry = (*entries)[std::size_t(position)];
        if (!(entry.flags & MF_POPUP))
            return nullptr;
        entries = &entry.items;
    }
    return entries;
}

// The last number is the position and those before it name the parent: {1, 3} is entry 3 of popup
// {1}. The cast is there to share MenuBarPopup, which changes nothing itself.
const MenuEntry* CExtCustomizeSite::MenuBarFindEntry(const MenuPath& path) const
{
    if (path.empty())
        return nullptr;
    const std::vector<MenuEntry>* parent =
        const_cast<CExtCustomizeSite*>(this)->MenuBarPopup(MenuPath(path.begin(), path.end() - 1));
    const int position = path.back();
    return parent && position >= 0 && position < int(parent->size()) ? &(*parent)[std::size_t(position)] : nullptr;
}

// Swaps two neighbours, and a popup takes its items along. The entry's path changes with it: {1,
// 3} moved by -1 is afterwards {1, 2}, and the old path names its former neighbour.
bool CExtCustomizeSite::MenuBarMoveEntry(const MenuPath& path, int delta)
{
    if (path.empty() || (delta != -1 && delta != 1))
        return false;
    std::vector<MenuEntry>* parent = MenuBarPopup(MenuPath(path.begin(), path.end() - 1));
    const int from = path.back(), to = from + delta;
    if (!parent || from < 0 || from >= int(parent->size()) || to < 0 || to >= int(parent->size()))
        return false;
    std::swap((*parent)[std::size_t(from)], (*parent)[std::size_t(to)]);
    MenuBarRebuild();
    return true;
}

bool CExtCustomizeSite::MenuBarRemoveEntry(const MenuPath& path)
{
    if (path.empty())
        return false;
    std::vector<MenuEntry>* parent = MenuBarPopup(MenuPath(path.begin(), path.end() - 1));
    const int position = path.back();
    if (!parent || position < 0 || position >= int(parent->size()))
        return false;
    // Erasing a popup removes everything below it as well, and the entries after it move up by one
    // position.
    parent->erase(parent->begin() + position);
    MenuBarRebuild();
    return true;
}

bool CExtCustomizeSite::MenuBarInsert(const MenuPath& popup, int position, MenuEntry entry)
{
    std::vector<MenuEntry>* entries = MenuBarPopup(popup);
    // A position equal to the number of entries is allowed and appends. The bar itself refuses
    // anything but a popup, the same rule LoadMenuEntries applies to a stored menu.
    if (!entries || position < 0 || position > int(entries->size()) || (popup.empty() && !(entry.flags & MF_POPUP)))
        return false;
    entries->insert(entries->begin() + position, std::move(entry));
    MenuBarRebuild();
    return true;
}

bool CExtCustomizeSite::MenuBarInsertCommand(const MenuPath& popup, int position, UINT command)
{
    if (!IsMenuCommand(command))
        return false;
    // The resource's text, which the frame translates like the rest of the menu.
    CString text = ResourceMenuText(command);
    // With no resource text the label is built here: the profile's menu text or the command's
    // name, then a tab and the first key. The key is added in this branch alone, because a
    // resource text brings its own.
    if (text.IsEmpty()) {
        const CExtCmdItem* item = CExtCmdManager::Get().CmdGetPtr(m_strCommandProfile, command);
        text = item && !item->m_sMenuText.IsEmpty() ? item->m_sMenuText : GetCommandName(command);
        if (const std::vector<ACCEL> keys = GetCommandKeys(command); !keys.empty())
            text += "\t" + platform::AcceleratorText(keys.front());
    }
    return MenuBarInsert(popup, position, platform::MenuItem(command, text));
}

// Looks in the menus given to CategoryUpdate first, then in those of the menu informations. It
// reads the resources and not the operator's arrangement, so a command taken off the menu bar
// keeps its text and can be put back.
CString CExtCustomizeSite::ResourceMenuText(UINT command) const
{
    std::vector<UINT> menus = m_categoryMenuIds;
    for (const MenuInfo& info : m_menuInfos)
        menus.push_back(info.menuId);
    for (UINT id : menus)
        if (const std::vector<MenuEntry>* menu = platform::MenuTemplates::Find(id))
            if (const MenuEntry* entry = FindCommand(*menu, command))
                return entry->text;
    return CString();
}

bool CExtCustomizeSite::MenuBarInsertSeparator(const MenuPath& popup, int position)
{
    return MenuBarInsert(popup, position, platform::MenuSeparator());
}

bool CExtCustomizeSite::MenuBarInsertMenu(const MenuPath& popup, int position)
{
    return MenuBarInsert(popup, position, platform::MenuPopup("New Menu", {}));
}

bool CExtCustomizeSite::MenuBarRenameMenu(const MenuPath& path, const CString& name)
{
    // The entry belongs to this non-const object, so the constness the lookup added may be cast
    // away.
    auto* entry = const_cast<MenuEntry*>(MenuBarFindEntry(path));
    if (!entry || !(entry->flags & MF_POPUP) || name.IsEmpty())
        return false;
    entry->text = name;
    MenuBarRebuild();
    return true;
}

bool CExtCustomizeSite::MenuInfoResetMenu(const CString& name)
{
    MenuInfo* info = MenuInfoFind(name);
    if (!info)
        return false;
    const std::vector<MenuEntry>* resource = platform::MenuTemplates::Find(info->menuId);
    info->menu = resource ? *resource : std::vector<MenuEntry>();
    // The bar shows the first menu information alone; resetting another changes nothing on screen.
    if (info == MenuInfoGetDefault())
        MenuBarRebuild();
    return true;
}

// Without a menu bar or a menu information it does nothing, so the edits above also work on the
// stored menu alone. OnMenuBarBuilt comes before the update so that the bar is refreshed with the
// texts a derived frame has translated.
void CExtCustomizeSite::MenuBarRebuild()
{
    if (!m_pMenuBar || m_menuInfos.empty() || !m_pMenuBar->LoadMenuBar(m_menuInfos.front().menu))
        return;
    if (CMenu* menu = m_pMenuBar->GetMenu())
        OnMenuBarBuilt(*menu);
    m_pMenuBar->UpdateMenuBar();
}

void CExtCustomizeSite::OnMenuBarBuilt(CMenu&) {}

// A popup's items follow its own record directly, with their own count. LoadMenuEntries tests the
// same flag to decide whether to read them, so the two must be changed together.
void CExtCustomizeSite::StoreMenuEntries(CArchive& ar, const std::vector<MenuEntry>& entries)
{
    ar.WriteCount(DWORD(entries.size()));
    for (const MenuEntry& entry : entries) {
        ar << DWORD(entry.id) << DWORD(entry.flags & kEntryFlags) << entry.text;
        if (entry.flags & MF_POPUP)
            StoreMenuEntries(ar, entry.items);
    }
}

// Serves both layouts of the state: version 3 reads the menus from the main stream, version 4 from
// a part of their own. Errors go up to the caller, which decides what is lost.
CExtCustomizeSite::StoredMenus CExtCustomizeSite::LoadMenus(CArchive& ar)
{
    StoredMenus menus;
    for (DWORD i = 0, count = ar.ReadCount(3); i < count; ++i) {
        CString name;
        ar >> name;
        menus.emplace_back(name, LoadMenuEntries(ar));
    }
    return menus;
}

// The operator's own menu arrangement is not consulted, so an entry just read from a state cannot
// vouch for itself.
bool CExtCustomizeSite::IsKnownCommand(UINT id) const
{
    if (!ResourceMenuText(id).IsEmpty() || CExtCmdManager::Get().CmdGetPtr(m_strCommandProfile, id))
        return true;
    return std::any_of(m_categories.begin(), m_categories.end(), [id](const Category& category) {
        return std::find(category.commands.begin(), category.commands.end(), id) != category.commands.end();
    });
}

// Popups stay even when all their commands go. An id is noted once per entry removed, so it can
// appear in the list repeatedly.
void CExtCustomizeSite::DropUnknownCommands(std::vector<MenuEntry>& entries, std::vector<UINT>& dropped) const
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->flags & MF_POPUP) {
            DropUnknownCommands(it->items, dropped);
        } else if (!(it->flags & MF_SEPARATOR) && !IsKnownCommand(it->id)) {
            dropped.push_back(it->id);
            // Erase returns the entry after the removed one, so the step at the loop's end is
            // skipped; otherwise that entry would go unchecked.
            it = entries.erase(it);
            continue;
        }
        ++it;
    }
}

std::vector<MenuEntry> CExtCustomizeSite::LoadMenuEntries(CArchive& ar, int depth)
{
    // The bar is depth 0, so popups down to depth 8 are read and a ninth level throws. This bounds
    // the recursion however the stream is damaged.
    if (depth > kMostMenuDepth)
        throw CArchiveException(CArchiveException::badSchema, "A menu nested too deep.");
    std::vector<MenuEntry> entries;
    // An id, flags and a text of at least its length.
    for (DWORD i = 0, count = ar.ReadCount(9); i < count; ++i) {
        DWORD id = 0, flags = 0;
        MenuEntry entry;
        ar >> id >> flags >> entry.text;
        entry.flags = UINT(flags) & kEntryFlags;
        bool sound = false;
        // Tested before the separator flag, so an entry with both is read as a popup, just as it
        // was stored. A popup has a text and no id; its items are read after that check has
        // passed.
        if (flags & MF_POPUP) {
            sound = id == 0 && !entry.text.IsEmpty();
            if (sound)
                entry.items = LoadMenuEntries(ar, depth + 1);
        } else if (flags & MF_SEPARATOR) {
            // A separator carries no id and may not stand on the bar itself.
            sound = id == 0 && depth > 0;
        } else {
            // The menu bar holds popups only.
            sound = IsMenuCommand(UINT(id)) && depth > 0;
            entry.id = UINT(id);
        }
        if (!sound)
            throw CArchiveException(CArchiveException::badSchema, "A damaged menu entry.");
        entries.push_back(std::move(entry));
    }
    return entries;
}
