#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/numerics/CylinderZone.h"
#include "gdtengine/numerics/ZoneObjectives.h"
#include "gdtengine/tolerances/FormTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr std::size_t CylindricityMinimumPoints = 5;
constexpr double ShortestCylindricityAxis = 0.0001;
} // namespace

bool CFittingGDT::EvaluateCylindricity(IGDTCylindricity* tolerance, const std::vector<CPoint>& points,
                                       const CPoint& start, const CVector& axis)
{
    if (!tolerance)
        return false;
    if (points.size() < CylindricityMinimumPoints || axis.Length() <= ShortestCylindricityAxis) {
        const int code = points.size() < CylindricityMinimumPoints ? ErrorCodes::InvalidNumberOfPointsForTolerance
                                                                   : ErrorCodes::InvalidPointDistributionForTolerance;
        GetErrorList()->emplace_back(code, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CCylindricityObjectiveFunction objective(points, start, axis, false);
    std::vector<int> kinds;
    int count = 0;
    objective.Initialise(count, kinds);
    CMinimizeFunction minimiser(count, kinds, &objective);
    minimiser.SetSingleRun(true);
    const bool solved = minimiser.Minimize();
    const std::vector<double> solution = minimiser.GetSolution();
    double value = minimiser.GetValue(solution);
    CCylinder cylinder = objective.GetCylinder(solution);
    // The search can stop short of the narrowest radial zone; the one solved exactly from its
    // contacts replaces its value and cylinder where narrower, not its outcome.
    CPoint axisPoint = start;
    CVector direction = axis;
    if (NarrowestCylinder(points, axisPoint, direction)) {
        CCylindricityObjectiveFunction exact(points, axisPoint, direction, false);
        const std::vector<double> unmoved(4, 0.0);
        if (const double width = exact.Evaluate(unmoved.data()); width < value) {
            value = width;
            cylinder = exact.GetCylinder(unmoved);
        }
    }
    if (!solved)
        GetErrorList()->emplace_back(ErrorCodes::NoSolution, tolerance->GetName());
    tolerance->SetMeasuredValue(value);
    tolerance->SetStatus(value > tolerance->GetTolerance() + PassAllowance ? 2 : 1);
    tolerance->SetResults({CCylindricityResult(tolerance->GetFeature(), cylinder, value)});
    if (solved)
        return true;
    tolerance->SetStatus(3);
    return false;
}
} // namespace GDTAnalysis
