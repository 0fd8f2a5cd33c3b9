/*
 * Holds temperature, pressure and humidity readings, each paired with a flag that says whether it
 * has been set. The setters raise the flag, and the getters, the comparison and the summary take a
 * reading into account only while its flag is up. Serialize stores the three pairs after a leading
 * byte.
 */
#include "olmarek/WeatherMan.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WeatherMan, CObject, 0)

namespace
{

void SerializeReading(CArchive& ar, double& value, bool& valid)
{
    if (ar.IsStoring()) {
        // The number is written even when the flag is 0, so every reading takes the same space and
        // loading needs no branch.
        ar << BYTE(valid ? 1 : 0) << value;
        return;
    }
    BYTE flag;
    ar >> flag >> value;
    valid = flag != 0;
}

} // namespace

bool WeatherMan::operator==(const WeatherMan& o) const
{
    // Flags must agree first; a number behind a lowered flag is ignored, so two unset temperatures
    // of 0 and 70 compare equal.
    return m_temperatureValid == o.m_temperatureValid && m_pressureValid == o.m_pressureValid &&
           m_humidityValid == o.m_humidityValid && (!m_temperatureValid || m_temperature == o.m_temperature) &&
           (!m_pressureValid || m_pressure == o.m_pressure) && (!m_humidityValid || m_humidity == o.m_humidity);
}

void WeatherMan::SetTemperature(double fahrenheit)
{
    m_temperature = fahrenheit;
    m_temperatureValid = true;
}

void WeatherMan::SetPressure(double mmHg)
{
    m_pressure = mmHg;
    m_pressureValid = true;
}

void WeatherMan::SetHumidity(double percent)
{
    m_humidity = percent;
    m_humidityValid = true;
}

bool WeatherMan::GetTemperature(double& fahrenheit) const
{
    if (m_temperatureValid)
        fahrenheit = m_temperature;
    return m_temperatureValid;
}

bool WeatherMan::GetPressure(double& mmHg) const
{
    if (m_pressureValid)
        mmHg = m_pressure;
    return m_pressureValid;
}

bool WeatherMan::GetHumidity(double& percent) const
{
    if (m_humidityValid)
        percent = m_humidity;
    return m_humidityValid;
}

void WeatherMan::InvalidateAll()
{
    // The numbers themselves stay, hidden by the flags until the next set.
    m_temperatureValid = m_pressureValid = m_humidityValid = false;
}

CString WeatherMan::GetSummary() const
{
    CString summary;
    auto add = [&summary](const char* format, double value) {
        if (!summary.IsEmpty())
            summary += ", ";
        summary.AppendFormat(format, value);
    };
    if (m_temperatureValid)
        add("Temperature = %.2f F", m_temperature);
    if (m_pressureValid)
        add("Pressure = %.2f mmHg", m_pressure);
    if (m_humidityValid)
        add("Humidity = %.2f %%", m_humidity);
    return summary;
}

void WeatherMan::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        // Takes the leading byte off the archive so that the readings line up.
        ar >> version;
    }
    SerializeReading(ar, m_temperature, m_temperatureValid);
    SerializeReading(ar, m_pressure, m_pressureValid);
    SerializeReading(ar, m_humidity, m_humidityValid);
}
