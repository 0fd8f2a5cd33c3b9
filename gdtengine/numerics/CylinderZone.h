#pragma once

#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The axis of the narrowest radial zone that holds every point, reached from the axis through
// `axisPoint` along `axis`: the spread of the distances from the axis, linearised in two shifts and
// two tilts, is a linear program whose six contacts (points on the outer or the inner cylinder)
// set the next axis; the programs are chained until the contacts repeat. False, with both left
// untouched, when the points do not hold the axis (fewer than five, or an invalid axis) or the
// programs have no bounded step.
bool NarrowestCylinder(const Points& points, CPoint& axisPoint, CVector& axis);

} // namespace GDTAnalysis
