/*
 * Archives a paraboloid profile: the common part must come first.
 */
#include "tessagar/GFParaboloidProfile.h"

IMPLEMENT_SERIAL(GFParaboloidProfile, GFitProfile, 0)

void GFParaboloidProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
