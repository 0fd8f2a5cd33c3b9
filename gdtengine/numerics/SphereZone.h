#pragma once

#include "gdtengine/numerics/Statistics.h"

namespace GDTAnalysis
{

// The centre of the narrowest spherical shell that holds every point, reached from the shell about
// `centre`: the spread of the distances linearised in the centre's three moves is a linear program
// whose five contacts (points on the outer or the inner sphere) set the next centre; the programs
// are chained until the contacts repeat, and the contacts' equations then end it exactly. False,
// with the centre untouched, for fewer than four points or when the programs have no bounded step.
bool NarrowestSphere(const Points& points, CPoint& centre);

} // namespace GDTAnalysis
