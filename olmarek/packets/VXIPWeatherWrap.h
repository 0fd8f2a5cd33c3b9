#pragma once
// Weather readings exchanged with the interface program: asked for (set flag 0, answered with the
// instrument's readings) or given (set flag 1); the automatic flag says the readings come from the
// instrument or an outside sensor rather than from the operator.
#include "olmarek/WeatherMan.h"
#include "olmarek/packets/VXPacket.h"

class VXIPWeatherWrap : public VXPacket
{
    DECLARE_SERIAL(VXIPWeatherWrap)
public:
    VXIPWeatherWrap() = default;

    void Serialize(CArchive& ar) override;

    WeatherMan m_weather;
    LONG m_set = 0;
    LONG m_automatic = 0;
};
