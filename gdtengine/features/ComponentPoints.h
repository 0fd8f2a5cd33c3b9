#pragma once
// The comparison points that a compound feature gathers from its components.

#include "gdtengine/model/MeasuredPoints.h"

#include <initializer_list>
#include <vector>

namespace GDTAnalysis
{

class IGDTObject;

// Appends the comparison points of each component that keeps measured points, in order.
void AppendComponentPoints(std::initializer_list<IGDTObject*> components, std::vector<CCompPt>& out);
// Each component that keeps measured points turns its probe points into comparison points.
void RebuildComponentPoints(std::initializer_list<IGDTObject*> components);
// The measured side of the comparison points.
std::vector<CPoint> MeasuredSide(const std::vector<CCompPt>& points);
} // namespace GDTAnalysis
