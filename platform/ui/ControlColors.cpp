#include "platform/ui/ControlColors.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/CWnd.h"

namespace platform {

ControlColors AskStaticColors(CWnd& control)
{
    ControlColors colors;
    CWnd* parent = control.GetParent();
    if (!control.m_hWnd || !parent || !parent->m_hWnd)
        return colors;
    // The parent draws nothing here: the DC only carries the text colour it sets.
    CImageDC dc(1, 1);
    dc.SetTextColor(CLR_INVALID);
    const auto* brush = reinterpret_cast<const CBrush*>(
        parent->SendMessage(WM_CTLCOLORSTATIC, WPARAM(static_cast<CDC*>(&dc)), LPARAM(control.m_hWnd)));
    if (dc.GetTextColor() != CLR_INVALID)
        colors.text = dc.GetTextColor();
    if (brush && brush->IsCreated() && !brush->m_hollow)
        colors.background = brush->m_color;
    return colors;
}

} // namespace platform
