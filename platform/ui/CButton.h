#pragma once
// A button: push button, check box (two or three states), radio button or group box, by style.
#include "platform/ui/CWnd.h"

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;
constexpr int BST_PUSHED = 4;
constexpr int BST_FOCUS = 8;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCheck() const { return m_check; }
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    void* SetBitmap(void* bitmap);
    void* SetIcon(void* icon);
    void* GetIcon() const { return m_image; }

    bool IsCheckBox() const;
    bool IsRadioButton() const;
    bool IsPushButton() const;

    // The operator's click: an automatic check box or radio button changes its check first (a radio
    // button clears the others of its group), then the parent hears BN_CLICKED.
    void Click();

    // An owner-drawn button (BS_OWNERDRAW) draws itself here, with the record its parent handed
    // back; the base draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

protected:
    // An owner-drawn button asks its parent to draw it on the device context (WM_DRAWITEM, with
    // the whole client rectangle and the pressed, disabled and focus states).
    void DrawOwnerDrawn(CDC& dc);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // An owner-drawn button is pressed by the mouse: down while the left button is held over it
    // (the mouse captured), clicked when it is released over it.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    bool IsOwnerDrawn() const { return (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW; }

private:
    int m_check = BST_UNCHECKED;
    bool m_pushed = false;
    void* m_image = nullptr;
};
