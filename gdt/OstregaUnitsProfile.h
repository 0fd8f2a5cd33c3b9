#pragma once
// The GD&T engine's units: millimetres, radians, Celsius.
#include "olmarek/BKWUnits.h"

class OstregaUnitsProfile : public BKWUnits::Profile
{
    DECLARE_SERIAL(OstregaUnitsProfile)
public:
    OstregaUnitsProfile() = default;
    explicit OstregaUnitsProfile(int) {}

    int GetLengthUnits() const override { return 3; }
    int GetUnitsB() const override { return 1; }
    int GetUnitsC() const override { return 0; }
    int GetTemperatureUnits() const override { return 0; }

    // The base profile's record, then version byte 0.
    void Serialize(CArchive& ar) override;
};
