#include "document/display/GLBackground.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(GLBackground, CObject, 0)

void GLBackground::SetDefaults()
{
    m_bSolid = 0;
    m_bVertical = 1;
    m_startColor = RGB(100, 100, 180);
    m_endColor = RGB(210, 210, 255);
    m_solidColor = RGB(0, 0, 0);
    m_highlightColor = RGB(255, 255, 255);
}

void GLBackground::Copy(const GLBackground& other)
{
    m_bSolid = other.m_bSolid;
    m_bVertical = other.m_bVertical;
    m_startColor = other.m_startColor;
    m_endColor = other.m_endColor;
    m_solidColor = other.m_solidColor;
    m_highlightColor = other.m_highlightColor;
}

COLORREF InvertColor(COLORREF color)
{
    return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

COLORREF GLBackground::UpdateContrastColor()
{
    m_highlightColor = InvertColor(GetMainColor());
    return m_highlightColor;
}

bool GLBackground::UsesColor(COLORREF color) const
{
    return m_bSolid ? color == m_solidColor : color == m_startColor || color == m_endColor;
}

bool GLBackground::IsDark() const
{
    auto mean = [](COLORREF c) { return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3.0; };
    const double level = m_bSolid ? mean(m_solidColor) : (mean(m_startColor) + mean(m_endColor)) / 2.0;
    return level < 127.0;
}

void GLBackground::SetSolidWhite()
{
    m_bSolid = 1;
    m_solidColor = RGB(255, 255, 255);
    UpdateContrastColor();
}

bool GLBackground::operator==(const GLBackground& other) const
{
    return m_bSolid == other.m_bSolid && m_bVertical == other.m_bVertical && m_startColor == other.m_startColor &&
           m_endColor == other.m_endColor && m_solidColor == other.m_solidColor &&
           m_highlightColor == other.m_highlightColor;
}

void GLBackground::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_bSolid) << LONG(m_bVertical) << m_solidColor << m_startColor << m_endColor
           << m_highlightColor;
    } else {
        BYTE version;
        ar >> version >> m_bSolid >> m_bVertical >> m_solidColor >> m_startColor >> m_endColor >> m_highlightColor;
    }
}
