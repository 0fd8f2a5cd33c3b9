#include "platform/ui/CMenu.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/UiHost.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

// A menu: its items, and the lasting wrapper that FromHandle hands out.
struct HMENU__ {
    struct Item {
        UINT id = 0;
        UINT flags = 0; // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_DEFAULT
        CString text;
        HMENU popup = nullptr;
    };
    std::vector<Item> items;
    CMenu wrapper;
};

namespace {

constexpr UINT StateFlags = MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_DEFAULT | MFT_RADIOCHECK;

std::unordered_map<HMENU, std::unique_ptr<HMENU__>>& Menus()
{
    static auto* menus = new std::unordered_map<HMENU, std::unique_ptr<HMENU__>>;
    return *menus;
}

HMENU__* Valid(HMENU menu) { return menu && Menus().count(menu) ? menu : nullptr; }

HMENU NewMenu()
{
    auto node = std::make_unique<HMENU__>();
    HMENU handle = node.get();
    node->wrapper.m_hMenu = handle;
    Menus().emplace(handle, std::move(node));
    return handle;
}

void Destroy(HMENU menu)
{
    if (!Valid(menu))
        return;
    for (const HMENU__::Item& item : menu->items)
        if (item.popup)
            Destroy(item.popup);
    menu->wrapper.m_hMenu = nullptr;
    Menus().erase(menu);
}

// The item of a position or of a command id (searched through popups); the menu holding it.
HMENU__::Item* FindItem(HMENU menu, UINT position, UINT flags, HMENU* holder = nullptr)
{
    if (!Valid(menu))
        return nullptr;
    if (flags & MF_BYPOSITION) {
        if (position >= menu->items.size())
            return nullptr;
        if (holder)
            *holder = menu;
        return &menu->items[position];
    }
    for (HMENU__::Item& item : menu->items) {
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == position) {
            if (holder)
                *holder = menu;
            return &item;
        }
        if (item.popup)
            if (HMENU__::Item* found = FindItem(item.popup, position, flags, holder))
                return found;
    }
    return nullptr;
}

HMENU__::Item MakeItem(UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    HMENU__::Item item;
    item.flags = flags & (StateFlags | MF_SEPARATOR | MF_POPUP);
    if (flags & MF_POPUP)
        item.popup = Valid(reinterpret_cast<HMENU>(newItem));
    else if (!(flags & MF_SEPARATOR))
        item.id = UINT(newItem);
    item.text = text ? text : "";
    return item;
}

void Build(HMENU menu, const std::vector<platform::MenuEntry>& entries)
{
    for (const platform::MenuEntry& entry : entries) {
        if (entry.flags & MF_POPUP) {
            HMENU popup = NewMenu();
            Build(popup, entry.items);
            menu->items.push_back(MakeItem(entry.flags, UINT_PTR(popup), entry.text));
        } else {
            menu->items.push_back(MakeItem(entry.flags, entry.id, entry.text));
        }
    }
}

} // namespace

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    if (m_bOwned)
        DestroyMenu();
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    m_hMenu = NewMenu();
    m_bOwned = true;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT resourceId)
{
    const std::vector<platform::MenuEntry>* entries = platform::MenuTemplates::Find(resourceId);
    return entries && LoadMenuIndirect(*entries);
}

BOOL CMenu::LoadMenuIndirect(const std::vector<platform::MenuEntry>& entries)
{
    if (!CreateMenu())
        return FALSE;
    Build(m_hMenu, entries);
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    if (!Valid(m_hMenu)) {
        m_hMenu = nullptr;
        return FALSE;
    }
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_bOwned = false;
    Destroy(menu);
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !Valid(menu))
        return FALSE;
    m_hMenu = menu;
    m_bOwned = true;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_bOwned = false;
    return menu;
}

CMenu* CMenu::FromHandle(HMENU menu) { return Valid(menu) ? &menu->wrapper : nullptr; }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    return InsertMenu(UINT(-1), flags | MF_BYPOSITION, newItem, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    HMENU menu = Valid(m_hMenu);
    if (!menu || ((flags & MF_POPUP) && !Valid(reinterpret_cast<HMENU>(newItem))))
        return FALSE;
    HMENU holder = menu;
    std::size_t at = menu->items.size();
    if ((flags & MF_BYPOSITION) && position < menu->items.size()) {
        at = position;
    } else if (!(flags & MF_BYPOSITION)) {
        HMENU__::Item* before = FindItem(menu, position, MF_BYCOMMAND, &holder);
        if (!before)
            return FALSE;
        at = std::size_t(before - holder->items.data());
    }
    holder->items.insert(holder->items.begin() + std::ptrdiff_t(at), MakeItem(flags, newItem, text));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR newItem, LPCTSTR text)
{
    HMENU__::Item* item = FindItem(m_hMenu, position, flags);
    if (!item || ((flags & MF_POPUP) && !Valid(reinterpret_cast<HMENU>(newItem))))
        return FALSE;
    if (item->popup && item->popup != reinterpret_cast<HMENU>(newItem))
        Destroy(item->popup);
    *item = MakeItem(flags, newItem, text);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    HMENU holder = nullptr;
    HMENU__::Item* item = FindItem(m_hMenu, position, flags, &holder);
    if (!item)
        return FALSE;
    holder->items.erase(holder->items.begin() + (item - holder->items.data()));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    HMENU holder = nullptr;
    HMENU__::Item* item = FindItem(m_hMenu, position, flags, &holder);
    if (!item)
        return FALSE;
    HMENU popup = item->popup;
    holder->items.erase(holder->items.begin() + (item - holder->items.data()));
    Destroy(popup);
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    HMENU__::Item* found = FindItem(m_hMenu, item, check);
    if (!found)
        return UINT(-1);
    const UINT old = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    HMENU__::Item* found = FindItem(m_hMenu, item, enable);
    if (!found)
        return UINT(-1);
    const UINT old = found->flags & (MF_GRAYED | MF_DISABLED);
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    bool found = false;
    for (UINT i = first; i <= last; ++i) {
        HMENU__::Item* entry = FindItem(m_hMenu, i, flags);
        if (!entry)
            continue;
        const bool on = i == item;
        entry->flags = (entry->flags & ~(MF_CHECKED | MFT_RADIOCHECK)) | (on ? MF_CHECKED | MFT_RADIOCHECK : 0);
        found = found || on;
    }
    return found;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const HMENU__::Item* found = FindItem(m_hMenu, item, flags);
    if (!found)
        return UINT(-1);
    UINT state = found->flags & (StateFlags | MF_SEPARATOR | MF_POPUP);
    if (found->popup)
        state |= UINT(found->popup->items.size()) << 8;
    return state;
}

int CMenu::GetMenuItemCount() const
{
    HMENU menu = Valid(m_hMenu);
    return menu ? int(menu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    const HMENU__::Item* item = FindItem(m_hMenu, UINT(position), MF_BYPOSITION);
    if (!item)
        return UINT(-1);
    if (item->flags & MF_POPUP)
        return UINT(-1);
    return item->id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const HMENU__::Item* found = FindItem(m_hMenu, item, flags);
    text = found ? found->text : CString();
    return text.GetLength();
}

int CMenu::GetMenuString(UINT item, LPTSTR buffer, int maxCount, UINT flags) const
{
    CString text;
    GetMenuString(item, text, flags);
    if (!buffer || maxCount <= 0)
        return text.GetLength();
    const int n = std::min(maxCount - 1, text.GetLength());
    std::memcpy(buffer, text.GetString(), std::size_t(n));
    buffer[n] = '\0';
    return n;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    const HMENU__::Item* item = FindItem(m_hMenu, UINT(position), MF_BYPOSITION);
    return item && item->popup ? FromHandle(item->popup) : nullptr;
}

BOOL CMenu::SetDefaultItem(UINT item, BOOL byPosition)
{
    HMENU menu = Valid(m_hMenu);
    if (!menu)
        return FALSE;
    for (HMENU__::Item& entry : menu->items)
        entry.flags &= ~MF_DEFAULT;
    HMENU__::Item* found = FindItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (found)
        found->flags |= MF_DEFAULT;
    return found != nullptr;
}

bool CMenu::HasEnabledCommand(UINT id) const
{
    const HMENU__::Item* item = id ? FindItem(m_hMenu, id, MF_BYCOMMAND) : nullptr;
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT)
{
    if (!Valid(m_hMenu) || !owner || !owner->m_hWnd)
        return FALSE;
    if (!(flags & TPM_NONOTIFY))
        owner->SendMessage(WM_INITMENUPOPUP, WPARAM(m_hMenu), 0);
    platform::PopupMenuRequest request;
    request.menu = this;
    request.flags = flags;
    request.point = CPoint(x, y);
    request.owner = owner;
    UINT chosen = platform::UiHost::Get().TrackPopupMenu(request);
    if (!HasEnabledCommand(chosen))
        chosen = 0;
    if (flags & TPM_RETURNCMD)
        return BOOL(chosen);
    if (chosen && IsWindow(owner->m_hWnd))
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
    return chosen != 0;
}
