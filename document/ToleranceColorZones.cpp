#include "document/ToleranceColorZones.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ToleranceColorZones, CObject, 0)

void ToleranceColorZones::SetDefaults()
{
    SetFromZone1(0.02);
    m_color[0] = RGB(255, 255, 179);
    m_color[1] = RGB(179, 217, 255);
    m_color[2] = RGB(255, 176, 176);
}

void ToleranceColorZones::SetFromZone1(double v)
{
    m_dThreshold[0] = v;
    m_dThreshold[1] = 2 * v;
    m_dThreshold[2] = 3 * v;
}

void ToleranceColorZones::Copy(const ToleranceColorZones& other)
{
    for (int i = 0; i < 3; ++i) {
        m_dThreshold[i] = other.m_dThreshold[i];
        m_color[i] = other.m_color[i];
    }
    m_nDecimals = other.m_nDecimals;
}

bool ToleranceColorZones::operator==(const ToleranceColorZones& other) const
{
    for (int i = 0; i < 3; ++i)
        if (m_dThreshold[i] != other.m_dThreshold[i] || m_color[i] != other.m_color[i])
            return false;
    return m_nDecimals == other.m_nDecimals;
}

void ToleranceColorZones::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        for (double threshold : m_dThreshold)
            ar << threshold;
        for (COLORREF color : m_color)
            ar << color;
        ar << LONG(m_nDecimals);
        return;
    }
    BYTE version;
    ar >> version;
    for (double& threshold : m_dThreshold)
        ar >> threshold;
    for (COLORREF& color : m_color)
        ar >> color;
    ar >> m_nDecimals;
}
