/*
 * Serializes the base profile's record followed by a version byte, which is read back but not
 * used.
 */
#include "gdt/OstregaUnitsProfile.h"

#include "platform/archive/CArchive.h"

using BKWUnits::Profile;
IMPLEMENT_SERIAL(OstregaUnitsProfile, Profile, 0)

void OstregaUnitsProfile::Serialize(CArchive& ar)
{
    Profile::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}
