/*
 * Archives a cylinder profile: the common part must come first.
 */
#include "tessagar/GFCylProfile.h"

IMPLEMENT_SERIAL(GFCylProfile, GFitProfile, 0)

void GFCylProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
