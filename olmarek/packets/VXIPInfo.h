#pragma once
// The job settings an interface program works with: the thermal-expansion materials, the length
// unit (1 metres, 2 centimetres, 3 millimetres, 4 feet, 5 inches), the display precision and the
// temperature unit (1 Celsius, 2 Fahrenheit, 0 unset).
#include "olmarek/CTEMaterialList.h"
#include "olmarek/packets/VXPacket.h"

class VXIPInfo : public VXPacket
{
    DECLARE_SERIAL(VXIPInfo)
public:
    enum TemperatureCode : LONG { unsetTemperature = 0, celsius = 1, fahrenheit = 2 };

    VXIPInfo() = default;

    // Version byte 0, the materials, length unit code, precision, temperature code.
    void Serialize(CArchive& ar) override;

    CTEMaterialList m_materials;
    LONG m_lengthUnitCode = 0;
    LONG m_precision = 0;
    LONG m_temperatureCode = unsetTemperature;
};
