#pragma once

#include "gdtengine/model/Plane.h"

#include <vector>

namespace GDTAnalysis
{
class CCompPt;

// Gives each comparison point its side on a round nominal of the radius about the nominal axis: the
// measured point, carried from the actual axis' frame into the nominal one when the actual axis is
// known, goes radially onto the nominal; its normal points away from the material.
void SetRadialNominalSides(std::vector<CCompPt>& points, const CLine& nominalAxis, double radius,
                           const CLine* actualAxis, bool internal);
} // namespace GDTAnalysis
