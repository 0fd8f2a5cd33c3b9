/*
 * Implements check state, clicks, pictures and owner drawing, reading the kind of button from its
 * style each time. Click updates an automatic button before it notifies the parent, so the handler
 * sees the new check. Drawing goes out to the parent as WM_DRAWITEM and reaches DrawItem if it
 * comes back through OnChildNotify.
 */
#include "platform/ui/CButton.h"

#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Button", text, style, rect, parent, id);
}

bool CButton::IsCheckBox() const
{
    // The types are numbers within the mask and not separate flags, so they must be compared
    // whole.
    const DWORD type = GetStyle() & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool CButton::IsRadioButton() const
{
    const DWORD type = GetStyle() & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool CButton::IsPushButton() const
{
    const DWORD type = GetStyle() & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

void CButton::SetCheck(int check)
{
    if (!IsCheckBox() && !IsRadioButton())
        return;
    const DWORD type = GetStyle() & BS_TYPEMASK;
    // Only three-state boxes can be indeterminate; other kinds become checked.
    if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
        check = BST_CHECKED;
    if (check == m_check)
        return;
    m_check = check;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
}

// The check value fills the low two bits: checked, pushed and focused gives 1 + 4 + 8 = 13.
UINT CButton::GetState() const { return UINT(m_check) | (m_pushed ? BST_PUSHED : 0) | (GetFocus() == this ? BST_FOCUS : 0); }

void CButton::SetState(BOOL highlight) { m_pushed = highlight; }

void CButton::SetButtonStyle(UINT style, BOOL)
{
    // Replaces the low 16 bits only, so the WS_ styles above them survive.
    ModifyStyle(0xFFFF, style & 0xFFFF);
}

void* CButton::SetBitmap(void* bitmap)
{
    // Bitmaps and icons share this one slot. The old picture is returned and not freed.
    void* old = m_image;
    m_image = bitmap;
    Invalidate();
    return old;
}

void* CButton::SetIcon(void* icon) { return SetBitmap(icon); }

void CButton::Click()
{
    if (!m_hWnd || !IsWindowEnabled())
        return;
    const DWORD type = GetStyle() & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) {
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    } else if (type == BS_AUTO3STATE) {
        // Cycles unchecked, checked, indeterminate: 0, 1, 2, then 0 again.
        SetCheck((m_check + 1) % 3);
    } else if (type == BS_AUTORADIOBUTTON) {
        // The radio buttons of the group: from the one that starts the group to the next group.
        CWnd* first = this;
        while (!(first->GetStyle() & WS_GROUP) && first->GetWindow(GW_HWNDPREV))
            first = first->GetWindow(GW_HWNDPREV);
        for (CWnd* wnd = first; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
            // The first button usually carries WS_GROUP itself, so without the exception the loop
            // would end at once.
            if (wnd != first && (wnd->GetStyle() & WS_GROUP))
                break;
            if (auto* radio = dynamic_cast<CButton*>(wnd); radio && radio->IsRadioButton() && radio != this)
                radio->SetCheck(BST_UNCHECKED);
        }
        SetCheck(BST_CHECKED);
    }
    NotifyParent(BN_CLICKED);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

void CButton::DrawOwnerDrawn(CDC& dc)
{
    CWnd* parent = GetParent();
    if (!m_hWnd || !parent || !IsOwnerDrawn())
        return;
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = UINT(GetDlgCtrlID());
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (m_pushed ? ODS_SELECTED : 0) | (IsWindowEnabled() ? 0 : ODS_DISABLED) |
                     (GetFocus() == this ? ODS_FOCUS : 0);
    item.hwndItem = m_hWnd;
    item.hDC = &dc;
    GetClientRect(&item.rcItem);
    // The record lives on the stack, which works because SendMessage returns only after it has
    // been handled.
    parent->SendMessage(WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CButton::OnLButtonDown(UINT flags, CPoint point)
{
    CWnd::OnLButtonDown(flags, point);
    if (!IsOwnerDrawn() || !IsWindowEnabled())
        return;
    m_pushed = true;
    // With the capture, the release arrives here even if the mouse has left the button.
    SetCapture();
    Invalidate();
}

void CButton::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd::OnLButtonUp(flags, point);
    if (!IsOwnerDrawn() || !m_pushed)
        return;
    m_pushed = false;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
    CRect client;
    GetClientRect(&client);
    // Releasing outside cancels the click. Click comes last, so nothing here touches the button
    // after the parent's handler has run.
    if (client.PtInRect(point))
        Click();
}
