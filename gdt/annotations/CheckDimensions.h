#pragma once
// The dimension annotation that shows a size, distance or angle check.
#include <memory>

class AnnotateTTFLengthDim;
class FeatureCheckBase;

// The kind of the check's dimension with its value and tolerance, the texts with the decimal places;
// null for another check or a check without a tolerance.
std::unique_ptr<AnnotateTTFLengthDim> NewCheckDimension(const FeatureCheckBase& check, int decimalPlaces);
