#pragma once
// The job's current units as a units profile: every query reads the document.
#include "olmarek/BKWUnits.h"

class CTDoc;

class VXJobUnitsProfile : public BKWUnits::Profile
{
    DECLARE_SERIAL(VXJobUnitsProfile)
public:
    // Reads the document current at construction.
    VXJobUnitsProfile();

    int GetLengthUnits() const override;
    int GetUnitsB() const override { return 0; }
    int GetUnitsC() const override { return 0; }
    int GetTemperatureUnits() const override;

    // The base profile's record, then version byte 0.
    void Serialize(CArchive& ar) override;

private:
    const CTDoc* m_doc;
};
