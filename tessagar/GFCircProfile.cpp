/*
 * Archives a circle profile: the common part must come first.
 */
#include "tessagar/GFCircProfile.h"

IMPLEMENT_SERIAL(GFCircProfile, GFitProfile, 0)

void GFCircProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
