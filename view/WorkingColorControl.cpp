#include "view/WorkingColorControl.h"

#include "document/CTDoc.h"
#include "document/display/WorkingColorWrapper.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/WinMessages.h"

IMPLEMENT_DYNAMIC(WorkingColorControl, CExtLabel)

COLORREF WorkingColorControl::ShownColor()
{
    const CTDoc* document = GetCurrentDoc();
    return document ? document->m_pWorkingColor->GetWorkingColor().GetColorRef() : RGB(0, 0, 255);
}

BOOL WorkingColorControl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_CTLCOLORSTATIC && result) {
        auto* dc = reinterpret_cast<CDC*>(wParam);
        dc->SetTextColor(RGB(255, 0, 0));
        dc->SetBkColor(RGB(0, 255, 0));
        dc->SetBkMode(TRANSPARENT);
        const COLORREF color = ShownColor();
        if (!m_brush.IsCreated() || m_brush.m_color != color) {
            m_brush.DeleteObject();
            m_brush.CreateSolidBrush(color);
        }
        *result = LRESULT(&m_brush);
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == STN_CLICKED) {
        if (CTDoc* document = GetCurrentDoc(); document && document->m_pWorkingColor->EditDialog())
            Invalidate();
        return TRUE;
    }
    return CExtLabel::OnChildNotify(message, wParam, lParam, result);
}
