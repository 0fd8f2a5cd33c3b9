#include "olmarek/BKWUnits.h"

#include "platform/archive/CArchive.h"

#include <numbers>

namespace BKWUnits
{
IMPLEMENT_SERIAL_AS(Profile, CObject, 0, "BKWUnits::Profile")

namespace
{
double MetresPerUnit(int code)
{
    static const double metres[] = {0.0254, 1.0, 0.01, 0.001, 0.3048};
    return code >= 0 && code <= 4 ? metres[code] : metres[0];
}

double RadiansPerUnit(int code)
{
    return code == 1 ? 1.0 : std::numbers::pi / 180.0;
}
} // namespace

void Profile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

double Length::Convert(double value, const Profile& from, const Profile& to)
{
    const int source = from.GetLengthUnits();
    const int target = to.GetLengthUnits();
    return source == target ? value : value * MetresPerUnit(source) / MetresPerUnit(target);
}

double Angle::Convert(double value, const Profile& from, const Profile& to)
{
    return value * RadiansPerUnit(from.GetUnitsB()) / RadiansPerUnit(to.GetUnitsB());
}

} // namespace BKWUnits
