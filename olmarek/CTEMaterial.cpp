#include "olmarek/CTEMaterial.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CTEMaterial, CObject, 0)

void CTEMaterial::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << m_dCoefficient;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_dCoefficient;
    }
}

double CTEMaterial::CalculateScaleFactor(double initialTemperature, double finalTemperature, double coefficient,
                                         bool fahrenheit)
{
    const double change = finalTemperature - initialTemperature;
    return 1.0 + coefficient * (fahrenheit ? change : change * 1.8);
}
