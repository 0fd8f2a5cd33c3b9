#pragma once
// A menu: items with a command id, text, checked and enabled states, separators and popups. Menus
// live until destroyed; a CMenu that created or loaded one destroys it with itself. A popup is
// tracked through the UI host, which answers with the chosen command id.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <vector>

struct HMENU__;
typedef HMENU__* HMENU;

class CWnd;

namespace platform {
struct MenuEntry;
}

constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MFT_RADIOCHECK = 0x0200;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu : public CObject {
public:
    HMENU m_hMenu = nullptr;

    CMenu();
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // From a registered menu resource (platform::MenuTemplates).
    BOOL LoadMenu(UINT resourceId);
    // From menu entries as a resource lists them.
    BOOL LoadMenuIndirect(const std::vector<platform::MenuEntry>& entries);
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The lasting wrapper of a menu handle; null for a handle of no menu.
    static CMenu* FromHandle(HMENU menu);

    // With MF_POPUP the new item's id is the popup's handle; the popup then belongs to this menu.
    BOOL AppendMenu(UINT flags, UINT_PTR newItem = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR newItem = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR newItem = 0, LPCTSTR text = nullptr);
    // Takes an item out; a popup of it stays alive.
    BOOL RemoveMenu(UINT position, UINT flags);
    // Takes an item out and destroys a popup of it.
    BOOL DeleteMenu(UINT position, UINT flags);

    // Return the previous state (MF_CHECKED, or MF_GRAYED | MF_DISABLED), or -1 when no such item.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuItemCount() const;
    // The command id at a position; -1 for a popup, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    int GetMenuString(UINT item, LPTSTR buffer, int maxCount, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE);

    // Lets the operator choose through the UI host. The owner hears WM_INITMENUPOPUP first (unless
    // TPM_NONOTIFY). With TPM_RETURNCMD the chosen id is returned; otherwise it is posted to the
    // owner as WM_COMMAND and the result says whether one was chosen. Only enabled command items
    // of this menu can be chosen.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

    // Whether the menu (or one of its popups) has an enabled command item of that id.
    bool HasEnabledCommand(UINT id) const;

private:
    bool m_bOwned = false;
};
