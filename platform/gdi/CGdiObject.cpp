/*
 * Pens and brushes record their attributes and a created flag; DeleteObject clears that flag
 * alone, so the attributes stay readable, and returns whether it was set, so deleting twice gives
 * false the second time.
 */
#include "platform/gdi/CGdiObject.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    m_style = style;
    m_width = width;
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    bool was = m_created;
    m_created = false;
    return was;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_color = color;
    m_hollow = false;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateHollowBrush()
{
    m_hollow = true;
    m_created = true;
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    bool was = m_created;
    m_created = false;
    return was;
}
