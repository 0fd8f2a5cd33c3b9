/*
 * Archives a line profile: the common part must come first.
 */
#include "tessagar/GFLineProfile.h"

IMPLEMENT_SERIAL(GFLineProfile, GFitProfile, 0)

void GFLineProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
