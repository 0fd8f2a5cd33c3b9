/*
 * Archives a cone profile: the common part must come first.
 */
#include "tessagar/GFConeProfile.h"

IMPLEMENT_SERIAL(GFConeProfile, GFitProfile, 0)

void GFConeProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
