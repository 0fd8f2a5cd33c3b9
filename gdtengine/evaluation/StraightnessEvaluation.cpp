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
// Directions from point i to j and from i to k must differ by more than 1.25° for a
// cross-section's circle to count.
constexpr double SpreadAngle = 0.02181661564992912;

// The windows of one list of positions along `u`: each starts where the last one did plus the
// advance and holds the items with 0 <= u.(p - start) <= length.
template <class Item, class PointOf>
void Windows(const std::vector<Item>& items, PointOf pointOf, const CVector& u, double length, double advance,
             std::vector<std::vector<Item>>& windows)
{
    double low = HugeValue, high = -HugeValue;
    for (const Item& item : items) {
        low = std::min(low, Along(u, pointOf(item)));
        high = std::max(high, Along(u, pointOf(item)));
    }
    const double range = high - low;
    for (double start = 0.0; start < range; start += advance) {
        std::vector<Item> window;
        for (const Item& item : items) {
            const double s = Along(u, pointOf(item)) - low - start;
            if (s >= 0.0 && s <= length)
                window.push_back(item);
        }
        windows.push_back(std::move(window));
    }
}

bool HasSpread(const std::vector<CPoint>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            for (std::size_t k = j + 1; k < points.size(); ++k) {
                const CUnitVector a(points[i], points[j]), b(points[i], points[k]);
                if (a.IsValid() && b.IsValid() && std::acos(std::clamp(a.Dot(b), -1.0, 1.0)) > SpreadAngle)
                    return true;
            }
    return false;
}

// Writes the worst window's value and the status; true when the last minimisation succeeded.
bool Conclude(IGDTStraightness* tolerance, const std::vector<CStraightnessResult>& results, bool lastSolved)
{
    double worstExcess = -HugeValue, measured = 0.0;
    for (const CStraightnessResult& result : results)
        if (result.GetExcess() > worstExcess) {
            worstExcess = result.GetExcess();
            measured = result.GetValue();
        }
    tolerance->SetResults(results);
    tolerance->SetMeasuredValue(measured);
    tolerance->SetStatus(worstExcess > PassAllowance ? 2 : 1);
    if (lastSolved)
        return true;
    tolerance->SetStatus(3);
    return false;
}

bool Fail(IGDTStraightness* tolerance, int code)
{
    GetErrorList()->emplace_back(code, tolerance->GetName());
    tolerance->SetStatus(3);
    return false;
}
} // namespace

bool CFittingGDT::SplitSectionsUnitLength(const Sections& sections, bool perUnitLength, const CUnitVector& direction,
                                          double length, double step, Sections& windows)
{
    windows.clear();
    if (!perUnitLength) {
        windows = sections;
        return true;
    }
    const double advance = length * step * 0.01;
    if (!(length > 0.0) || !(advance > 0.0))
        return false;
    for (const Section& section : sections)
        Windows(
            section, [](const CCompPt& p) { return p.GetPoint1(); }, direction, length, advance, windows);
    return true;
}

bool CFittingGDT::SplitUnitLength(const std::vector<CPoint>& points, bool perUnitLength, const CUnitVector& direction,
                                  double length, double step, std::vector<std::vector<CPoint>>& windows)
{
    windows.clear();
    if (!perUnitLength) {
        windows.push_back(points);
        return true;
    }
    const double advance = length * step * 0.01;
    if (!(length > 0.0) || !(advance > 0.0))
        return false;
    Windows(
        points, [](const CPoint& p) { return p; }, direction, length, advance, windows);
    return true;
}

bool CFittingGDT::EvaluateStraightness(IGDTStraightness* tolerance, const std::vector<CCompPt>& points, int kind,
                                       const CLine& line, const CVector& vector, double toleranceValue)
{
    if (!tolerance)
        return false;
    if (points.size() < 2)
        return Fail(tolerance, ErrorCodes::InvalidNumberOfPointsForTolerance);
    Sections sections;
    bool usable = false;
    if (CreateSections(points, sections, kind, tolerance->GetSectionWidth(), line, vector))
        for (const Section& section : sections) {
            if (section.size() <= 1)
                tolerance->SetTooFewPoints(true);
            else
                usable = true;
        }
    if (!usable)
        return Fail(tolerance, ErrorCodes::InvalidPointDistributionForTolerance);

    const CUnitVector u(line.GetDirection());
    Sections windows;
    if (!SplitSectionsUnitLength(sections, tolerance->IsPerUnitLength(), u, tolerance->GetUnitLength(),
                                 tolerance->GetUnitLengthStep(), windows))
        return Fail(tolerance, ErrorCodes::IncompleteStraightnessPerUnitLength);

    std::vector<CStraightnessResult> results;
    bool lastSolved = false;
    for (const Section& window : windows) {
        if (window.size() < 2)
            continue;
        CVector zone;
        if (kind == ThroughAxis) {
            const auto foot = ProjectPointOnLine(window.front().GetPoint1(), line);
            if (!foot.empty())
                zone = CVector(foot[0], window.front().GetPoint1());
        } else {
            zone = vector.Cross(line.GetDirection());
        }
        const std::vector<CPoint> measured = MeasuredPoints(window);
        CStraightnessObjectiveFunction objective(measured, line.GetDirection(), zone);
        const ZoneSolution solution = MinimiseZone(objective);
        lastSolved = solution.solved;
        if (solution.solved)
            results.emplace_back(tolerance->GetFeature(), solution.value, solution.value - toleranceValue,
                                 toleranceValue, objective.GetLine(solution.parameters), measured);
    }
    return Conclude(tolerance, results, lastSolved);
}

bool CFittingGDT::EvaluateMedianLineStraightness(IGDTStraightness* tolerance, const std::vector<CCompPt>& points,
                                                 const CLine& axis, double toleranceValue)
{
    if (!tolerance)
        return false;
    if (points.size() < 6)
        return Fail(tolerance, ErrorCodes::InvalidNumberOfPointsForTolerance);
    Sections sections;
    CreateSections(points, sections, AlongLine, tolerance->GetSectionWidth(), axis, CVector());

    const CVector d = axis.GetDirection();
    std::vector<CPoint> medians;
    for (const Section& section : sections) {
        double low = HugeValue, high = -HugeValue;
        for (const CCompPt& p : section) {
            low = std::min(low, d.Dot(CVector(axis.GetPoint(), p.GetPoint1())));
            high = std::max(high, d.Dot(CVector(axis.GetPoint(), p.GetPoint1())));
        }
        const CPlane cut(axis.GetPoint() + d * ((low + high) / 2.0), d);
        std::vector<CPoint> projected;
        for (const CCompPt& p : section)
            for (const CPoint& foot : ProjectPointOnPlane(p.GetPoint1(), cut))
                projected.push_back(foot);
        CLeastSquares fit;
        CCircle circle;
        if (!fit.FitCircle(projected, circle, false, false) || !HasSpread(projected)) {
            tolerance->SetTooFewPoints(true);
            continue;
        }
        medians.push_back(circle.GetCenter());
    }
    if (medians.size() < 2)
        return Fail(tolerance, ErrorCodes::InvalidPointDistributionForTolerance);

    std::vector<std::vector<CPoint>> windows;
    if (!SplitUnitLength(medians, tolerance->IsPerUnitLength(), CUnitVector(d), tolerance->GetUnitLength(),
                         tolerance->GetUnitLengthStep(), windows))
        return Fail(tolerance, ErrorCodes::IncompleteStraightnessPerUnitLength);

    std::vector<CStraightnessResult> results;
    bool lastSolved = false;
    for (const auto& window : windows) {
        if (window.size() < 3)
            continue;
        ZoneSolution solution;
        CLine centreLine;
        if (tolerance->GetKind() == IGDTStraightness::CylindricalZoneKind) {
            CLeastSquares fit;
            CLine start;
            if (!fit.FitLine(window, start, false, false) || !start.IsValid())
                start = CLine(window.front(), d);
            const CVector along = start.GetDirection();
            double low = HugeValue, high = -HugeValue;
            for (const CPoint& p : window) {
                low = std::min(low, along.Dot(CVector(start.GetPoint(), p)));
                high = std::max(high, along.Dot(CVector(start.GetPoint(), p)));
            }
            CStraightnessAxisObjectiveFunction objective(window, start.GetPoint() + along * ((low + high) / 2.0), along,
                                                         false, false);
            solution = MinimiseZone(objective);
            if (solution.solved)
                centreLine = objective.GetLine(solution.parameters);
        } else {
            const CVector zone = d.Cross(tolerance->GetDirection()).Cross(d);
            CStraightnessObjectiveFunction objective(window, d, zone);
            solution = MinimiseZone(objective);
            if (solution.solved)
                centreLine = objective.GetLine(solution.parameters);
        }
        lastSolved = solution.solved;
        if (solution.solved)
            results.emplace_back(tolerance->GetFeature(), solution.value, solution.value - toleranceValue,
                                 toleranceValue, centreLine, window);
    }
    return Conclude(tolerance, results, lastSolved);
}
} // namespace GDTAnalysis
