#pragma once

#include <string>

namespace GDTAnalysis
{

// Limit deviations (mm) of a tolerance class such as "H7" or "js6" at a nominal size (mm), from the
// ISO 286 standard tolerance grades; false when the class or the size range is not in the table.
bool FindLimitDeviations(const std::string& code, double nominal, double& upperDeviation, double& lowerDeviation);
} // namespace GDTAnalysis
