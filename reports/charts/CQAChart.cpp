/*
 * Keeps an off-screen picture of the chart at the window's size and turns clicks into events.
 * Create and OnSize both go through Redraw, which has Render draw the control into a new picture.
 */
#include "reports/charts/CQAChart.h"

#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CQAChart, CWnd)
// Made by its class name.
static const platform::ClassRegistration registrationCQAChart(RUNTIME_CLASS(CQAChart));

// Defined here, like the destructor, because the header only declares CImageDC and the picture's
// unique_ptr needs the full type.
CQAChart::CQAChart() = default;

BOOL CQAChart::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!parent || !parent->GetSafeHwnd())
        return FALSE;
    if (!CWnd::Create(nullptr, windowName, style | WS_CHILD, rect, parent, id))
        return FALSE;
    Redraw();
    return TRUE;
}

CQAChart::~CQAChart() = default;

void CQAChart::Render(CDC& dc) const
{
    CRect client;
    GetClientRect(&client);
    m_control.Draw(dc, client);
}

void CQAChart::Redraw()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // An empty client area has no picture, so GetPicture returns null until a later Redraw finds
    // room.
    if (client.Width() < 1 || client.Height() < 1) {
        m_picture.reset();
        return;
    }
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    Render(*picture);
    m_picture = std::move(picture);
    Invalidate(FALSE);
}

void CQAChart::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    Redraw();
}

void CQAChart::OnLButtonDown(UINT flags, CPoint point)
{
    const int subgroup = m_control.HitTest(point);
    // A negative index raises no event, but the base class still gets the click.
    if (subgroup >= 0 && m_onEvent)
        m_onEvent(0, subgroup);
    CWnd::OnLButtonDown(flags, point);
}
