#include "controls/HoverButton.h"

IMPLEMENT_DYNAMIC(HoverButton, CButton)

bool HoverButton::LoadBitmap(UINT bitmap)
{
    m_bitmap = bitmap;
    Invalidate();
    return true;
}

void HoverButton::SetToolTipText(const CString& text, bool activate)
{
    m_toolTip = text;
    m_toolTipActive = activate;
}

void HoverButton::SetToggled(bool toggled)
{
    m_toggled = toggled;
    SetCheck(toggled ? BST_CHECKED : BST_UNCHECKED);
}

void HoverButton::SetHover(bool hover)
{
    m_hover = hover;
    Invalidate();
}

int HoverButton::GetFrame(bool pressed) const
{
    if (pressed)
        return 1;
    if (m_toggleMode && m_toggled)
        return m_hover ? 1 : 2;
    return m_hover ? 2 : 0;
}

BOOL HoverButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == BN_CLICKED && m_toggleMode)
        SetToggled(!m_toggled);
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
