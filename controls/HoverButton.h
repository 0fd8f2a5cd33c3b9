#pragma once
// A picture button of a tool row: one bitmap resource with three frames side by side (normal,
// pressed, hot). The button shows the hot frame while the pointer rests on it, can work as a
// toggle that stays down until the next click, and carries a tool tip. It draws itself (owner
// drawn), so its picture follows the pointer and the toggle.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/CToolTipCtrl.h"
#include "platform/ui/PictureWindow.h"

#include <memory>

class HoverButton : public CBitmapButton, public PictureWindow {
    DECLARE_DYNAMIC(HoverButton)
public:
    HoverButton();
    ~HoverButton() override;

    // Loads the bitmap resource (its 3-D greys in the system's colours), takes a third of its
    // width as the frame and sizes the button to one frame where it stands. False, and the button
    // left as it was, when there is no such bitmap.
    bool LoadBitmap(UINT bitmap);
    int GetFrameWidth() const { return m_frameWidth; }
    int GetFrameHeight() const { return m_frameHeight; }

    // The tip's text; the first text adds the button's tool to the tip control.
    void SetToolTipText(const CString& text, bool activate = true);
    // The text of a string resource; an empty string changes nothing.
    void SetToolTipText(UINT textResource, bool activate = true);
    const CToolTipCtrl& GetToolTip() const { return m_toolTip; }

    void SetToggleMode(bool toggle) { m_toggleMode = toggle; }
    bool IsToggleMode() const { return m_toggleMode; }
    void SetToggled(bool toggled);
    bool IsToggled() const { return m_toggled; }
    bool IsHovering() const { return m_hover; }

    // The tip control sees the button's messages first.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Copies the frame for the state from the bitmap, leaving out its magenta.
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    const CImageDC* GetPicture() const override { return m_picture.get(); }
    bool PaintsOnRequest() const override { return true; }

protected:
    // A click inverts the toggled state first; the parent still hears the click.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnPaint() override;

private:
    void InitToolTip();
    void ActivateToolTip(bool activate);
    LRESULT OnMouseHover(WPARAM, LPARAM);
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    // 0 normal, 1 pressed, 2 hot.
    int ChooseFrame(bool pressed) const;

    bool m_hover = false;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    CBitmap m_bitmap;
    bool m_tracking = false;
    CToolTipCtrl m_toolTip;
    bool m_toggleMode = false;
    bool m_toggled = false;
    std::unique_ptr<CImageDC> m_picture;
};
