#pragma once
// The menu bar: a tool bar whose buttons are the top-level popups of the frame's menu. It takes the
// frame's menu when it is made (the frame then shows no menu of its own) and offers the frame's
// messages the menu keys before the frame translates them. A dialog may hold one as well, loaded with
// a menu resource; the host shows it as the dialog's menu.
#include "platform/ui/CMenu.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/docking/CExtToolControlBar.h"

class CExtMenuControlBar : public CExtToolControlBar {
    DECLARE_DYNAMIC(CExtMenuControlBar)
public:
    CExtMenuControlBar();
    ~CExtMenuControlBar() override;

    BOOL Create(LPCTSTR caption, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS) override;
    // Shows a menu of those entries, or the registered menu resource, in place of the one it has.
    BOOL LoadMenuBar(const std::vector<platform::MenuEntry>& entries);
    BOOL LoadMenuBar(UINT menuId);
    CMenu* GetMenu() const { return m_menu.GetSafeHmenu() ? const_cast<CMenu*>(&m_menu) : nullptr; }
    // Re-reads the menu after its items changed.
    void UpdateMenuBar();

    // The menu keys: Alt alone or F10 activates the bar, Alt+Space opens the frame's window menu.
    // True when the message was taken.
    BOOL TranslateMainFrameMessage(MSG* msg);
    // The operator opens a top-level popup: the window the bar lies in (the frame, or a dialog)
    // prepares it, the host shows it.
    CMenu* OpenPopupByOperator(int position);
    // Whether the menu keys last activated the bar or its window menu (the host shows them).
    bool IsMenuActivated() const { return m_activated; }
    void SetMenuActivated(bool activated) { m_activated = activated; }

private:
    CMenu m_menu;
    bool m_activated = false;
};
