#include "platform/ui/docking/CExtToolControlBar.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/ToolBarTemplate.h"
#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExtToolControlBar, CExtControlBar)

struct CExtToolControlBar::Button {
    UINT id = 0;
    CWnd* control = nullptr;
    std::unique_ptr<CMenu> menu;
    bool menuButton = false;
    CString text;
    bool enabled = true;
    bool checked = false;
};

// The update state of one button.
class ToolButtonCmdUI : public CCmdUI {
public:
    explicit ToolButtonCmdUI(CExtToolControlBar::Button& button) : m_button(button) {}

    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        if (m_button.enabled != bool(on)) {
            m_button.enabled = on;
            m_changed = true;
        }
        if (m_button.control)
            m_button.control->EnableWindow(on);
    }
    void SetCheck(int check) override
    {
        if (m_button.checked != (check != 0)) {
            m_button.checked = check != 0;
            m_changed = true;
        }
    }
    void SetText(LPCTSTR) override {}
    bool Changed() const { return m_changed; }

private:
    CExtToolControlBar::Button& m_button;
    bool m_changed = false;
};

CExtToolControlBar::CExtToolControlBar() = default;
CExtToolControlBar::~CExtToolControlBar() = default;

BOOL CExtToolControlBar::LoadToolBar(UINT resourceId, COLORREF transparent)
{
    const std::vector<UINT>* ids = platform::ToolBarTemplates::Find(resourceId);
    if (!ids)
        return FALSE;
    m_transparent = transparent;
    m_buttons.clear();
    m_removed.clear();
    for (UINT id : *ids) {
        auto button = std::make_unique<Button>();
        button->id = id;
        m_buttons.push_back(std::move(button));
    }
    ButtonChanged();
    return TRUE;
}

UINT CExtToolControlBar::GetButtonID(int index) const
{
    return index >= 0 && index < GetButtonsCount() ? m_buttons[std::size_t(index)]->id : 0;
}

int CExtToolControlBar::CommandToIndex(UINT id) const
{
    for (int index = 0; index < GetButtonsCount(); ++index)
        if (id && m_buttons[std::size_t(index)]->id == id)
            return index;
    return -1;
}

bool CExtToolControlBar::IsButtonEnabled(int index) const
{
    return index >= 0 && index < GetButtonsCount() && m_buttons[std::size_t(index)]->enabled;
}

bool CExtToolControlBar::IsButtonChecked(int index) const
{
    return index >= 0 && index < GetButtonsCount() && m_buttons[std::size_t(index)]->checked;
}

BOOL CExtToolControlBar::SetButtonCtrl(int index, CWnd* control)
{
    if (index < 0 || index >= GetButtonsCount())
        return FALSE;
    m_buttons[std::size_t(index)]->control = control;
    ButtonChanged();
    return TRUE;
}

CWnd* CExtToolControlBar::GetButtonCtrl(int index) const
{
    return index >= 0 && index < GetButtonsCount() ? m_buttons[std::size_t(index)]->control : nullptr;
}

BOOL CExtToolControlBar::SetButtonMenu(int index, HMENU menu, bool menuButton)
{
    if (index < 0 || index >= GetButtonsCount())
        return FALSE;
    auto owned = std::make_unique<CMenu>();
    if (menu && !owned->Attach(menu))
        return FALSE;
    m_buttons[std::size_t(index)]->menu = menu ? std::move(owned) : nullptr;
    m_buttons[std::size_t(index)]->menuButton = menu && menuButton;
    ButtonChanged();
    return TRUE;
}

CMenu* CExtToolControlBar::GetButtonMenu(int index) const
{
    return index >= 0 && index < GetButtonsCount() ? m_buttons[std::size_t(index)]->menu.get() : nullptr;
}

bool CExtToolControlBar::IsMenuButton(int index) const
{
    return index >= 0 && index < GetButtonsCount() && m_buttons[std::size_t(index)]->menuButton;
}

BOOL CExtToolControlBar::SetButtonText(int index, const CString& text)
{
    if (index < 0 || index >= GetButtonsCount())
        return FALSE;
    m_buttons[std::size_t(index)]->text = text;
    ButtonChanged();
    return TRUE;
}

std::vector<UINT> CExtToolControlBar::GetButtonIds() const
{
    std::vector<UINT> ids;
    for (const auto& button : m_buttons)
        ids.push_back(button->id);
    return ids;
}

void CExtToolControlBar::ArrangeButtons(const std::vector<UINT>& ids)
{
    std::vector<std::unique_ptr<Button>> pool = std::move(m_buttons);
    for (auto& button : m_removed)
        pool.push_back(std::move(button));
    m_buttons.clear();
    m_removed.clear();
    for (UINT id : ids) {
        auto reused =
            std::find_if(pool.begin(), pool.end(), [id](const auto& button) { return button && button->id == id; });
        if (id && reused != pool.end()) {
            if ((*reused)->control)
                (*reused)->control->ShowWindow(SW_SHOW);
            m_buttons.push_back(std::move(*reused));
            continue;
        }
        auto button = std::make_unique<Button>();
        button->id = id;
        m_buttons.push_back(std::move(button));
    }
    for (auto& button : pool) {
        if (!button || !button->id)
            continue;
        if (button->control)
            button->control->ShowWindow(SW_HIDE);
        m_removed.push_back(std::move(button));
    }
    ButtonChanged();
}

void CExtToolControlBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    if (!target)
        return;
    bool changed = false;
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        Button& button = *m_buttons[index];
        if (!button.id || button.menuButton) // a menu button has no command to update
            continue;
        ToolButtonCmdUI state(button);
        state.m_nID = button.id;
        state.m_nIndex = UINT(index);
        state.m_nIndexMax = UINT(m_buttons.size());
        state.m_pOther = this;
        state.DoUpdate(target, disableIfNoHandler);
        changed = changed || state.Changed();
    }
    if (changed && m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
}

CString CExtToolControlBar::GetButtonTip(int index) const
{
    const UINT id = GetButtonID(index);
    if (id && !m_buttons[std::size_t(index)]->text.IsEmpty())
        return m_buttons[std::size_t(index)]->text;
    CWnd* frame = GetParentFrame();
    if (frame && !(frame->GetStyle() & WS_CHILD) && frame->GetOwner())
        frame = frame->GetOwner();
    if (!id || !frame)
        return CString();
    TOOLTIPTEXT tip;
    tip.hdr.hwndFrom = m_hWnd;
    tip.hdr.idFrom = id;
    tip.hdr.code = TTN_NEEDTEXT;
    frame->SendMessage(WM_NOTIFY, WPARAM(id), LPARAM(&tip));
    if (tip.lpszText)
        return CString(tip.lpszText);
    tip.szText[sizeof(tip.szText) - 1] = '\0';
    return CString(tip.szText);
}

bool CExtToolControlBar::PressButtonByOperator(int index)
{
    if (!IsInputEnabled() || !IsButtonEnabled(index) || !GetButtonID(index) || GetButtonCtrl(index) ||
        IsMenuButton(index))
        return false;
    CWnd* owner = GetParentFrame() ? static_cast<CWnd*>(GetParentFrame()) : GetOwner();
    if (owner)
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(GetButtonID(index)), 0), 0);
    return true;
}

namespace
{
void CopyMenuItems(const CMenu& from, CMenu& to)
{
    for (int i = 0; i < from.GetMenuItemCount(); ++i) {
        CString text;
        from.GetMenuString(UINT(i), text, MF_BYPOSITION);
        const UINT state = from.GetMenuState(UINT(i), MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED | MF_DISABLED);
        if (const CMenu* sub = from.GetSubMenu(i)) {
            CMenu copy;
            copy.CreatePopupMenu();
            CopyMenuItems(*sub, copy);
            to.AppendMenu(MF_POPUP | MF_STRING | state, UINT_PTR(copy.Detach()), text);
        } else if (const UINT id = from.GetMenuItemID(i)) {
            to.AppendMenu(MF_STRING | state, id, text);
        } else {
            to.AppendMenu(MF_SEPARATOR);
        }
    }
}
} // namespace

CMenu* CExtToolControlBar::OpenButtonMenuByOperator(int index)
{
    CMenu* menu = GetButtonMenu(index);
    if (!menu)
        return nullptr;
    m_openedMenu = std::make_unique<CMenu>();
    m_openedMenu->CreatePopupMenu();
    CopyMenuItems(*menu, *m_openedMenu);
    CMenu* popup = m_openedMenu->GetMenuItemCount() == 1 && m_openedMenu->GetSubMenu(0) ? m_openedMenu->GetSubMenu(0)
                                                                                          : m_openedMenu.get();
    if (CWnd* owner = GetParentFrame() ? static_cast<CWnd*>(GetParentFrame()) : GetOwner()) {
        owner->SendMessage(EXT_MSG_PREPARE_MENU, WPARAM(popup->GetSafeHmenu()), 0);
        owner->SendMessage(WM_INITMENUPOPUP, WPARAM(popup->GetSafeHmenu()), 0);
    }
    return popup;
}

LRESULT CExtToolControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        CWnd* target = GetParentFrame() ? static_cast<CWnd*>(GetParentFrame()) : GetOwner();
        OnUpdateCmdUI(target, BOOL(wParam));
        return 0;
    }
    // A control placed on a button commands the frame, as the buttons do.
    if (message == WM_COMMAND && lParam)
        if (CFrameWnd* frame = GetParentFrame())
            return frame->SendMessage(WM_COMMAND, wParam, lParam);
    return CExtControlBar::WindowProc(message, wParam, lParam);
}

void CExtToolControlBar::ButtonChanged()
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}

bool CExtToolControlBar::GetItemScreenRect(int index, CRect& rect) const
{
    return index >= 0 && index < GetButtonsCount() && m_itemRects && m_itemRects(index, rect);
}
