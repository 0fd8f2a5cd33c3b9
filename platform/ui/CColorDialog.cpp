#include "platform/ui/CColorDialog.h"

#include "platform/ui/UiHost.h"

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : CDialog(0, parent)
{
    m_cc.rgbResult = initial;
    m_cc.Flags = flags | CC_RGBINIT;
    m_cc.lpCustColors = GetSavedCustomColors();
}

COLORREF* CColorDialog::GetSavedCustomColors()
{
    static COLORREF colours[16] = {};
    return colours;
}

INT_PTR CColorDialog::DoModal()
{
    platform::ColorRequest request;
    request.color = m_cc.rgbResult;
    request.fullOpen = (m_cc.Flags & CC_FULLOPEN) != 0;
    request.owner = m_pParentWnd;
    if (!platform::UiHost::Get().ChooseColor(request))
        return IDCANCEL;
    m_cc.rgbResult = request.color;
    return IDOK;
}
