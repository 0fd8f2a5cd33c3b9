#pragma once
// The comparison points that a compound feature gathers from its components, and the solve that
// fits the feature to them.

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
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

// Fits a compound feature to its components' points, rebuilding them first when none are gathered.
template <class Compound> bool SolveFromComponents(Compound& feature)
{
    GetErrorList()->clear();
    feature.SetSolved(false);
    if (feature.GatheredPoints().empty())
        feature.RefitFromComponents();
    if (feature.GatheredPoints().empty())
        return Refuse(ErrorCodes::InvalidNumberOfPoints, feature);
    if (!feature.FitToComponents()) {
        feature.SetSolved(false);
        return Refuse(ErrorCodes::InvalidPointDistribution, feature);
    }
    return true;
}
} // namespace GDTAnalysis
