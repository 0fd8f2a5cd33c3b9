#pragma once
// A tool bar: a docking bar holding a row of command buttons loaded from a tool bar resource. A
// button may be replaced by a control window (an edit, a colour swatch, a captioned button) or get
// a drop-down menu. The buttons' enabled and checked states follow the update handlers of their
// commands; a pressed button sends its command to the frame.
#include "platform/ui/docking/CExtControlBar.h"

#include <functional>
#include <memory>
#include <vector>

class CCmdUI;
class CMenu;

// Sent to the frame (wParam: the popup's HMENU) before a drop-down or popup menu of the kit opens,
// so that the frame can fill in its dynamic items.
constexpr UINT EXT_MSG_PREPARE_MENU = 0xC0F0;

class CExtToolControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(CExtToolControlBar)
public:
    CExtToolControlBar();
    ~CExtToolControlBar() override;

    bool IsToolBar() const override { return true; }

    // The buttons of a registered tool bar resource; false when there is none. Button pictures are
    // the host's; the transparent colour is kept for it.
    BOOL LoadToolBar(UINT resourceId, COLORREF transparent = RGB(192, 192, 192));
    int GetButtonsCount() const { return int(m_buttons.size()); }
    // The command id of a button; 0 for a separator.
    UINT GetButtonID(int index) const;
    int CommandToIndex(UINT id) const;
    bool IsButtonEnabled(int index) const;
    bool IsButtonChecked(int index) const;
    // The tool tip of a command button, as the frame the bar serves (a floating bar's mini frame
    // stands for its owner) answers TTN_NEEDTEXT for the command; empty for a separator.
    CString GetButtonTip(int index) const;

    // Puts a control window in the button's place (null gives the button back).
    BOOL SetButtonCtrl(int index, CWnd* control);
    CWnd* GetButtonCtrl(int index) const;
    // Gives the button a drop-down menu, which the bar then owns; a menu button only drops its
    // menu down and sends no command of its own.
    BOOL SetButtonMenu(int index, HMENU menu, bool menuButton = false);
    CMenu* GetButtonMenu(int index) const;
    bool IsMenuButton(int index) const;
    // A caption the button shows in place of its command's tip.
    BOOL SetButtonText(int index, const CString& text);
    // The buttons' command ids in order, 0 for a separator.
    std::vector<UINT> GetButtonIds() const;
    // The buttons in the order of the ids: a button already on the bar (or taken off it before)
    // comes back with its control and drop-down menu, other ids become plain buttons. The control
    // of a button taken off is hidden until the button comes back.
    void ArrangeButtons(const std::vector<UINT>& ids);

    // The update pass: every command button asks the target's handlers for its state; without a
    // handler, and when asked, a button is disabled.
    virtual void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler);

    // The operator presses a button: the frame hears its command. False for a disabled button or a
    // menu button, or while the window holding the bar takes no input.
    bool PressButtonByOperator(int index);
    // The operator opens a button's drop-down menu: the frame prepares a fresh copy of it (so that
    // dynamic lists are filled anew), the host shows it. Returns the copy, which lives until the
    // next drop-down opens; null when the button has none.
    CMenu* OpenButtonMenuByOperator(int index);

    // Where the host shows a button, in screen coordinates: the host that lays the buttons out
    // answers through its source; false without one or for a button it does not show.
    bool GetItemScreenRect(int index, CRect& rect) const;
    void SetItemRectSource(std::function<bool(int index, CRect& rect)> source) { m_itemRects = std::move(source); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Button;
    friend class ToolButtonCmdUI;
    void ButtonChanged();

    std::vector<std::unique_ptr<Button>> m_buttons;
    // Buttons taken off by ArrangeButtons, kept for their controls and menus.
    std::vector<std::unique_ptr<Button>> m_removed;
    std::unique_ptr<CMenu> m_openedMenu;
    COLORREF m_transparent = RGB(192, 192, 192);
    std::function<bool(int, CRect&)> m_itemRects;
};
