#pragma once
// Measurements of one named point from an interface program: one observation per element of the list.
// Lengths are in inches. With a target-name increment, each further observation goes to the name
// advanced by it.
#include "olmarek/BKWObArray.h"
#include "olmarek/WeatherMan.h"
#include "olmarek/packets/VXIPMeasData.h"
#include "platform/core/Arrays.h"

class VXIPMeasurement : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasurement)
public:
    VXIPMeasurement() = default;
    VXIPMeasurement(const VXIPMeasurement& other);
    VXIPMeasurement& operator=(const VXIPMeasurement& other);

    void Serialize(CArchive& ar) override;

    WeatherMan m_weather;
    double m_planarOffset = 0.0;
    double m_radialOffset = 0.0;
    CStringArray m_info;
    CString m_collection;
    CString m_group;
    CString m_target;
    LONG m_targetIncrement = 0;
    BKWObArray<VXIPMeasData> m_data;

private:
    void CopyData(const VXIPMeasurement& other);
};
