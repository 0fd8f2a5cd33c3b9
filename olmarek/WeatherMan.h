#pragma once
// Weather readings that go with a measurement: temperature (degrees Fahrenheit), pressure (mmHg) and
// relative humidity (percent), each with its own valid flag.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class WeatherMan : public CObject
{
    DECLARE_SERIAL(WeatherMan)
public:
    WeatherMan() = default;
    WeatherMan(const WeatherMan&) = default;
    WeatherMan& operator=(const WeatherMan&) = default;
    bool operator==(const WeatherMan& o) const;

    void SetTemperature(double fahrenheit);
    void SetPressure(double mmHg);
    void SetHumidity(double percent);
    // False (value untouched) when the reading is not held.
    bool GetTemperature(double& fahrenheit) const;
    bool GetPressure(double& mmHg) const;
    bool GetHumidity(double& percent) const;
    bool AnyValid() const { return m_temperatureValid || m_pressureValid || m_humidityValid; }
    void InvalidateAll();
    // "Temperature = 68.00 F, Pressure = 760.00 mmHg, Humidity = 50.00 %" for the readings held; empty when
    // none is.
    CString GetSummary() const;

    // The record: version BYTE 0, then per reading a valid BYTE and the value (double).
    void Serialize(CArchive& ar) override;

private:
    double m_temperature = 0.0;
    double m_pressure = 0.0;
    double m_humidity = 0.0;
    bool m_temperatureValid = false;
    bool m_pressureValid = false;
    bool m_humidityValid = false;
};
