#include "instruments/CTESettings.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CTESettings, CObject, 0)

CTESettings::CTESettings() : m_material(new CTEMaterial) {}

CTESettings::~CTESettings()
{
    delete m_material;
}

void CTESettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_dInitialTemperature << m_dFinalTemperature;
    } else {
        BYTE version;
        ar >> version >> m_dInitialTemperature >> m_dFinalTemperature;
    }
    m_material->Serialize(ar);
}
