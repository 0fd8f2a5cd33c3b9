#include "platform/ui/docking/CExtScrollContainerWnd.h"

IMPLEMENT_DYNAMIC(CExtScrollContainerWnd, CWnd)

BOOL CExtScrollContainerWnd::Create(CWnd* parent, UINT id, DWORD style)
{
    return CWnd::Create(nullptr, nullptr, style | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

CWnd* CExtScrollContainerWnd::GetScrolledWindow() const { return GetWindow(GW_CHILD); }
