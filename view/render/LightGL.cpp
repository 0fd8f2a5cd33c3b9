#include "document/display/Light.h"

namespace
{

void ToGL(COLORREF color, BYTE alpha, float out[4])
{
    out[0] = GetRValue(color) / 255.0f;
    out[1] = GetGValue(color) / 255.0f;
    out[2] = GetBValue(color) / 255.0f;
    out[3] = alpha / 255.0f;
}

} // namespace

void Light::GetGLColors(float ambient[4], float diffuse[4], float specular[4]) const
{
    ToGL(m_ambientColor, m_ambientAlpha, ambient);
    ToGL(m_diffuseColor, m_diffuseAlpha, diffuse);
    ToGL(m_specularColor, m_specularAlpha, specular);
}
