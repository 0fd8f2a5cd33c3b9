#include "controls/HoverButton.h"

#include "platform/ui/MouseTracking.h"
#include "platform/ui/StringResources.h"

IMPLEMENT_DYNAMIC(HoverButton, CBitmapButton)

namespace
{
constexpr COLORREF kTransparent = RGB(255, 0, 255);
} // namespace

HoverButton::HoverButton()
{
    MapMessage(WM_MOUSEHOVER, &HoverButton::OnMouseHover);
    MapMessage(WM_MOUSELEAVE, &HoverButton::OnMouseLeave);
}

HoverButton::~HoverButton() = default;

bool HoverButton::LoadBitmap(UINT bitmap)
{
    m_bitmap.DeleteObject();
    if (!m_bitmap.LoadImage(bitmap, LR_LOADMAP3DCOLORS))
        return false;
    BITMAP description;
    m_bitmap.GetBitmap(&description);
    m_frameWidth = description.bmWidth / 3;
    m_frameHeight = description.bmHeight;
    SetWindowPos(nullptr, 0, 0, m_frameWidth, m_frameHeight, SWP_NOMOVE | SWP_NOOWNERZORDER);
    Invalidate();
    return true;
}

void HoverButton::InitToolTip()
{
    if (m_toolTip.m_hWnd)
        return;
    m_toolTip.Create(this);
    ActivateToolTip(false);
}

void HoverButton::ActivateToolTip(bool activate)
{
    if (m_toolTip.GetToolCount() == 0)
        return;
    m_toolTip.Activate(activate);
}

void HoverButton::SetToolTipText(const CString& text, bool activate)
{
    InitToolTip();
    if (m_toolTip.GetToolCount() == 0) {
        CRect client;
        GetClientRect(&client);
        m_toolTip.AddTool(this, text, &client, 1);
    }
    m_toolTip.UpdateTipText(text, this, 1);
    ActivateToolTip(activate);
}

void HoverButton::SetToolTipText(UINT textResource, bool activate)
{
    CString text;
    platform::StringResources::Load(textResource, text);
    if (text.IsEmpty())
        return;
    SetToolTipText(text, activate);
}

void HoverButton::SetToggled(bool toggled)
{
    m_toggled = toggled;
    Invalidate();
}

BOOL HoverButton::PreTranslateMessage(MSG* msg)
{
    InitToolTip();
    m_toolTip.SendMessage(TTM_RELAYEVENT, 0, LPARAM(msg));
    return CBitmapButton::PreTranslateMessage(msg);
}

void HoverButton::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_tracking) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE | TME_HOVER;
        track.hwndTrack = m_hWnd;
        track.dwHoverTime = 1;
        m_tracking = TrackMouseEvent(&track);
    }
    CBitmapButton::OnMouseMove(flags, point);
}

LRESULT HoverButton::OnMouseHover(WPARAM, LPARAM)
{
    m_hover = true;
    Invalidate(TRUE);
    return 0;
}

LRESULT HoverButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_tracking = false;
    m_hover = false;
    Invalidate(TRUE);
    return 0;
}

BOOL HoverButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == BN_CLICKED && m_toggleMode)
        SetToggled(!m_toggled);
    return CBitmapButton::OnChildNotify(message, wParam, lParam, result);
}

int HoverButton::ChooseFrame(bool pressed) const
{
    if (pressed)
        return 1;
    if (m_toggleMode && m_toggled)
        return m_hover ? 1 : 2;
    return m_hover ? 2 : 0;
}

void HoverButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (!item || !item->hDC || !m_bitmap.IsLoaded())
        return;
    CImageDC memory(m_bitmap);
    const int frame = ChooseFrame(item->itemState & ODS_SELECTED);
    item->hDC->TransparentBlt(item->rcItem.left, item->rcItem.top, m_frameWidth, m_frameHeight, &memory,
                              frame * m_frameWidth, 0, m_frameWidth, m_frameHeight, kTransparent);
}

void HoverButton::OnPaint()
{
    CRect client;
    GetClientRect(&client);
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    picture->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    DrawOwnerDrawn(*picture);
    m_picture = std::move(picture);
}
