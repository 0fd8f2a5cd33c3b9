/*
 * Stores a sphere profile as the base class's part followed by one version byte.
 */
#include "tessagar/GFSphereProfile.h"

IMPLEMENT_SERIAL(GFSphereProfile, GFitProfile, 0)

void GFSphereProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
