#include "platform/ui/ToolTips.h"

#include "platform/ui/CToolTipCtrl.h"
#include "platform/ui/CWnd.h"

namespace platform {

CString AskToolTip(CWnd& control)
{
    if (CToolTipCtrl::HasToolFor(control))
        return CToolTipCtrl::TipFor(control);
    CWnd* parent = control.GetParent();
    if (!control.m_hWnd || !parent || !parent->m_hWnd || !parent->AreToolTipsEnabled())
        return CString();
    TOOLTIPTEXT tip;
    tip.hdr.hwndFrom = parent->m_hWnd;
    tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(control.m_hWnd);
    tip.hdr.code = TTN_NEEDTEXT;
    tip.uFlags = TTF_IDISHWND;
    parent->SendMessage(WM_NOTIFY, WPARAM(tip.hdr.idFrom), LPARAM(&tip));
    if (tip.lpszText)
        return CString(tip.lpszText);
    tip.szText[sizeof(tip.szText) - 1] = '\0';
    return CString(tip.szText);
}

} // namespace platform
