#pragma once
// The last thermal-expansion scaling choice of an instrument or of the job: the material and the
// initial and final temperatures, always in degrees Fahrenheit.
#include "olmarek/CTEMaterial.h"

class CTESettings : public CObject
{
    DECLARE_SERIAL(CTESettings)
public:
    // Makes the default material; the settings own it.
    CTESettings();
    CTESettings(const CTESettings&) = delete;
    CTESettings& operator=(const CTESettings&) = delete;
    ~CTESettings() override;

    // Version byte 0 (not tested), the initial and final temperatures, the material's record.
    void Serialize(CArchive& ar) override;

    CTEMaterial* m_material; // never null
    double m_dInitialTemperature = 68.0;
    double m_dFinalTemperature = 68.0;
};
