#include "platform/ui/CSliderCtrl.h"

#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_trackbar32", "", style, rect, parent, id);
}

void CSliderCtrl::SetPos(int pos)
{
    m_pos = std::clamp(pos, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL)
{
    m_min = minimum;
    m_max = maximum;
    SetPos(m_pos);
}

void CSliderCtrl::GetRange(int& minimum, int& maximum) const
{
    minimum = m_min;
    maximum = m_max;
}

int CSliderCtrl::SetPageSize(int size)
{
    const int old = m_pageSize;
    m_pageSize = size;
    return old;
}

int CSliderCtrl::SetLineSize(int size)
{
    const int old = m_lineSize;
    m_lineSize = size;
    return old;
}

void CSliderCtrl::Scroll(UINT code, int pos)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    const UINT message = (GetStyle() & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    parent->SendMessage(message, MAKEWPARAM(WORD(code), WORD(pos)), LPARAM(m_hWnd));
}

void CSliderCtrl::MoveByOperator(int pos)
{
    if (!IsWindowEnabled())
        return;
    SetPos(pos);
    Scroll(TB_THUMBTRACK, m_pos);
    Scroll(TB_THUMBPOSITION, m_pos);
    Scroll(TB_ENDTRACK, 0);
    NMHDR released;
    released.code = NM_RELEASEDCAPTURE;
    NotifyParent(released);
}

void CSliderCtrl::TakeOver(CWnd& placeholder)
{
    CWnd::TakeOver(placeholder);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(&placeholder)) {
        m_min = slider->m_min;
        m_max = slider->m_max;
        m_pos = slider->m_pos;
    }
}
