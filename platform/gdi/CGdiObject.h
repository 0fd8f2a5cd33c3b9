#pragma once
// Pens and brushes: descriptions that a device context draws with once selected into it.
#include "platform/core/CObject.h"
#include "platform/gdi/GdiTypes.h"

class CPen : public CObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL DeleteObject();
    bool IsCreated() const { return m_created; }

    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;

private:
    bool m_created = false;
};

class CBrush : public CObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    // A brush that fills nothing.
    BOOL CreateHollowBrush();
    BOOL DeleteObject();
    bool IsCreated() const { return m_created; }

    COLORREF m_color = RGB(255, 255, 255);
    bool m_hollow = false;

private:
    bool m_created = false;
};
