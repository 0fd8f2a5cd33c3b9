#pragma once
// The kit's customisation dialog, modeless, over a customize site: its tool bars shown or hidden,
// made, renamed, deleted and reset; commands of the site's categories put on and taken off tool
// bars; the operator's new menus put on tool bars and filled with commands; the menu bar's menus
// and their entries moved, added, renamed and removed, and the menu bar reset; keys given to and
// taken from commands. Every change acts on the frame at once; the flags
// the site's customisation was enabled with decide which parts take input.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/docking/CExtCustomizeSite.h"

class CExtCustomizeSite;
class CExtToolControlBar;

class CExtCustomizeDialog : public CDialog
{
public:
    static constexpr UINT IDD = 30000;
    static constexpr int IDC_BARS = 30001;
    static constexpr int IDC_BAR_SHOWN = 30002;
    static constexpr int IDC_BAR_NAME = 30003;
    static constexpr int IDC_BAR_NEW = 30004;
    static constexpr int IDC_BAR_RENAME = 30005;
    static constexpr int IDC_BAR_DELETE = 30006;
    static constexpr int IDC_BAR_RESET = 30007;
    static constexpr int IDC_BAR_BUTTONS = 30008;
    static constexpr int IDC_BUTTON_REMOVE = 30009;
    static constexpr int IDC_CATEGORIES = 30010;
    static constexpr int IDC_COMMANDS = 30011;
    static constexpr int IDC_BUTTON_ADD = 30012;
    static constexpr int IDC_KEYS = 30013;
    static constexpr int IDC_NEW_KEY = 30014;
    static constexpr int IDC_KEY_ASSIGN = 30015;
    static constexpr int IDC_KEY_REMOVE = 30016;
    static constexpr int IDC_KEYS_RESET = 30017;
    static constexpr int IDC_MENU_ITEMS = 30018;
    static constexpr int IDC_MENU_ADD = 30019;
    static constexpr int IDC_MENU_REMOVE = 30020;
    static constexpr int IDC_MENU_NAME = 30021;
    static constexpr int IDC_MENU_RENAME = 30022;
    static constexpr int IDC_MENUBAR_MENUS = 30023;
    static constexpr int IDC_MENUBAR_MENU_LEFT = 30024;
    static constexpr int IDC_MENUBAR_MENU_RIGHT = 30025;
    static constexpr int IDC_MENUBAR_MENU_NEW = 30026;
    static constexpr int IDC_MENUBAR_MENU_REMOVE = 30027;
    static constexpr int IDC_MENUBAR_ENTRIES = 30028;
    static constexpr int IDC_MENUBAR_ENTRY_UP = 30029;
    static constexpr int IDC_MENUBAR_ENTRY_DOWN = 30030;
    static constexpr int IDC_MENUBAR_COMMAND_ADD = 30031;
    static constexpr int IDC_MENUBAR_SEPARATOR_ADD = 30032;
    static constexpr int IDC_MENUBAR_SUBMENU_ADD = 30033;
    static constexpr int IDC_MENUBAR_ENTRY_REMOVE = 30034;
    static constexpr int IDC_MENUBAR_NAME = 30035;
    static constexpr int IDC_MENUBAR_RENAME = 30036;
    static constexpr int IDC_MENUBAR_RESET = 30037;

    CExtCustomizeDialog(CExtCustomizeSite& site, CWnd* parent);

    // The tool bar chosen in the bars list, null when none is.
    CExtToolControlBar* GetSelectedBar() const;
    // The command chosen in the commands list, 0 when none is.
    UINT GetSelectedCommand() const;
    // The new menu chosen in the tool bar's buttons, 0 when none is.
    UINT GetSelectedNewMenu() const;
    // The menu bar's entry chosen: the one chosen in the entries of the chosen menu, else that menu;
    // empty when no menu is chosen.
    CExtCustomizeSite::MenuPath GetSelectedMenuBarEntry() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Closing ends customisation: the window goes, and the site hears of it.
    void OnCancel() override;

private:
    std::vector<CExtToolControlBar*> Bars() const;
    void FillBars(CExtToolControlBar* select);
    void FillButtons();
    void FillCommands();
    void FillKeys();
    void FillMenuItems();
    void UpdateControls();
    void OnBarChanged();
    void OnShowBar();
    void OnNewBar();
    void OnRenameBar();
    void OnDeleteBar();
    void OnResetBar();
    void OnAddButton();
    void OnRemoveButton();
    void OnAddMenuItem();
    void OnRemoveMenuItem();
    void OnRenameMenu();
    void OnCommandChanged();
    void OnAssignKey();
    void OnRemoveKey();
    void OnResetKeys();
    // The menu bar's part (CExtCustomizeDialogMenuBar.cpp): its menus, and the entries of the chosen
    // one, each a path of the site's menu, indented by its depth.
    void FillMenuBar(const CExtCustomizeSite::MenuPath& select);
    void FillMenuBarEntries(const CExtCustomizeSite::MenuPath& select);
    void UpdateMenuBarControls();
    void OnMenuBarMenuChanged();
    void OnMenuBarEntryChanged();
    void OnMoveMenu(int delta);
    void OnNewMenuBarMenu();
    void OnRemoveMenuBarMenu();
    void OnMoveMenuBarEntry(int delta);
    // A command, separator or submenu added where the chosen entry is: into a chosen submenu at its
    // end, after a chosen command or separator, at the end of the chosen menu when no entry is chosen.
    void OnAddMenuBarEntry(int kind);
    void OnRemoveMenuBarEntry();
    void OnRenameMenuBarMenu();
    void OnResetMenuBar();
    void MapMenuBarControls();

    CExtCustomizeSite& m_site;
    CListBox m_bars;
    CListBox m_buttons;
    CListBox m_categories;
    CListBox m_commands;
    CListBox m_keys;
    CListBox m_menuItems;
    CListBox m_menuBarMenus;
    CListBox m_menuBarEntries;
    std::vector<CExtCustomizeSite::MenuPath> m_menuBarPaths;
};
