#pragma once
// Units profiles and the conversions between them. A profile answers the unit of each kind of
// quantity by code: lengths 0 inch, 1 metre, 2 centimetre, 3 millimetre, 4 foot; angles 0 degree,
// 1 radian; temperatures 0 Celsius, 1 Fahrenheit.
#include "platform/core/CObject.h"

namespace BKWUnits
{

class Profile : public CObject
{
    DECLARE_SERIAL(Profile)
public:
    virtual int GetLengthUnits() const { return 0; }
    // The angle unit.
    virtual int GetUnitsB() const { return 0; }
    virtual int GetUnitsC() const { return 0; }
    virtual int GetTemperatureUnits() const { return 0; }

    // Version byte 0.
    void Serialize(CArchive& ar) override;
};

namespace Length
{
// Unknown codes count as inches.
double Convert(double value, const Profile& from, const Profile& to);
} // namespace Length

namespace Angle
{
double Convert(double value, const Profile& from, const Profile& to);
}

} // namespace BKWUnits
