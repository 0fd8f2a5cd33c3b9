#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/numerics/ZoneObjectives.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include <algorithm>
#include <optional>

namespace GDTAnalysis
{

namespace
{
bool FailCircularity(IGDTCircularity* tolerance, int code)
{
    GetErrorList()->emplace_back(code, tolerance->GetName());
    tolerance->SetStatus(3);
    return false;
}
} // namespace

bool CFittingGDT::EvaluateCircularity(IGDTCircularity* tolerance, const std::vector<CCompPt>& points,
                                      const CVector& axis)
{
    if (!tolerance)
        return false;
    if (points.size() < 3)
        return FailCircularity(tolerance, ErrorCodes::InvalidNumberOfPointsForTolerance);
    Sections sections;
    bool anyLargeEnough = false;
    if (CreateSections(points, sections, AlongLine, tolerance->GetSectionWidth(), CLine(CPoint(), axis), CVector())) {
        for (const Section& section : sections) {
            if (section.size() <= 2)
                tolerance->SetTooFewPoints(true);
            else
                anyLargeEnough = true;
        }
    }
    if (!anyLargeEnough)
        return FailCircularity(tolerance, ErrorCodes::InvalidPointDistributionForTolerance);

    std::vector<CCircularityResult> results;
    bool lastSolved = false;
    for (const Section& section : sections) {
        if (section.size() < 3)
            continue;
        const CPlane plane(section.front().GetPoint1(), axis);
        std::vector<CPoint> measured, flattened;
        for (const CCompPt& point : section) {
            measured.push_back(point.GetPoint1());
            if (!plane.IsValid())
                flattened.push_back(point.GetPoint1());
            else
                for (const CPoint& foot : ProjectPointOnPlane(point.GetPoint1(), plane))
                    flattened.push_back(foot);
        }
        CLeastSquares fit;
        CCircle circle;
        if (!fit.FitCircle(flattened, circle, false, false))
            continue;
        CCircularityObjectiveFunction objective(flattened, circle);
        ZoneSolution solution = MinimiseZone(objective);
        // The search can stop short of the narrowest annulus; the one solved exactly from its
        // contacts replaces the solution where narrower.
        if (solution.solved)
            if (const std::optional<std::vector<double>> exact = objective.Exact(std::vector<double>{0.0, 0.0})) {
                const double value = objective.Evaluate(exact->data());
                if (value < solution.value)
                    solution = {true, *exact, value};
            }
        lastSolved = solution.solved;
        if (solution.solved)
            results.emplace_back(tolerance->GetFeature(), solution.value, objective.GetCircle(solution.parameters),
                                 measured);
    }
    double worst = -1.0;
    for (const CCircularityResult& result : results)
        worst = std::max(worst, result.GetValue());
    tolerance->SetResults(results);
    tolerance->SetMeasuredValue(worst);
    tolerance->SetStatus(worst > tolerance->GetTolerance() + PassAllowance ? 2 : 1);
    if (lastSolved)
        return true;
    tolerance->SetStatus(3);
    return false;
}
} // namespace GDTAnalysis
