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
