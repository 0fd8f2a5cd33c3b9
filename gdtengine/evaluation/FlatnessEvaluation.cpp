#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/numerics/ZoneObjectives.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Points on one line leave the plane's normal undetermined.
bool OnOneLine(const std::vector<CPoint>& points)
{
    CLeastSquares pointFit, lineFit;
    CPoint centre;
    CLine line;
    pointFit.FitPoint(points, centre);
    return !lineFit.FitLine(points, line, false, false) || lineFit.GetRange() <= 1e-12 * pointFit.GetRange();
}
} // namespace

std::vector<CPoint> MeasuredPoints(const std::vector<CCompPt>& points)
{
    std::vector<CPoint> measured;
    measured.reserve(points.size());
    for (const CCompPt& p : points)
        measured.push_back(p.GetPoint1());
    return measured;
}

bool CFittingGDT::EvaluateFlatness(IGDTFlatness* tolerance, const std::vector<CPoint>& points)
{
    if (!tolerance)
        return false;
    auto fail = [&](int code) {
        GetErrorList()->emplace_back(code, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    };
    if (points.size() < 3)
        return fail(ErrorCodes::InvalidNumberOfPointsForTolerance);
    CLeastSquares fit;
    CPlane plane;
    if (!fit.FitPlane(points, plane, false, false) || !plane.IsValid() || OnOneLine(points))
        return fail(ErrorCodes::InvalidPointDistributionForTolerance);

    std::vector<std::vector<CPoint>> windows;
    if (!SplitUnitAreas(points, tolerance->IsPerUnitArea(), plane.GetNormal(), tolerance->GetUnitAreaLength(),
                        tolerance->GetUnitAreaLengthStep(), tolerance->GetUnitAreaWidth(),
                        tolerance->GetUnitAreaWidthStep(), tolerance->GetDirection(), windows))
        return fail(ErrorCodes::IncompleteFlatnessPerUnitArea);
    std::vector<CFlatnessResult> results;
    bool lastSolved = false;
    double measured = -HugeValue;
    for (const auto& window : windows) {
        CFlatnessObjectiveFunction objective(window, plane.GetNormal());
        const ZoneSolution zone = MinimiseZone(objective);
        lastSolved = zone.solved;
        if (!zone.solved)
            continue;
        results.emplace_back(tolerance->GetFeature(), objective.GetPlane(zone.parameters), zone.value);
        measured = std::max(measured, zone.value);
    }
    tolerance->SetMeasuredValue(measured);
    tolerance->SetStatus(measured > tolerance->GetTolerance() + PassAllowance ? 2 : 1);
    tolerance->SetResults(results);
    if (lastSolved)
        return true;
    tolerance->SetStatus(3);
    return false;
}

bool CFittingGDT::SplitUnitAreas(const std::vector<CPoint>& points, bool perUnitArea, const CVector& normal,
                                 double length, double lengthStep, double width, double widthStep,
                                 const CUnitVector& direction, std::vector<std::vector<CPoint>>& windows)
{
    windows.clear();
    if (!perUnitArea) {
        windows.push_back(points);
        return true;
    }
    const double lengthAdvance = length * lengthStep * 0.01, widthAdvance = width * widthStep * 0.01;
    if (!(lengthAdvance > 0.0) || !(widthAdvance > 0.0))
        return false;
    const CVector u = CUnitVector(CVector(direction));
    const CVector v = CUnitVector(normal.Cross(u));
    double aMin = HugeValue, aMax = -HugeValue, bMin = HugeValue, bMax = -HugeValue;
    for (const CPoint& p : points) {
        aMin = std::min(aMin, Along(u, p));
        aMax = std::max(aMax, Along(u, p));
        bMin = std::min(bMin, Along(v, p));
        bMax = std::max(bMax, Along(v, p));
    }
    const double aRange = aMax - aMin, bRange = bMax - bMin;
    // The cursor is kept as its offsets from the corner along u and v.
    double rowB = 0.0, cursorA = 0.0;
    while (std::fabs(cursorA) < aRange && std::fabs(rowB) < bRange) {
        std::vector<CPoint> window;
        for (const CPoint& p : points) {
            const double a = Along(u, p) - aMin - cursorA, b = Along(v, p) - bMin - rowB;
            if (a >= 0.0 && a <= length && b >= 0.0 && b <= width)
                window.push_back(p);
        }
        if (!window.empty())
            windows.push_back(std::move(window));
        cursorA += lengthAdvance;
        if (cursorA >= aRange) {
            rowB += widthAdvance;
            cursorA = 0.0;
        }
    }
    return true;
}
} // namespace GDTAnalysis
