#pragma once
// The GD&T of the plate in its job template: datums A, B and C on the datum planes, the flatness of A, and
// the diameter of each bore with its position at maximum material condition in A|B|C. Every datum and
// check takes its points from the feature's measured group, which the template holds empty and the plan
// fills.
#include <string>

class CTDoc;

namespace inspection
{

constexpr double kFlatnessTolerance = 0.05;
constexpr double kPositionTolerance = 0.1;
constexpr double kDiameterTolerance = 0.06; // above the nominal diameter
constexpr double kPlateThickness = 25.0;

// The group the plan measures a nominal group's points into.
std::string MeasuredGroup(const std::string& nominalGroup);
// Adds the measured groups, the datums and the checks.
void AddGdt(CTDoc& doc);

} // namespace inspection
