#pragma once

#include "gdtengine/model/Shapes.h"
#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The narrowest conical zone that holds every point, reached from `cone`: the spread of the
// points' normal distances from the cone, linearised in two shifts and two tilts of the axis and
// a turn of the half angle, is a linear program whose seven contacts (points on the outer or the
// inner cone) set the next cone; the programs are chained until the contacts repeat, and the
// contacts' equations then end it exactly. The cone returned lies midway in the zone. False, with
// the cone untouched, for fewer than seven points, a cone without a valid axis and angle, or no
// bounded step.
bool NarrowestCone(const Points& points, CCone& cone);

} // namespace GDTAnalysis
