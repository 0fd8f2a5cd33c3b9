#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The ellipse of least squared orthogonal distances to points in the plane z = 0, centred on their
// centroid and of unit size, by Levenberg-Marquardt from the start ellipse in that plane. The search
// ends when its step or the residuals' gradient vanishes to working precision; false, with the
// ellipse unchanged, when it does not get there or leaves the valid ellipses.
bool RefineEllipse(const Points& local, CEllipse& ellipse);

} // namespace GDTAnalysis
