#include "document/display/Light.h"

#include "platform/archive/CArchive.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(Light, CObject, 0)

void Light::SetDefaults()
{
    constexpr double degree = std::numbers::pi / 180.0;
    m_bOn = 0;
    m_ambientColor = RGB(10, 10, 10);
    m_ambientAlpha = 255;
    m_diffuseColor = RGB(200, 200, 200);
    m_diffuseAlpha = 255;
    m_specularColor = RGB(100, 150, 150);
    m_specularAlpha = 255;
    m_position = Vector(std::cos(35 * degree) * std::sin(25 * degree), std::sin(35 * degree),
                        std::cos(35 * degree) * std::cos(25 * degree));
    m_spotDirection = Vector(-m_position.x, -m_position.y, -m_position.z);
    m_dSpotExponent = 0.0;
    m_dSpotCutoff = 180.0;
    m_dConstantAttenuation = 1.0;
    m_dLinearAttenuation = 0.0;
    m_dQuadraticAttenuation = 0.0;
}

Light& Light::operator=(const Light& other)
{
    m_bOn = other.m_bOn;
    m_ambientColor = other.m_ambientColor;
    m_ambientAlpha = other.m_ambientAlpha;
    m_diffuseColor = other.m_diffuseColor;
    m_diffuseAlpha = other.m_diffuseAlpha;
    m_specularColor = other.m_specularColor;
    m_specularAlpha = other.m_specularAlpha;
    m_position = other.m_position;
    m_spotDirection = other.m_spotDirection;
    m_dSpotExponent = other.m_dSpotExponent;
    m_dSpotCutoff = other.m_dSpotCutoff;
    m_dConstantAttenuation = other.m_dConstantAttenuation;
    m_dLinearAttenuation = other.m_dLinearAttenuation;
    m_dQuadraticAttenuation = other.m_dQuadraticAttenuation;
    return *this;
}

bool Light::operator==(const Light& other) const
{
    return m_bOn == other.m_bOn && m_ambientColor == other.m_ambientColor && m_ambientAlpha == other.m_ambientAlpha &&
           m_diffuseColor == other.m_diffuseColor && m_diffuseAlpha == other.m_diffuseAlpha &&
           m_specularColor == other.m_specularColor && m_specularAlpha == other.m_specularAlpha &&
           m_position == other.m_position && m_spotDirection == other.m_spotDirection &&
           m_dSpotExponent == other.m_dSpotExponent && m_dSpotCutoff == other.m_dSpotCutoff &&
           m_dConstantAttenuation == other.m_dConstantAttenuation &&
           m_dLinearAttenuation == other.m_dLinearAttenuation &&
           m_dQuadraticAttenuation == other.m_dQuadraticAttenuation;
}

void Light::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_bOn << m_ambientColor << m_ambientAlpha << m_diffuseColor << m_diffuseAlpha
           << m_specularColor << m_specularAlpha << m_dSpotExponent << m_dSpotCutoff << m_dConstantAttenuation
           << m_dLinearAttenuation << m_dQuadraticAttenuation;
    } else {
        BYTE version;
        ar >> version >> m_bOn >> m_ambientColor >> m_ambientAlpha >> m_diffuseColor >> m_diffuseAlpha >>
            m_specularColor >> m_specularAlpha >> m_dSpotExponent >> m_dSpotCutoff >> m_dConstantAttenuation >>
            m_dLinearAttenuation >> m_dQuadraticAttenuation;
    }
    m_position.Serialize(ar);
    m_spotDirection.Serialize(ar);
}
