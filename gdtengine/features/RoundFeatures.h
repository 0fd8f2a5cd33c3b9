#pragma once

#include "gdtengine/model/Plane.h"

#include <functional>
#include <vector>

namespace GDTAnalysis
{
class CCompPt;
class CProbePoint;

// Gives each comparison point its side on a round nominal of the radius about the nominal axis: the
// measured point, carried from the actual axis' frame into the nominal one when the actual axis is
// known, goes radially onto the nominal; its normal points away from the material.
void SetRadialNominalSides(std::vector<CCompPt>& points, const CLine& nominalAxis, double radius,
                           const CLine* actualAxis, bool internal);

// Moves each probe's centre by its probe radius toward the axis (away from it on an internal
// feature), then through `project`; fills the points and their radial directions. Probes on the
// axis give nothing.
void CompensateAboutAxis(const std::vector<CProbePoint>& probes, const CLine& axis, bool internal,
                         const std::function<CPoint(const CPoint&)>& project, std::vector<CPoint>& compensated,
                         std::vector<CUnitVector>& directions);
} // namespace GDTAnalysis
