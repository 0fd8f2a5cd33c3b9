#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The ellipse-specific algebraic fit (Halir and Flusser's form of Fitzgibbon's method) of points in
// the plane z = 0, centred on their centroid and of unit size. False when the points do not
// determine a conic (fewer than five in general position, or collinear) or when no real ellipse
// comes out of it.
bool AlgebraicEllipse(const Points& local, CEllipse& ellipse);

} // namespace GDTAnalysis
