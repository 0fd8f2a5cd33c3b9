#include "gdtengine/features/PatternFeature.h"

#include "gdtengine/features/Convergence.h"
#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/HighPoint.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>

namespace GDTAnalysis
{

using namespace PatternMembers;

namespace
{
// Corners of a face's extent within this of each other make no extent.
constexpr double SameCorner = 1e-6;
constexpr int MaxRefinements = 100;
// The plane kind of faces that the datum plane touches from outside.
constexpr int TangentFace = 2;

ISupportDatumPoint* DatumPointOf(IGDTObject* member)
{
    return Answer<ISupportDatumPoint>(member, GDTIds::DatumPoint);
}

CPlane NominalPlane(IGDTObject* member)
{
    CPlane plane;
    plane = Answer<ISupportDatumPlane>(member, GDTIds::DatumPlane)->GetNominalPlane();
    return plane;
}

CPlane ActualPlane(IGDTObject* member)
{
    CPlane plane;
    plane = Answer<ISupportDatumPlane>(member, GDTIds::DatumPlane)->GetActualPlane();
    return plane;
}

bool SamePlane(const CPlane& a, const CPlane& b)
{
    const CVector d(a.GetPoint(), b.GetPoint()), n = a.GetNormal() - b.GetNormal();
    for (double c : {d.GetX(), d.GetY(), d.GetZ(), n.GetX(), n.GetY(), n.GetZ()})
        if (std::fabs(c) >= ConvergedWithin)
            return false;
    return true;
}

// A plane through the corners, touching them from the side `w` points to when `tangent`.
bool FitCorners(const Points& corners, const CVector& w, bool tangent, CPlane& plane)
{
    CHighPoint high;
    CLeastSquares leastSquares;
    return (tangent && high.FitPlane(corners, w, plane, false)) || leastSquares.FitPlane(corners, plane, false, false);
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
    for (IGDTObject* member : PlaneMembers())
        valid = (actual ? ActualPlane(member) : NominalPlane(member)).IsValid() && valid;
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

std::vector<IGDTObject*> CGDTPattern::PlaneMembers()
{
    std::vector<IGDTObject*> planes;
    GetMembersSupporting(GDTIds::DatumPlane, planes);
    return planes;
}

bool CGDTPattern::AllPlanes()
{
    std::vector<IGDTObject*> features;
    GetMembersSupporting(GDTIds::Feature, features);
    const std::vector<IGDTObject*> planes = PlaneMembers();
    return !planes.empty() && planes.size() == features.size();
}

bool CGDTPattern::IsPlanePattern()
{
    if (AllPlanes()) {
        const std::vector<IGDTObject*> planes = PlaneMembers();
        const CVector first = NominalPlane(planes.front()).GetNormal();
        bool parallel = true;
        for (IGDTObject* member : planes)
            parallel = parallel && std::fabs(NominalPlane(member).GetNormal().Dot(first)) >= ParallelCosine;
        if (parallel)
            return true;
    }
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
    ClassifyAxes(&allAxes, &parallel, &coaxial);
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
        if (Answer<ISupportDatumLine>(member, GDTIds::DatumLine)->GetAxisEndPoints(first, second)) {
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

void CGDTPattern::ClassifyAxes(bool* allAxesOut, bool* parallelOut, bool* coaxialOut)
{
    bool &allAxes = *allAxesOut, &parallel = *parallelOut, &coaxial = *coaxialOut;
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
    const std::vector<CPoint> points = AllPoints(false);
    CPlane result;
    if (AllPlanes())
        result = NominalPlane(PlaneMembers().front());
    if (points.size() >= 3) {
        CLeastSquares fit;
        fit.FitPlane(points, result, false, false);
    }
    return result;
}

CPlane CGDTPattern::GetActualDatumPlane()
{
    const CPlane nominal = GetNominalDatumPlane();
    const CVector w = nominal.GetNormal();
    CPlane result;
    if (AllPlanes() && FacesPlane(nominal, result))
        return Facing(result, w);
    const std::vector<CPoint> points = AllPoints(true);
    if (points.size() >= 3) {
        CLeastSquares fit;
        fit.FitPlane(points, result, false, false);
    }
    return Facing(result, w);
}

bool CGDTPattern::FacesPlane(const CPlane& nominal, CPlane& result)
{
    const CVector w = nominal.GetNormal();
    bool tangent = true, degenerate = true;
    std::vector<CVector> normals;
    Points corners;
    std::vector<double> offsets;
    for (IGDTObject* member : PlaneMembers()) {
        const CPlane n = NominalPlane(member);
        normals.push_back(ActualPlane(member).GetNormal());
        // The face's nominal offset from the pattern's nominal plane.
        const double h = w.Dot(CVector(n.GetPoint(), nominal.GetPoint()));
        CPoint c[4];
        if (Answer<ISupportDatumPlane>(member, GDTIds::DatumPlane)->GetCornerPoints(c[0], c[1], c[2], c[3])) {
            for (const CPoint& corner : c) {
                corners.push_back(corner);
                offsets.push_back(h);
            }
            for (int k = 1; k < 4; ++k)
                degenerate = degenerate && c[k].DistanceTo(c[0]) < SameCorner;
        }
        if (w.Dot(n.GetNormal()) < 0.0)
            tangent = false;
        auto* face = Answer<IGDTPlane>(member, GDTIds::PlaneType);
        if (!face || face->GetPlaneKind() != TangentFace)
            tangent = false;
    }
    // Every face's corners brought to the pattern's nominal level along `along`.
    auto levelled = [&](const CVector& along) {
        Points moved;
        for (std::size_t k = 0; k < corners.size(); ++k)
            moved.push_back(corners[k] + along * offsets[k]);
        return moved;
    };
    if (!degenerate) {
        if (!FitCorners(levelled(w), w, tangent, result))
            return false;
        result = Facing(result, w);
        for (int round = 0; round < MaxRefinements; ++round) {
            CPlane next;
            if (!FitCorners(levelled(result.GetNormal()), w, tangent, next))
                break;
            next = Facing(next, w);
            const bool converged = SamePlane(next, result);
            if (converged) {
                const auto foot = ProjectPointOnPlane(nominal.GetPoint(), next);
                if (!foot.empty())
                    next = CPlane(foot[0], next.GetNormal());
            }
            result = next;
            if (converged)
                break;
        }
        return true;
    }
    if (corners.empty())
        return false;
    CVector sum;
    for (const CVector& n : normals)
        sum = sum + CVector(CUnitVector(n.Dot(w) < 0.0 ? n * -1.0 : n));
    const CVector n = CUnitVector(sum);
    Points firsts;
    for (std::size_t k = 0; k < corners.size(); k += 4)
        firsts.push_back(corners[k] + w * offsets[k]);
    double mean = 0.0;
    for (const CPoint& p : firsts)
        mean += n.Dot(CVector(firsts.front(), p)) / static_cast<double>(firsts.size());
    result = CPlane(firsts.front() + n * mean, n);
    return true;
}

CPlane CGDTPattern::GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& d1, const CVector& d2)
{
    const CPlane actual = GetActualDatumPlane();
    if (!actual.IsValid())
        return CPlane();
    return Facing(CPlane(actual.GetPoint(), d1.Cross(d2)), actual.GetNormal());
}

CPlane CGDTPattern::GetSecondaryDatumPlane(const CPlane&, const CVector& d)
{
    const CPlane actual = GetActualDatumPlane();
    if (!actual.IsValid())
        return CPlane();
    return Facing(CPlane(actual.GetPoint(), d.Cross(actual.GetNormal()).Cross(d)), actual.GetNormal());
}
} // namespace GDTAnalysis
