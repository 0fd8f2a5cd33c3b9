#include "platform/ui/CFontDialog.h"

#include "platform/ui/UiHost.h"

CFontDialog::CFontDialog(LPLOGFONT initial, DWORD flags, void*, CWnd* parent) : CDialog(0, parent)
{
    if (initial) {
        m_lf = *initial;
        flags |= CF_INITTOLOGFONTSTRUCT;
    }
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
}

INT_PTR CFontDialog::DoModal()
{
    platform::FontRequest request;
    request.font = *m_cf.lpLogFont;
    request.color = m_cf.rgbColors;
    request.flags = m_cf.Flags;
    request.owner = m_pParentWnd;
    if (!platform::UiHost::Get().ChooseFont(request))
        return IDCANCEL;
    *m_cf.lpLogFont = request.font;
    m_cf.iPointSize = request.pointSize;
    if (m_cf.Flags & CF_EFFECTS)
        m_cf.rgbColors = request.color;
    return IDOK;
}
