#pragma once
// A picture button of a tool row: one bitmap with three frames side by side (normal, pressed,
// hot), a tooltip, and a toggle mode in which a click keeps it down until the next click.
#include "platform/ui/CButton.h"

class HoverButton : public CButton {
    DECLARE_DYNAMIC(HoverButton)
public:
    // Keeps the bitmap resource whose frames the button shows.
    bool LoadBitmap(UINT bitmap);
    UINT GetBitmap() const { return m_bitmap; }
    void SetToolTipText(const CString& text, bool activate = true);
    const CString& GetToolTipText() const { return m_toolTip; }
    void SetToggleMode(bool toggle) { m_toggleMode = toggle; }
    bool IsToggleMode() const { return m_toggleMode; }
    void SetToggled(bool toggled);
    bool IsToggled() const { return m_toggled; }
    void SetHover(bool hover);
    // The frame drawn: 0 normal, 1 pressed, 2 hot.
    int GetFrame(bool pressed) const;

protected:
    // A click inverts the toggled state first; the parent still hears the click.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    UINT m_bitmap = 0;
    CString m_toolTip;
    bool m_toolTipActive = false;
    bool m_toggleMode = false;
    bool m_toggled = false;
    bool m_hover = false;
};
