#include "gdtengine/features/PatternFeature.h"

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>

namespace GDTAnalysis
{

using namespace PatternMembers;

namespace
{
ISupportDatumPoint* DatumPointOf(IGDTObject* member)
{
    return Answer<ISupportDatumPoint>(member, GDTIds::DatumPoint);
}

CVector SumAlongFirst(const std::vector<CVector>& directions)
{
    CVector sum;
    for (const CVector& d : directions)
        sum = sum + (d.Dot(directions.front()) < 0.0 ? d * -1.0 : d);
    return sum;
}

CPlane Facing(const CPlane& plane, const CVector& way)
{
    return plane.IsValid() && plane.GetNormal().Dot(way) < 0.0 ? CPlane(plane.GetPoint(), plane.GetNormal() * -1.0)
                                                                : plane;
}
} // namespace

bool CGDTPattern::MembersValid(bool actual)
{
    std::vector<IGDTObject*> points, axes;
    GetMembersSupporting(GDTIds::DatumPoint, points);
    GetMembersSupporting(GDTIds::DatumLine, axes);
    bool valid = true;
    for (IGDTObject* member : points)
        valid = (actual ? DatumPointOf(member)->HasActualDatumPoint() : DatumPointOf(member)->HasNominalDatumPoint()) &&
                valid;
    for (IGDTObject* member : axes)
        valid = (actual ? ActualAxis(member) : NominalAxis(member)).IsValid() && valid;
    return valid;
}

std::vector<CPoint> CGDTPattern::AllPoints(bool actual)
{
    std::vector<IGDTObject*> points, features;
    GetMembersSupporting(GDTIds::DatumPoint, points);
    GetMembersSupporting(GDTIds::Feature, features);
    std::vector<CPoint> result;
    if (points.size() != features.size())
        return result;
    for (IGDTObject* member : points)
        result.push_back(actual ? DatumPointOf(member)->GetActualDatumPoint()
                                : DatumPointOf(member)->GetNominalDatumPoint());
    return result;
}

bool CGDTPattern::IsPointPattern()
{
    const std::vector<CPoint> points = AllPoints(false);
    CLeastSquares fit;
    CPoint centre;
    return !points.empty() && fit.FitPoint(points, centre) && fit.GetRange() < LengthTolerance;
}

bool CGDTPattern::IsLinePattern()
{
    const std::vector<CPoint> points = AllPoints(false);
    CLeastSquares fit;
    CLine line;
    if (points.size() >= 2 && fit.FitLine(points, line, false, false) && fit.GetRange() < LengthTolerance)
        return true;
    std::vector<IGDTObject*> axes, features;
    GetMembersSupporting(GDTIds::DatumLine, axes);
    GetMembersSupporting(GDTIds::Feature, features);
    return !axes.empty() && axes.size() == features.size();
}

bool CGDTPattern::IsPlanePattern()
{
    // Plane members join this test when planes serve as datum planes.
    const std::vector<CPoint> points = AllPoints(false);
    CLeastSquares fit;
    CPlane plane;
    return points.size() >= 3 && fit.FitPlane(points, plane, false, false);
}

CPoint CGDTPattern::DatumPoint(bool actual)
{
    std::vector<CPoint> points;
    for (IGDTObject* member : GetSubFeatures()) {
        if (ISupportDatumPoint* point = DatumPointOf(member))
            points.push_back(actual ? point->GetActualDatumPoint() : point->GetNominalDatumPoint());
        else if (auto* nested = Answer<ISupportDatumPattern>(member, GDTIds::DatumPattern))
            points.push_back(actual ? nested->GetActualDatumPoint() : nested->GetNominalDatumPoint());
        else
            return CPoint();
    }
    return Centroid(points);
}

CLine CGDTPattern::GetNominalDatumAxis()
{
    std::vector<IGDTObject*> axes, points;
    GetMembersSupporting(GDTIds::DatumLine, axes);
    GetMembersSupporting(GDTIds::DatumPoint, points);
    Points onAxis;
    std::vector<CVector> directions;
    for (IGDTObject* member : axes) {
        onAxis.push_back(NominalAxis(member).GetPoint());
        directions.push_back(NominalAxis(member).GetDirection());
    }
    for (IGDTObject* member : points)
        onAxis.push_back(DatumPointOf(member)->GetNominalDatumPoint());
    if (onAxis.empty())
        return CLine();
    CLeastSquares fit;
    CLine fitted;
    const bool onOneLine = onAxis.size() != directions.size() && onAxis.size() >= 2 &&
                           fit.FitLine(onAxis, fitted, false, false) && fit.GetRange() <= LengthTolerance;
    return onOneLine ? fitted : CLine(Centroid(onAxis), directions.empty() ? CVector() : SumAlongFirst(directions));
}

CLine CGDTPattern::GetActualDatumAxis()
{
    bool allAxes = false, parallel = false, coaxial = false;
    ClassifyAxes(allAxes, parallel, coaxial);
    const CLine nominal = GetNominalDatumAxis();
    std::vector<IGDTObject*> axes, points;
    GetMembersSupporting(GDTIds::DatumLine, axes);
    GetMembersSupporting(GDTIds::DatumPoint, points);
    Points actualPoints, nominalPoints, ends;
    std::vector<CVector> directions;
    for (IGDTObject* member : axes) {
        const CLine n = NominalAxis(member), m = ActualAxis(member);
        const auto foot = ProjectPointOnLine(n.GetPoint(), m);
        if (foot.empty())
            continue;
        actualPoints.push_back(foot[0]);
        nominalPoints.push_back(n.GetPoint());
        directions.push_back(m.GetDirection());
        CPoint first, second;
        if (Answer<ISupportDatumLine>(member, GDTIds::DatumLine)->GetDatumAxisExtent(first, second)) {
            ends.push_back(first);
            ends.push_back(second);
        }
    }
    for (IGDTObject* member : points) {
        actualPoints.push_back(DatumPointOf(member)->GetActualDatumPoint());
        nominalPoints.push_back(DatumPointOf(member)->GetNominalDatumPoint());
    }
    if (actualPoints.empty())
        return CLine();
    const CLine centroidLine(Centroid(actualPoints), directions.empty() ? CVector() : SumAlongFirst(directions));
    CLine result = centroidLine;
    CLeastSquares fit;
    CTransform moved;
    if (coaxial && parallel) {
        if (!fit.FitLine(ends, result, false, false))
            result = centroidLine;
    } else if (parallel) {
        if (fit.FitPointToPoint(nominalPoints, actualPoints, moved))
            result = CLine(nominal.GetPoint().InverseTransform(moved), nominal.GetDirection().InverseTransform(moved));
    } else if (directions.empty() && !fit.FitLine(actualPoints, result, false, false)) {
        result = centroidLine;
    }
    if (result.IsValid() && result.GetDirection().Dot(nominal.GetDirection()) < 0.0)
        result = CLine(result.GetPoint(), result.GetDirection() * -1.0);
    return result;
}

void CGDTPattern::ClassifyAxes(bool& allAxes, bool& parallel, bool& coaxial)
{
    allAxes = parallel = coaxial = false;
    std::vector<IGDTObject*> axes, features;
    GetMembersSupporting(GDTIds::DatumLine, axes);
    GetMembersSupporting(GDTIds::Feature, features);
    allAxes = axes.size() == features.size();
    if (!allAxes)
        return;
    parallel = coaxial = true;
    const CLine pattern = GetNominalDatumAxis();
    for (IGDTObject* member : axes) {
        const CLine axis = NominalAxis(member);
        if (pattern.DistanceTo(axis.GetPoint()) > LengthTolerance)
            coaxial = false;
        if (std::fabs(pattern.GetDirection().Dot(axis.GetDirection())) < ParallelCosine)
            parallel = false;
    }
}

CPlane CGDTPattern::GetNominalDatumPlane()
{
    // Plane members give their plane when planes serve as datum planes.
    const std::vector<CPoint> points = AllPoints(false);
    CPlane result;
    if (points.size() >= 3) {
        CLeastSquares fit;
        fit.FitPlane(points, result, false, false);
    }
    return result;
}

CPlane CGDTPattern::GetActualDatumPlane()
{
    const CPlane nominal = GetNominalDatumPlane();
    const std::vector<CPoint> points = AllPoints(true);
    CPlane result;
    if (points.size() >= 3) {
        CLeastSquares fit;
        fit.FitPlane(points, result, false, false);
    }
    return Facing(result, nominal.GetNormal());
}

CPlane CGDTPattern::GetActualDatumPlaneAcross(const CVector& d1, const CVector& d2)
{
    const CPlane actual = GetActualDatumPlane();
    if (!actual.IsValid())
        return CPlane();
    return Facing(CPlane(actual.GetPoint(), d1.Cross(d2)), actual.GetNormal());
}

CPlane CGDTPattern::GetActualDatumPlaneAlong(const CVector& d)
{
    const CPlane actual = GetActualDatumPlane();
    if (!actual.IsValid())
        return CPlane();
    return Facing(CPlane(actual.GetPoint(), d.Cross(actual.GetNormal()).Cross(d)), actual.GetNormal());
}
} // namespace GDTAnalysis
