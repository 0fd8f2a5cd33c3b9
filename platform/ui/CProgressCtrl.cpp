#include "platform/ui/CProgressCtrl.h"

#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    SetPos(m_pos);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int CProgressCtrl::SetPos(int pos)
{
    const int old = m_pos;
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_hWnd && m_pos != old)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
    return old;
}

int CProgressCtrl::SetStep(int step)
{
    const int old = m_step;
    m_step = step;
    return old;
}

int CProgressCtrl::StepIt()
{
    // Stepping past the end starts again from the beginning, as the original bar does.
    const int old = m_pos;
    const int next = m_pos + m_step;
    SetPos(next > std::max(m_lower, m_upper) ? m_lower : next);
    return old;
}

COLORREF CProgressCtrl::SetBarColor(COLORREF colour)
{
    const COLORREF old = m_barColour;
    m_barColour = colour;
    return old;
}

COLORREF CProgressCtrl::SetBkColor(COLORREF colour)
{
    const COLORREF old = m_bkColour;
    m_bkColour = colour;
    return old;
}
