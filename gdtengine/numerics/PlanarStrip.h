#pragma once
// The narrowest strip that holds points in a plane.

#include "gdtengine/numerics/PlanarCircles.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

// The direction of the narrowest strip that holds every point: one of its sides runs along an edge
// of the points' convex hull. Nothing when the points lie on one line or are fewer than three.
std::optional<PlanarPoint> NarrowestStripDirection(const std::vector<PlanarPoint>& points);

} // namespace GDTAnalysis
