#pragma once

#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The normal of the narrowest slab that holds every point, found about the slab across `start`:
// that slab's width is set by three points on one face and one on the other, or by two on each, so
// the points near the faces are tried in those configurations, in a band widened until the
// narrowest slab among those holding every point is one that no tilt narrows. Returns `start` (as
// a unit vector) when nothing narrower is found or the configurations grow too many. The normal
// keeps the side of `start`.
CVector NarrowestSlabNormal(const Points& points, const CVector& start);

} // namespace GDTAnalysis
