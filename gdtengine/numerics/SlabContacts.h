#pragma once

#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The normal of the narrowest slab that holds every point, reached from the slab across `normal`:
// the spread of the heights along the normal tilted by two slopes is a linear program, whose
// contacts (three points on one face and one on the other, or two on each) give the exact slab;
// its programs are chained until the contacts repeat. The normal keeps its side. False, with
// `normal` untouched, when the points span no plane.
bool NarrowestSlab(const Points& points, CVector& normal);

} // namespace GDTAnalysis
