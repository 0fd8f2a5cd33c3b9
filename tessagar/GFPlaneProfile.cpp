/*
 * Stores a plane profile as the base class's part followed by one version byte.
 */
#include "tessagar/GFPlaneProfile.h"

IMPLEMENT_SERIAL(GFPlaneProfile, GFitProfile, 0)

void GFPlaneProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
