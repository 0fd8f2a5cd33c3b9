#include "platform/ui/CSpinButtonCtrl.h"

#include "platform/ui/UiHost.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_updown32", "", style, rect, parent, id);
}

int CSpinButtonCtrl::OnCreate(LPCREATESTRUCT)
{
    // An automatic buddy is the control created just before.
    if (GetStyle() & UDS_AUTOBUDDY)
        if (CWnd* previous = GetWindow(GW_HWNDPREV))
            m_buddy = previous->m_hWnd;
    return 0;
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const
{
    CWnd* buddy = GetBuddy();
    if (!buddy || !(GetStyle() & UDS_SETBUDDYINT)) {
        if (error)
            *error = FALSE;
        return m_pos;
    }
    CString text;
    buddy->GetWindowText(text);
    text.Remove(',');
    char* end = nullptr;
    const long value = std::strtol(text.Trim(), &end, m_base);
    const bool ok = end && *end == '\0' && !text.IsEmpty();
    if (error)
        *error = !ok;
    return ok ? int(value) : m_pos;
}

int CSpinButtonCtrl::GetPos() const
{
    BOOL error = FALSE;
    const int pos = GetPos32(&error);
    return error ? int(MAKELONG(WORD(pos), 1)) : pos;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    const int old = m_pos;
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    ShowInBuddy();
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
    return old;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* old = GetBuddy();
    m_buddy = buddy ? buddy->m_hWnd : nullptr;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(m_buddy); }

int CSpinButtonCtrl::SetBase(int base)
{
    if (base != 10 && base != 16)
        return 0;
    const int old = m_base;
    m_base = base;
    return old;
}

BOOL CSpinButtonCtrl::SetAccel(int, const UDACCEL*) { return TRUE; }

void CSpinButtonCtrl::ShowInBuddy()
{
    CWnd* buddy = GetBuddy();
    if (!buddy || !(GetStyle() & UDS_SETBUDDYINT))
        return;
    CString text;
    text.Format(m_base == 16 ? "0x%X" : "%d", m_pos);
    buddy->SetWindowText(text);
}

void CSpinButtonCtrl::SpinByOperator(int delta)
{
    if (!IsWindowEnabled() || delta == 0)
        return;
    // The up arrow moves towards the upper end of the range.
    const int step = m_upper >= m_lower ? delta : -delta;
    const int current = GetPos32();
    NMUPDOWN notify;
    notify.hdr.code = UDN_DELTAPOS;
    notify.iPos = current;
    notify.iDelta = step;
    if (NotifyParent(notify.hdr))
        return;
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    int pos = current + notify.iDelta;
    if (GetStyle() & UDS_WRAP) {
        if (pos > high)
            pos = low;
        else if (pos < low)
            pos = high;
    }
    SetPos(pos);
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const UINT message = (GetStyle() & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    parent->SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, WORD(m_pos)), LPARAM(m_hWnd));
    parent->SendMessage(message, MAKEWPARAM(SB_ENDSCROLL, WORD(m_pos)), LPARAM(m_hWnd));
}

void CSpinButtonCtrl::TakeOver(CWnd& placeholder)
{
    CWnd::TakeOver(placeholder);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&placeholder)) {
        m_lower = spin->m_lower;
        m_upper = spin->m_upper;
        m_pos = spin->m_pos;
        m_buddy = spin->m_buddy;
    }
}
