#include "platform/ui/docking/CExtMenuControlBar.h"

#include "platform/ui/KeyCodes.h"
#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CExtMenuControlBar, CExtToolControlBar)

CExtMenuControlBar::CExtMenuControlBar() = default;
CExtMenuControlBar::~CExtMenuControlBar() = default;

BOOL CExtMenuControlBar::Create(LPCTSTR caption, CWnd* parent, UINT id, DWORD style)
{
    if (!CExtToolControlBar::Create(caption, parent, id, style))
        return FALSE;
    CWnd* frame = dynamic_cast<CFrameWnd*>(GetParent());
    if (CMenu* frameMenu = frame ? frame->GetMenu() : nullptr) {
        frame->SetMenu(nullptr);
        if (!m_menu.Attach(frameMenu->Detach()))
            return FALSE;
    }
    UpdateMenuBar();
    return TRUE;
}

BOOL CExtMenuControlBar::LoadMenuBar(const std::vector<platform::MenuEntry>& entries)
{
    CMenu loaded;
    if (!loaded.LoadMenuIndirect(entries))
        return FALSE;
    m_menu.DestroyMenu();
    m_menu.Attach(loaded.Detach());
    UpdateMenuBar();
    return TRUE;
}

BOOL CExtMenuControlBar::LoadMenuBar(UINT menuId)
{
    CMenu loaded;
    if (!loaded.LoadMenu(menuId))
        return FALSE;
    m_menu.DestroyMenu();
    m_menu.Attach(loaded.Detach());
    UpdateMenuBar();
    return TRUE;
}

void CExtMenuControlBar::UpdateMenuBar()
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}

BOOL CExtMenuControlBar::TranslateMainFrameMessage(MSG* msg)
{
    if (!msg || msg->message != WM_SYSKEYDOWN || !IsShown())
        return FALSE;
    if (msg->wParam != VK_MENU && msg->wParam != VK_F10 && msg->wParam != VK_SPACE)
        return FALSE;
    m_activated = true;
    platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Activate);
    return TRUE;
}

CMenu* CExtMenuControlBar::OpenPopupByOperator(int position)
{
    CMenu* popup = m_menu.GetSafeHmenu() ? m_menu.GetSubMenu(position) : nullptr;
    if (!popup)
        return nullptr;
    if (CWnd* owner = GetParent()) {
        owner->SendMessage(EXT_MSG_PREPARE_MENU, WPARAM(popup->GetSafeHmenu()), 0);
        owner->SendMessage(WM_INITMENUPOPUP, WPARAM(popup->GetSafeHmenu()), 0);
    }
    return popup;
}
