#pragma once
// The kit's customisation dialog, modeless, over a customize site: its tool bars shown or hidden,
// made, renamed, deleted and reset; commands of the site's categories put on and taken off tool
// bars; the operator's new menus put on tool bars and filled with commands; keys given to and
// taken from commands. Every change acts on the frame at once; the flags
// the site's customisation was enabled with decide which parts take input.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"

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

    CExtCustomizeDialog(CExtCustomizeSite& site, CWnd* parent);

    // The tool bar chosen in the bars list, null when none is.
    CExtToolControlBar* GetSelectedBar() const;
    // The command chosen in the commands list, 0 when none is.
    UINT GetSelectedCommand() const;
    // The new menu chosen in the tool bar's buttons, 0 when none is.
    UINT GetSelectedNewMenu() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Closing ends customisation: the window goes.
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

    CExtCustomizeSite& m_site;
    CListBox m_bars;
    CListBox m_buttons;
    CListBox m_categories;
    CListBox m_commands;
    CListBox m_keys;
    CListBox m_menuItems;
};
