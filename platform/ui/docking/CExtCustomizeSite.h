#pragma once
// The kit's customize site, a base of a frame window: the frame's menu information (its menu, which
// the frame's menu bar shows and the operator rearranges, and the accelerators the frame translates
// keys through), the command categories the customisation dialog offers, the frame's basic tool bars
// with the layouts they were set up with, the tool bars the operator makes, the drop-down menus the
// operator fills, and the customisation state a UI profile stores.
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/MenuTemplate.h"

#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CExtCustomizeDialog;
class CExtMenuControlBar;
class CExtToolControlBar;
class CFrameWnd;
class CMenu;

// Customisation flags: what the customisation dialog offers.
constexpr DWORD __ECSF_COMMANDS = 0x01;     // commands put on and taken off tool bars
constexpr DWORD __ECSF_ACCELERATORS = 0x02; // keys of commands
constexpr DWORD __ECSF_TOOLBARS = 0x04;     // tool bars shown and hidden
constexpr DWORD __ECSF_USER_BARS = 0x08;    // tool bars made, renamed and deleted by the operator
constexpr DWORD __ECSF_PARMS = 0x10;        // menu personalisation options (none in this kit)
constexpr DWORD __ECSF_BAR_RESET = 0x20;    // basic tool bars reset to their set-up layout

// Ids of the operator's tool bars.
constexpr UINT __ECSF_USER_BAR_FIRST = 0xEB00;
constexpr UINT __ECSF_USER_BAR_LAST = 0xEBFF;
// The "New Menu" item of the new-menu category, and the ids of the operator's new menus.
constexpr UINT __ECSF_NEW_MENU_ITEM = 0xEC00;
constexpr UINT __ECSF_NEW_MENU_FIRST = 0xEC01;
constexpr UINT __ECSF_NEW_MENU_LAST = 0xECFF;

class CExtCustomizeSite
{
public:
    struct MenuInfo {
        CString name;
        UINT menuId = 0;
        UINT accelId = 0;
        platform::AcceleratorTable keys;
        // The menu as the operator arranged it; the menu resource's at first.
        std::vector<platform::MenuEntry> menu;
    };
    // An entry of a menu information's menu: its position in the menu bar, then in each popup down to it.
    using MenuPath = std::vector<int>;
    struct Category {
        CString name;
        std::vector<UINT> commands;
    };
    // A drop-down button's menu of the operator: its commands in order.
    struct NewMenu {
        UINT id = 0;
        CString name;
        std::vector<UINT> commands;
    };

    CExtCustomizeSite();
    virtual ~CExtCustomizeSite();

    // A menu information of the menu and accelerator resources; the first one is the frame's:
    // once customisation is enabled the frame translates keys through its accelerators.
    bool MenuInfoAdd(const CString& name, UINT menuId, UINT accelId);
    MenuInfo* MenuInfoFind(const CString& name);
    MenuInfo* MenuInfoGetDefault();
    // The accelerators of the menu information back to its resource table.
    bool MenuInfoResetAccelerators(const CString& name);
    // The menu of the menu information back to its menu resource; the menu bar shows it.
    bool MenuInfoResetMenu(const CString& name);

    // Customisation of the frame with the flags; the frame's tool bars (the menu bar aside) are its
    // basic tool bars, each remembered with its buttons as they are now; its menu bar shows the menu
    // of the frame's menu information.
    bool EnableCustomization(CFrameWnd* frame, DWORD flags);
    DWORD GetCustomizeFlags() const { return m_flags; }

    // One category per top-level popup of the menu resource, with its commands in menu order.
    bool CategoryUpdate(UINT menuId);
    // Each command once in each category.
    void CategoryMakeCmdsUnique();
    // A category "All Commands" with every command of the other categories once, in name order.
    void CategoryAppendAllCommands();
    // A category "New Menu" whose one entry, put on a tool bar, makes a new drop-down menu.
    void CategoryAppendNewMenu();
    const std::vector<Category>& GetCategories() const { return m_categories; }
    // The command's name as menus show it, without ampersands.
    CString GetCommandName(UINT id) const;

    const std::vector<CExtToolControlBar*>& GetBasicToolBars() const { return m_basicBars; }
    std::vector<CExtToolControlBar*> GetUserToolBars() const;
    bool IsUserToolBar(const CExtToolControlBar* bar) const;
    // A new, empty tool bar of the operator docked at the top and shown; null when all ids are taken.
    CExtToolControlBar* UserToolBarCreate(const CString& name, UINT id = 0);
    bool UserToolBarRename(CExtToolControlBar* bar, const CString& name);
    bool UserToolBarDelete(CExtToolControlBar* bar);
    void UserToolBarsDeleteAll();
    // A new, empty menu "New Menu"; its id, 0 when all ids are taken by menus on the bars.
    UINT NewMenuCreate();
    const NewMenu* NewMenuFind(UINT id) const;
    bool NewMenuAddCommand(UINT menuId, UINT command);
    bool NewMenuRemoveCommand(UINT menuId, int index);
    bool NewMenuRename(UINT menuId, const CString& name);
    // Every tool bar button of a new menu drops that menu down.
    void NewMenusAttach();
    // A command a new menu may hold: neither the "New Menu" item nor a new menu.
    static bool IsMenuCommand(UINT id);

    // A basic tool bar back to the buttons it was set up with.
    bool BasicToolBarReset(CExtToolControlBar* bar);

    // The menu of the frame's menu information, which its menu bar shows: the menu bar holds popups,
    // a popup commands, separators and popups. Every change shows on the menu bar at once.
    const std::vector<platform::MenuEntry>& MenuBarGetEntries() const;
    // The entry of the path; null when there is none.
    const platform::MenuEntry* MenuBarFindEntry(const MenuPath& path) const;
    // The entry one place up (a delta of -1) or down (+1) among its neighbours; false at the end.
    bool MenuBarMoveEntry(const MenuPath& path, int delta);
    bool MenuBarRemoveEntry(const MenuPath& path);
    // A command (with its menu text and first key), a separator or a new, empty popup "New Menu" put
    // into the popup of the path at the position; the menu bar itself (the empty path) takes popups only.
    bool MenuBarInsertCommand(const MenuPath& popup, int position, UINT command);
    bool MenuBarInsertSeparator(const MenuPath& popup, int position);
    bool MenuBarInsertMenu(const MenuPath& popup, int position);
    bool MenuBarRenameMenu(const MenuPath& path, const CString& name);
    // Gives the menu bar the menu again (after a language change, for its texts).
    void MenuBarRebuild();

    // The keys of the frame's menu information that give the command.
    std::vector<ACCEL> GetCommandKeys(UINT id) const;
    // The key gives the command; a key that gave another command is taken from it.
    bool AssignCommandKey(UINT id, ACCEL key);
    bool RemoveCommandKey(UINT id, const ACCEL& key);

    // The operator's tool bars, the basic tool bars' buttons, the menu informations' keys and menus,
    // and the operator's new menus; the menus are stored as a part of their own, with its length.
    // Reading replaces them only once the whole state was read; a bad stream throws
    // CArchiveException and changes nothing, but for a damaged menu part, which leaves the menus as
    // they are and the rest read, and for menu entries of commands the program does not have, which
    // are left out: LastStateRead says what was left out.
    void CustomizeStateSerialize(CArchive& ar);
    struct StateReadNotes {
        bool menusDamaged = false;
        // The menus' part of a state of version 3, which has no length: what follows it in the
        // stream cannot be found.
        bool restOfStreamLost = false;
        std::vector<UINT> unknownCommands;
    };
    const StateReadNotes& LastStateRead() const { return m_lastRead; }
    // A command of the program: its menus, its categories or its command profile have it.
    bool IsKnownCommand(UINT id) const;

    // Opens the modeless customisation dialog (or brings it up); false before customisation is
    // enabled. The dialog works on the frame's bars at once.
    bool DoFormCustomization(bool asPropertyPage = false);
    // While the customisation dialog is open.
    bool IsCustomizeMode() const;
    // The customisation dialog was closed: OnCustomizationClosed hears whether the customisation
    // state differs from the one it opened on.
    void CustomizationClosed();
    CExtCustomizeDialog* GetCustomizeDialog() const { return m_pDialog.get(); }

protected:
    // The menu bar was given the menu it shows; a frame translates its texts here.
    virtual void OnMenuBarBuilt(CMenu& menu);
    // The customisation dialog was closed, with the state changed or not; nothing by default.
    virtual void OnCustomizationClosed(bool changed);

private:
    void KeepFrameKeys();
    // The popup's entries at the path (the menu bar's for the empty path); null when it names no popup.
    std::vector<platform::MenuEntry>* MenuBarPopup(const MenuPath& path);
    bool MenuBarInsert(const MenuPath& popup, int position, platform::MenuEntry entry);
    // The command's text in the menu resources the site was set up from (untranslated, with its key);
    // empty when none holds it.
    CString ResourceMenuText(UINT command) const;
    // A menu's entries in the customisation state; reading refuses entries a menu cannot hold.
    static void StoreMenuEntries(CArchive& ar, const std::vector<platform::MenuEntry>& entries);
    static std::vector<platform::MenuEntry> LoadMenuEntries(CArchive& ar, int depth = 0);
    using StoredMenus = std::vector<std::pair<CString, std::vector<platform::MenuEntry>>>;
    static StoredMenus LoadMenus(CArchive& ar);
    // The entries of commands the program does not have go; their ids are added to `dropped`.
    void DropUnknownCommands(std::vector<platform::MenuEntry>& entries, std::vector<UINT>& dropped) const;
    NewMenu* FindNewMenu(UINT id);
    std::vector<CExtToolControlBar*> AllToolBars() const;
    // Menus whose buttons were all taken off the bars go.
    void DropUnusedNewMenus();

    CFrameWnd* m_pFrame = nullptr;
    DWORD m_flags = 0;
    CString m_strCommandProfile;
    std::vector<MenuInfo> m_menuInfos;
    std::vector<Category> m_categories;
    std::vector<UINT> m_categoryMenuIds;
    CExtMenuControlBar* m_pMenuBar = nullptr;
    std::vector<CExtToolControlBar*> m_basicBars;
    std::vector<std::vector<UINT>> m_basicLayouts;
    std::vector<std::unique_ptr<CExtToolControlBar>> m_userBars;
    std::vector<NewMenu> m_newMenus;
    std::unique_ptr<CExtCustomizeDialog> m_pDialog;
    StateReadNotes m_lastRead;
    // The customisation state when the dialog opened.
    std::vector<BYTE> m_stateAtOpen;
    std::vector<BYTE> StateBytes();
};
