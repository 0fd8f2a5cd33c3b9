#include "document/settings/VXJobUnitsProfile.h"

#include "document/CTDoc.h"
#include "platform/archive/CArchive.h"

using BKWUnits::Profile;
IMPLEMENT_SERIAL(VXJobUnitsProfile, Profile, 0)

VXJobUnitsProfile::VXJobUnitsProfile() : m_doc(GetCurrentDoc()) {}

int VXJobUnitsProfile::GetLengthUnits() const
{
    // The job's unit byte (0 m, 1 cm, 2 mm, 3 ft, 4 in) as the library's length code.
    static const int codes[] = {1, 2, 3, 4, 0};
    const int units = m_doc ? m_doc->m_nUnits : 4;
    return units >= 0 && units <= 4 ? codes[units] : 0;
}

int VXJobUnitsProfile::GetTemperatureUnits() const
{
    return m_doc && m_doc->m_bTemperatureCelsius == 1 ? 0 : 1;
}

void VXJobUnitsProfile::Serialize(CArchive& ar)
{
    BKWUnits::Profile::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}
