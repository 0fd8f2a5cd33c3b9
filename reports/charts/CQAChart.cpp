#include "reports/charts/CQAChart.h"

void CQAChart::Render(CDC& dc) const
{
    CRect client;
    GetClientRect(&client);
    m_control.Draw(dc, client);
}

void CQAChart::OnLButtonDown(UINT flags, CPoint point)
{
    const int subgroup = m_control.HitTest(point);
    if (subgroup >= 0 && m_onEvent)
        m_onEvent(0, subgroup);
    CWnd::OnLButtonDown(flags, point);
}
