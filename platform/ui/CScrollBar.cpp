#include "platform/ui/CScrollBar.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ScrollBar", nullptr, style, rect, parent, id);
}

void CScrollBar::SetScrollRange(int minPos, int maxPos)
{
    m_min = std::min(minPos, maxPos);
    m_max = std::max(minPos, maxPos);
    m_pos = std::clamp(m_pos, m_min, m_max);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    if (minPos)
        *minPos = m_min;
    if (maxPos)
        *maxPos = m_max;
}

int CScrollBar::SetScrollPos(int pos)
{
    return std::exchange(m_pos, std::clamp(pos, m_min, m_max));
}
