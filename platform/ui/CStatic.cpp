#include "platform/ui/CStatic.h"

#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Static", text, style, rect, parent, id);
}

void* CStatic::SetIcon(void* icon)
{
    void* old = m_icon;
    m_icon = icon;
    Invalidate();
    return old;
}

void* CStatic::SetBitmap(void* bitmap)
{
    void* old = m_bitmap;
    m_bitmap = bitmap;
    Invalidate();
    return old;
}
