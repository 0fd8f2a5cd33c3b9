/*
 * Archives an ellipse profile: the common part must come first.
 */
#include "tessagar/GFEllipseProfile.h"

IMPLEMENT_SERIAL(GFEllipseProfile, GFitProfile, 0)

void GFEllipseProfile::Serialize(CArchive& ar)
{
    GFitProfile::Serialize(ar);
    SerializeKindVersion(ar);
}
