#include "document/display/Material.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Material, CObject, 0)

void Material::Copy(const Material& other)
{
    m_diffuseColor = other.m_diffuseColor;
    m_diffuseAlpha = other.m_diffuseAlpha;
    m_specularColor = other.m_specularColor;
    m_specularAlpha = other.m_specularAlpha;
    m_shininess = other.m_shininess;
    m_emissionColor = other.m_emissionColor;
    m_emissionAlpha = other.m_emissionAlpha;
    m_strName = other.m_strName;
}

namespace
{

void ToGL(COLORREF color, BYTE alpha, float out[4])
{
    out[0] = float(GetRValue(color) / 255.0);
    out[1] = float(GetGValue(color) / 255.0);
    out[2] = float(GetBValue(color) / 255.0);
    out[3] = float(alpha / 255.0);
}

} // namespace

GLMaterialArrays Material::ToGLArrays() const
{
    GLMaterialArrays arrays{};
    ToGL(m_diffuseColor, m_diffuseAlpha, arrays.ambientAndDiffuse);
    ToGL(m_specularColor, m_specularAlpha, arrays.specular);
    arrays.shininess = float(m_shininess);
    ToGL(m_emissionColor, m_emissionAlpha, arrays.emission);
    return arrays;
}

bool Material::operator==(const Material& other) const
{
    return m_diffuseColor == other.m_diffuseColor && m_diffuseAlpha == other.m_diffuseAlpha &&
           m_specularColor == other.m_specularColor && m_specularAlpha == other.m_specularAlpha &&
           m_shininess == other.m_shininess && m_emissionColor == other.m_emissionColor &&
           m_emissionAlpha == other.m_emissionAlpha && m_strName == other.m_strName;
}

void Material::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << m_diffuseColor << m_diffuseAlpha << m_specularColor << m_specularAlpha
           << m_shininess << m_emissionColor << m_emissionAlpha;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_diffuseColor >> m_diffuseAlpha >> m_specularColor >> m_specularAlpha >>
            m_shininess >> m_emissionColor >> m_emissionAlpha;
    }
}
