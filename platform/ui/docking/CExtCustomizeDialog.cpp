#include "platform/ui/docking/CExtCustomizeDialog.h"

#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/docking/CExtCustomizeSite.h"
#include "platform/ui/docking/CExtToolControlBar.h"

#include <algorithm>

using Dialog = CExtCustomizeDialog;

namespace
{
const platform::DialogRegistration customizeDialog([] {
    return platform::DialogTemplate(Dialog::IDD, "Customize", CRect(0, 0, 420, 260))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU)
        .Group("Toolbars")
        .List(Dialog::IDC_BARS)
        .Check(Dialog::IDC_BAR_SHOWN, "Show")
        .Edit(Dialog::IDC_BAR_NAME)
        .Button(Dialog::IDC_BAR_NEW, "New")
        .Button(Dialog::IDC_BAR_RENAME, "Rename")
        .Button(Dialog::IDC_BAR_DELETE, "Delete")
        .Button(Dialog::IDC_BAR_RESET, "Reset")
        .List(Dialog::IDC_BAR_BUTTONS)
        .Button(Dialog::IDC_BUTTON_REMOVE, "Remove Button")
        .EndGroup()
        .Group("Commands")
        .List(Dialog::IDC_CATEGORIES)
        .List(Dialog::IDC_COMMANDS)
        .Button(Dialog::IDC_BUTTON_ADD, "Add to Toolbar")
        .EndGroup()
        .Group("New Menu")
        .List(Dialog::IDC_MENU_ITEMS)
        .Button(Dialog::IDC_MENU_ADD, "Add to Menu")
        .Button(Dialog::IDC_MENU_REMOVE, "Remove from Menu")
        .Edit(Dialog::IDC_MENU_NAME)
        .Button(Dialog::IDC_MENU_RENAME, "Rename Menu")
        .EndGroup()
        .Group("Menu Bar")
        .List(Dialog::IDC_MENUBAR_MENUS)
        .Button(Dialog::IDC_MENUBAR_MENU_LEFT, "Move Left")
        .Button(Dialog::IDC_MENUBAR_MENU_RIGHT, "Move Right")
        .Button(Dialog::IDC_MENUBAR_MENU_NEW, "New Menu")
        .Button(Dialog::IDC_MENUBAR_MENU_REMOVE, "Remove Menu")
        .List(Dialog::IDC_MENUBAR_ENTRIES)
        .Button(Dialog::IDC_MENUBAR_ENTRY_UP, "Move Up")
        .Button(Dialog::IDC_MENUBAR_ENTRY_DOWN, "Move Down")
        .Button(Dialog::IDC_MENUBAR_COMMAND_ADD, "Add Command")
        .Button(Dialog::IDC_MENUBAR_SEPARATOR_ADD, "Add Separator")
        .Button(Dialog::IDC_MENUBAR_SUBMENU_ADD, "Add Submenu")
        .Button(Dialog::IDC_MENUBAR_ENTRY_REMOVE, "Remove Entry")
        .Edit(Dialog::IDC_MENUBAR_NAME)
        .Button(Dialog::IDC_MENUBAR_RENAME, "Rename Menu")
        .Button(Dialog::IDC_MENUBAR_RESET, "Reset Menu Bar")
        .EndGroup()
        .Group("Keyboard")
        .List(Dialog::IDC_KEYS)
        .Edit(Dialog::IDC_NEW_KEY)
        .Button(Dialog::IDC_KEY_ASSIGN, "Assign")
        .Button(Dialog::IDC_KEY_REMOVE, "Remove")
        .Button(Dialog::IDC_KEYS_RESET, "Reset All")
        .EndGroup()
        .Button(IDCANCEL, "Close");
});

CString BarCaption(const CWnd& wnd)
{
    CString caption;
    wnd.GetWindowText(caption);
    caption.Replace("&&", "&");
    return caption;
}
} // namespace

CExtCustomizeDialog::CExtCustomizeDialog(CExtCustomizeSite& site, CWnd* parent) : CDialog(IDD, parent), m_site(site)
{
    MapControl(LBN_SELCHANGE, IDC_BARS, &Dialog::OnBarChanged);
    MapControl(LBN_SELCHANGE, IDC_BAR_BUTTONS, &Dialog::FillMenuItems);
    MapControl(LBN_SELCHANGE, IDC_MENU_ITEMS, &Dialog::UpdateControls);
    MapControl(LBN_SELCHANGE, IDC_CATEGORIES, &Dialog::FillCommands);
    MapControl(LBN_SELCHANGE, IDC_COMMANDS, &Dialog::OnCommandChanged);
    MapControl(LBN_SELCHANGE, IDC_KEYS, &Dialog::UpdateControls);
    MapCommand(IDC_BAR_SHOWN, &Dialog::OnShowBar);
    MapCommand(IDC_BAR_NEW, &Dialog::OnNewBar);
    MapCommand(IDC_BAR_RENAME, &Dialog::OnRenameBar);
    MapCommand(IDC_BAR_DELETE, &Dialog::OnDeleteBar);
    MapCommand(IDC_BAR_RESET, &Dialog::OnResetBar);
    MapCommand(IDC_BUTTON_REMOVE, &Dialog::OnRemoveButton);
    MapCommand(IDC_BUTTON_ADD, &Dialog::OnAddButton);
    MapCommand(IDC_MENU_ADD, &Dialog::OnAddMenuItem);
    MapCommand(IDC_MENU_REMOVE, &Dialog::OnRemoveMenuItem);
    MapCommand(IDC_MENU_RENAME, &Dialog::OnRenameMenu);
    MapCommand(IDC_KEY_ASSIGN, &Dialog::OnAssignKey);
    MapCommand(IDC_KEY_REMOVE, &Dialog::OnRemoveKey);
    MapCommand(IDC_KEYS_RESET, &Dialog::OnResetKeys);
    MapMenuBarControls();
}

BOOL CExtCustomizeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const CExtCustomizeSite::Category& category : m_site.GetCategories())
        m_categories.AddString(category.name);
    if (m_categories.GetCount())
        m_categories.SetCurSel(0);
    FillBars(nullptr);
    FillCommands();
    FillMenuBar({});
    return TRUE;
}

void CExtCustomizeDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BARS, m_bars);
    DDX_Control(dx, IDC_BAR_BUTTONS, m_buttons);
    DDX_Control(dx, IDC_CATEGORIES, m_categories);
    DDX_Control(dx, IDC_COMMANDS, m_commands);
    DDX_Control(dx, IDC_KEYS, m_keys);
    DDX_Control(dx, IDC_MENU_ITEMS, m_menuItems);
    DDX_Control(dx, IDC_MENUBAR_MENUS, m_menuBarMenus);
    DDX_Control(dx, IDC_MENUBAR_ENTRIES, m_menuBarEntries);
}

void CExtCustomizeDialog::OnCancel()
{
    DestroyWindow();
    m_site.CustomizationClosed();
}

std::vector<CExtToolControlBar*> CExtCustomizeDialog::Bars() const
{
    std::vector<CExtToolControlBar*> bars = m_site.GetBasicToolBars();
    for (CExtToolControlBar* bar : m_site.GetUserToolBars())
        bars.push_back(bar);
    return bars;
}

CExtToolControlBar* CExtCustomizeDialog::GetSelectedBar() const
{
    const int selected = m_bars.GetCurSel();
    const std::vector<CExtToolControlBar*> bars = Bars();
    return selected >= 0 && selected < int(bars.size()) ? bars[std::size_t(selected)] : nullptr;
}

UINT CExtCustomizeDialog::GetSelectedCommand() const
{
    const int selected = m_commands.GetCurSel();
    return selected >= 0 ? UINT(m_commands.GetItemData(selected)) : 0;
}

UINT CExtCustomizeDialog::GetSelectedNewMenu() const
{
    const int selected = m_buttons.GetCurSel();
    const UINT id = selected >= 0 ? UINT(m_buttons.GetItemData(selected)) : 0;
    return m_site.NewMenuFind(id) ? id : 0;
}

void CExtCustomizeDialog::FillBars(CExtToolControlBar* select)
{
    m_bars.ResetContent();
    const std::vector<CExtToolControlBar*> bars = Bars();
    for (CExtToolControlBar* bar : bars)
        m_bars.AddString(BarCaption(*bar));
    auto chosen = std::find(bars.begin(), bars.end(), select);
    m_bars.SetCurSel(chosen != bars.end() ? int(chosen - bars.begin()) : bars.empty() ? -1 : 0);
    OnBarChanged();
}

void CExtCustomizeDialog::OnBarChanged()
{
    CExtToolControlBar* bar = GetSelectedBar();
    CheckDlgButton(IDC_BAR_SHOWN, bar && bar->IsShown() ? BST_CHECKED : BST_UNCHECKED);
    if (bar && m_site.IsUserToolBar(bar))
        SetDlgItemText(IDC_BAR_NAME, BarCaption(*bar));
    FillButtons();
}

void CExtCustomizeDialog::FillButtons()
{
    m_buttons.ResetContent();
    if (CExtToolControlBar* bar = GetSelectedBar())
        for (UINT id : bar->GetButtonIds())
            m_buttons.SetItemData(m_buttons.AddString(id ? m_site.GetCommandName(id) : CString("----")), id);
    FillMenuItems();
}

void CExtCustomizeDialog::FillMenuItems()
{
    m_menuItems.ResetContent();
    if (const CExtCustomizeSite::NewMenu* menu = m_site.NewMenuFind(GetSelectedNewMenu())) {
        for (UINT id : menu->commands)
            m_menuItems.AddString(m_site.GetCommandName(id));
        SetDlgItemText(IDC_MENU_NAME, menu->name);
    }
    UpdateControls();
}

void CExtCustomizeDialog::FillCommands()
{
    m_commands.ResetContent();
    const int category = m_categories.GetCurSel();
    const auto& categories = m_site.GetCategories();
    if (category >= 0 && category < int(categories.size()))
        for (UINT id : categories[std::size_t(category)].commands)
            m_commands.SetItemData(m_commands.AddString(m_site.GetCommandName(id)), id);
    OnCommandChanged();
}

void CExtCustomizeDialog::OnCommandChanged()
{
    FillKeys();
}

void CExtCustomizeDialog::FillKeys()
{
    m_keys.ResetContent();
    for (const ACCEL& key : m_site.GetCommandKeys(GetSelectedCommand()))
        m_keys.AddString(platform::AcceleratorText(key));
    UpdateControls();
}

void CExtCustomizeDialog::UpdateControls()
{
    const DWORD flags = m_site.GetCustomizeFlags();
    CExtToolControlBar* bar = GetSelectedBar();
    const bool userBar = bar && m_site.IsUserToolBar(bar);
    const bool commands = flags & __ECSF_COMMANDS;
    const bool keys = flags & __ECSF_ACCELERATORS;
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    enable(IDC_BARS, flags & (__ECSF_TOOLBARS | __ECSF_COMMANDS));
    enable(IDC_BAR_SHOWN, bar && (flags & __ECSF_TOOLBARS));
    enable(IDC_BAR_NAME, flags & __ECSF_USER_BARS);
    enable(IDC_BAR_NEW, flags & __ECSF_USER_BARS);
    enable(IDC_BAR_RENAME, userBar && (flags & __ECSF_USER_BARS));
    enable(IDC_BAR_DELETE, userBar && (flags & __ECSF_USER_BARS));
    enable(IDC_BAR_RESET, bar && !userBar && (flags & __ECSF_BAR_RESET));
    enable(IDC_BAR_BUTTONS, commands);
    enable(IDC_BUTTON_REMOVE, commands && m_buttons.GetCurSel() >= 0);
    enable(IDC_CATEGORIES, commands || keys);
    enable(IDC_COMMANDS, commands || keys);
    enable(IDC_BUTTON_ADD, commands && bar && GetSelectedCommand());
    const bool newMenu = commands && GetSelectedNewMenu();
    enable(IDC_MENU_ITEMS, newMenu);
    enable(IDC_MENU_ADD, newMenu && CExtCustomizeSite::IsMenuCommand(GetSelectedCommand()));
    enable(IDC_MENU_REMOVE, newMenu && m_menuItems.GetCurSel() >= 0);
    enable(IDC_MENU_NAME, newMenu);
    enable(IDC_MENU_RENAME, newMenu);
    enable(IDC_KEYS, keys);
    enable(IDC_NEW_KEY, keys);
    enable(IDC_KEY_ASSIGN, keys && CExtCustomizeSite::IsMenuCommand(GetSelectedCommand()));
    enable(IDC_KEY_REMOVE, keys && m_keys.GetCurSel() >= 0);
    enable(IDC_KEYS_RESET, keys);
    UpdateMenuBarControls();
}

void CExtCustomizeDialog::OnShowBar()
{
    if (CExtToolControlBar* bar = GetSelectedBar()) {
        bar->ShowWindow(IsDlgButtonChecked(IDC_BAR_SHOWN) ? SW_SHOW : SW_HIDE);
        if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
            frame->RecalcLayout();
    }
}

void CExtCustomizeDialog::OnNewBar()
{
    CString name;
    GetDlgItemText(IDC_BAR_NAME, name);
    name.Trim();
    if (name.IsEmpty()) {
        AfxMessageBox("Please type a name for the new toolbar.", MB_OK);
        return;
    }
    if (CExtToolControlBar* bar = m_site.UserToolBarCreate(name))
        FillBars(bar);
    else
        AfxMessageBox("No more toolbars can be made.", MB_OK);
}

void CExtCustomizeDialog::OnRenameBar()
{
    CString name;
    GetDlgItemText(IDC_BAR_NAME, name);
    name.Trim();
    CExtToolControlBar* bar = GetSelectedBar();
    if (m_site.UserToolBarRename(bar, name))
        FillBars(bar);
}

void CExtCustomizeDialog::OnDeleteBar()
{
    if (m_site.UserToolBarDelete(GetSelectedBar()))
        FillBars(nullptr);
}

void CExtCustomizeDialog::OnResetBar()
{
    if (m_site.BasicToolBarReset(GetSelectedBar()))
        FillButtons();
}

void CExtCustomizeDialog::OnAddButton()
{
    CExtToolControlBar* bar = GetSelectedBar();
    UINT id = GetSelectedCommand();
    if (!bar || !id)
        return;
    if (id == __ECSF_NEW_MENU_ITEM && !(id = m_site.NewMenuCreate())) {
        AfxMessageBox("No more menus can be made.", MB_OK);
        return;
    }
    std::vector<UINT> ids = bar->GetButtonIds();
    const int at = m_buttons.GetCurSel();
    ids.insert(at >= 0 ? ids.begin() + at + 1 : ids.end(), id);
    bar->ArrangeButtons(ids);
    m_site.NewMenusAttach();
    FillButtons();
}

void CExtCustomizeDialog::OnRemoveButton()
{
    CExtToolControlBar* bar = GetSelectedBar();
    const int at = m_buttons.GetCurSel();
    if (!bar || at < 0)
        return;
    std::vector<UINT> ids = bar->GetButtonIds();
    if (at >= int(ids.size()))
        return;
    ids.erase(ids.begin() + at);
    bar->ArrangeButtons(ids);
    FillButtons();
}

void CExtCustomizeDialog::OnAddMenuItem()
{
    if (m_site.NewMenuAddCommand(GetSelectedNewMenu(), GetSelectedCommand()))
        FillMenuItems();
}

void CExtCustomizeDialog::OnRemoveMenuItem()
{
    if (m_site.NewMenuRemoveCommand(GetSelectedNewMenu(), m_menuItems.GetCurSel()))
        FillMenuItems();
}

void CExtCustomizeDialog::OnRenameMenu()
{
    CString name;
    GetDlgItemText(IDC_MENU_NAME, name);
    name.Trim();
    const int button = m_buttons.GetCurSel();
    if (m_site.NewMenuRename(GetSelectedNewMenu(), name)) {
        FillButtons();
        m_buttons.SetCurSel(button);
        FillMenuItems();
    }
}

void CExtCustomizeDialog::OnAssignKey()
{
    CString text;
    GetDlgItemText(IDC_NEW_KEY, text);
    ACCEL key;
    if (!platform::ParseAcceleratorText(text, key)) {
        AfxMessageBox(CString("Unknown key: ") + text, MB_OK);
        return;
    }
    if (m_site.AssignCommandKey(GetSelectedCommand(), key))
        FillKeys();
}

void CExtCustomizeDialog::OnRemoveKey()
{
    const int at = m_keys.GetCurSel();
    const std::vector<ACCEL> keys = m_site.GetCommandKeys(GetSelectedCommand());
    if (at >= 0 && at < int(keys.size()) && m_site.RemoveCommandKey(GetSelectedCommand(), keys[std::size_t(at)]))
        FillKeys();
}

void CExtCustomizeDialog::OnResetKeys()
{
    if (CExtCustomizeSite::MenuInfo* info = m_site.MenuInfoGetDefault())
        m_site.MenuInfoResetAccelerators(info->name);
    FillKeys();
}
