#pragma once
// Pieces shared by the relationship fits: a rigid motion from the solver's parameters, the text of
// the degrees of freedom and the objective line over raw fit residuals.
#include "olmarek/Transform.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <cstddef>
#include <vector>

class OptimizationParameters;
class Relationship;
class SystemSolver;

namespace relfit
{
// The motion whose free components (X, Y, Z, Rx, Ry, Rz) are the next parameters, which are read
// on; the other components keep the start motion's values.
Transform MotionFromParameters(const Transform& start, const BYTE (&free)[6], const double*& parameters);
// The free start components (X, Y, Z, Rx, Ry, Rz) become the solver's parameters from next on, with
// the length step for translations and the angle step for rotations.
void AppendParameters(SystemSolver& solver, std::size_t& next, const double (&start)[6], const BYTE (&free)[6],
                      const OptimizationParameters& steps);
// "Degrees of Freedom: X Y Z, Rx Ry Rz" with "-" for the locked components.
CString DegreesOfFreedomLine(const BYTE (&free)[6]);
// The relationship's raw fit residual components, appended.
void AppendResiduals(const Relationship& relationship, std::vector<double>& components);
// "Equations: %d, Max Obj: %.*f, RMS Obj: %.*f" over the components.
CString ObjectiveLine(const std::vector<double>& components, int decimals);
} // namespace relfit
