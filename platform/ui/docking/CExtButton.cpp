#include "platform/ui/docking/CExtButton.h"

#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CExtButton, CButton)

void CExtButton::SetIconResource(UINT iconResourceId)
{
    m_icon = iconResourceId;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
}
