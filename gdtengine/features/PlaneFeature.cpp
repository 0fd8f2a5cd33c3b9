/*
 * Fits a plane to probed points and answers interface queries for the planar feature that holds
 * it. Data runs from the probe points to the comparison points, which pair each measured point
 * with a nominal counterpart, and from there to the actual plane, the fitted shape and the
 * residuals. Compensating for the probe radius needs a normal and the normal comes from a fit, so
 * BuildComparisonPoints alternates the two until the plane settles, and Fit then applies the
 * chosen fit type to the stored points. FitPlaneFromPoints serves both. The comparison points are
 * shared state: Fit reuses a list that is not empty instead of compensating again, and Reset
 * empties it.
 */
#include "gdtengine/features/PlaneFeature.h"

#include "gdtengine/features/Convergence.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/numerics/HighPoint.h"
#include "gdtengine/numerics/MinimumSeparation.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Lengths in millimetres, the engine's unit: a fitted plane needs a spread of more than this
// along both its directions (or a tenth of the longer one across), a line more than this along it.
constexpr double PlaneSpan = 1.0;
constexpr double LineSpan = 1.0;
// Two rectangles show the effect on a plane fit: 5 by 0.6 gives 0.12 and passes on the ratio,
// while 5 by 0.4 gives 0.08 and, with its short side under PlaneSpan, goes on to the line fit.
constexpr double SpreadRatio = 0.1;
// Bounds the compensation loop when successive planes never agree; the last valid plane is then
// taken as it is.
constexpr int MaxCompensationFits = 100;

// The values leave this file as plain ints through SetFittedShape. NoShape also marks a search
// still in progress inside FitPlaneFromPoints.
enum Shape {
    NoShape = 0,
    PlaneShape = 4,
    LineShape = 5,
    PointShape = 6,
};

// Range of the points' coordinates along `direction`, measured from `origin`.
double RangeAlong(const std::vector<CPoint>& points, const CPoint& origin, const CVector& direction)
{
    // The inverted start values let the first point set both ends. An empty list would give a
    // negative range, so callers check for points first.
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& p : points) {
        const double t = CVector(origin, p).Dot(direction);
        low = std::min(low, t);
        high = std::max(high, t);
    }
    return high - low;
}

// Compares position and normal component by component, keeping the sign of the normal. The planes'
// points are compared too, not just the distance between the planes, so a point that slides within
// the same plane still counts as a change.
bool SamePlane(const CPlane& a, const CPlane& b)
{
    const CVector d(a.GetPoint(), b.GetPoint());
    const CVector n = a.GetNormal() - b.GetNormal();
    for (double v : {d.GetX(), d.GetY(), d.GetZ(), n.GetX(), n.GetY(), n.GetZ()})
        if (std::fabs(v) >= ConvergedWithin)
            return false;
    return true;
}
} // namespace

// Fit clears the solved flag and does not set it itself, so a successful fit becomes solved
// through this call.
void IGDTSimplePlane::SetActualPlane(const CPlane& plane)
{
    m_actual = plane;
    SetSolved(plane.IsValid());
}

// Each base subobject may sit at its own address, so the pointer must be cast to the requested
// base before it turns into a void pointer, and the caller must read it back as that same type.
// The first four ids all yield an IGDTObject pointer. An unknown id returns false and leaves the
// output untouched.
bool CGDTPlane::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::SimplePlane:
    case GDTIds::PlaneType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case GDTIds::Prismatic:
        *out = static_cast<IGDTPrismatic*>(this);
        return true;
    case GDTIds::DatumPlane:
        *out = static_cast<ISupportDatumPlane*>(this);
        return true;
    case GDTIds::ConstructPoints:
        *out = static_cast<IGDTConstructPoints*>(this);
        return true;
    case GDTIds::PlaneReducible:
        *out = static_cast<ISupportPlaneReducible*>(this);
        return true;
    case GDTIds::DistanceBetweenOrigin:
        *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(this);
        return true;
    case GDTIds::AngleBetweenOrigin:
        *out = static_cast<ISupportGDTAngleBetweenOrigin*>(this);
        return true;
    case CPlaneFlatnessSupport::Id:
        return AnswerWith<CPlaneFlatnessSupport>(*this, out);
    case GDTIds::SupportFor(GDTIds::DatumType):
        return AnswerWith<CDatumLabelSupport<CGDTPlane>>(*this, out);
    case CPlanePositionSupport::Id:
        return AnswerWith<CPlanePositionSupport>(*this, out);
    case CPlaneCompositePositionSupport::Id:
        return AnswerWith<CPlaneCompositePositionSupport>(*this, out);
    case CPlaneAngularitySupport::Id:
        return AnswerWith<CPlaneAngularitySupport>(*this, out);
    case CPlanePerpendicularitySupport::Id:
        return AnswerWith<CPlanePerpendicularitySupport>(*this, out);
    case CPlaneParallelismSupport::Id:
        return AnswerWith<CPlaneParallelismSupport>(*this, out);
    case CPlaneStraightnessSupport::Id:
        return AnswerWith<CPlaneStraightnessSupport>(*this, out);
    case CPlaneCircularRunoutSupport::Id:
        return AnswerWith<CPlaneCircularRunoutSupport>(*this, out);
    case CPlaneTotalRunoutSupport::Id:
        return AnswerWith<CPlaneTotalRunoutSupport>(*this, out);
    case CPlaneSymmetrySupport::Id:
        return AnswerWith<CPlaneSymmetrySupport>(*this, out);
    case CPlaneLineProfileSupport::Id:
        return AnswerWith<CPlaneLineProfileSupport>(*this, out);
    case CPlaneSurfaceProfileSupport::Id:
        return AnswerWith<CPlaneSurfaceProfileSupport>(*this, out);
    case CPlaneCompositeLineProfileSupport::Id:
        return AnswerWith<CPlaneCompositeLineProfileSupport>(*this, out);
    case CPlaneCompositeProfileSupport::Id:
        return AnswerWith<CPlaneCompositeProfileSupport>(*this, out);
    case CCorTolSupport<CGDTPlane>::Id:
        return AnswerWith<CCorTolSupport<CGDTPlane>>(*this, out);
    case CDistanceBetweenSupport<CGDTPlane>::Id:
        return AnswerWith<CDistanceBetweenSupport<CGDTPlane>>(*this, out);
    case CAngleBetweenSupport<CGDTPlane>::Id:
        return AnswerWith<CAngleBetweenSupport<CGDTPlane>>(*this, out);
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        return AnswerWith<CSurfaceFinishSupport<CGDTPlane>>(*this, out);
    case CPlaneTangencySupport::Id:
        return AnswerWith<CPlaneTangencySupport>(*this, out);
    default:
        return false;
    }
}

int CGDTPlane::GetTypeId()
{
    return GDTIds::PlaneType;
}

bool CGDTPlane::Reset()
{
    // A default plane is invalid, so this also marks the feature unsolved.
    SetActualPlane(CPlane());
    SetFittedShape(NoShape);
    SetFitTypeUsed(0);
    SetComparisonPoints({});
    ClearSpread();
    return true;
}

// A valid normal on the first probe point outranks the reference, because it tells from which side
// the face was measured. With a fitted normal (0,0,-1) and a first probe normal (0,0,1) the dot
// product is -1 and the result is (0,0,1).
CUnitVector CGDTPlane::Oriented(const CUnitVector& normal, const CUnitVector& reference)
{
    const std::vector<CProbePoint> probes = GetProbePoints();
    const CUnitVector first = probes.empty() ? CUnitVector() : CUnitVector(probes.front().GetActualNormal());
    const CVector& against = first.IsValid() ? static_cast<const CVector&>(first) : reference;
    return normal.Dot(against) < 0.0 ? CUnitVector(normal * -1.0) : normal;
}

// Tries plane, line and point in turn, each step running only while no shape has been found. A
// plane fit can do without a reference normal, but a line or a point does not determine a plane,
// so those steps need one. If nothing fits, the plane goes out invalid with NoShape.
void CGDTPlane::FitPlaneFromPoints(const std::vector<CPoint>& points, int fitType, CPlane& plane, int& shape,
                                   bool keepNormal)
{
    // Both parameters are input and output, so their incoming values are saved before shape is
    // cleared for the search.
    const CPlane start = plane;
    const int allowed = shape;
    CPlane result;
    shape = NoShape;
    const std::vector<CProbePoint> probes = GetProbePoints();
    CUnitVector reference;
    // The nominal normal comes first here and the first probe normal only replaces a missing one;
    // Oriented ranks them the other way round when it picks the final sign.
    if (GetNominalPlane().IsValid())
        reference = GetNominalPlane().GetNormal();
    else if (!probes.empty())
        reference = probes.front().GetActualNormal();

    if (!points.empty() && allowed == PlaneShape) {
        CPlane fitted = start;
        CVector d;
        bool ok = false;
        if (fitType == 1)
            ok = CMinimumSeparation().FitPlane(points, fitted, d, keepNormal);
        else if (fitType == 2)
            ok = CHighPoint().FitPlane(points, reference, fitted, d, keepNormal);
        else
            ok = CStatistics().FitPlaneAndDirection(points, fitted, d, false, keepNormal);
        if (ok && fitted.IsValid()) {
            // The fit's direction and its cross product with the normal span the plane, and the
            // points' extent is measured along both.
            const CUnitVector along(d);
            const CUnitVector across(fitted.GetNormal().Cross(along));
            const double a = RangeAlong(points, fitted.GetPoint(), along);
            const double b = RangeAlong(points, fitted.GetPoint(), across);
            // Testing for positive ranges first keeps the division from meeting a zero range.
            // Nearly collinear points fail here even if the fit itself succeeded.
            if (a > 0.0 && b > 0.0 &&
                (std::min(a, b) / std::max(a, b) > SpreadRatio || (a > PlaneSpan && b > PlaneSpan))) {
                result = CPlane(fitted.GetPoint(), Oriented(fitted.GetNormal(), reference));
                shape = PlaneShape;
            }
        }
    }
    if (!points.empty() && shape == NoShape && reference.IsValid() && (allowed == PlaneShape || allowed == LineShape)) {
        // The line routines read the start line's point only (its direction is never kept), so an
        // invalid start plane's line, without a direction, starts them as well.
        CLine line(start.GetPoint(), start.GetNormal().GetPerpendicular());
        bool ok = false;
        if (fitType == 1)
            ok = CMinimumSeparation().FitLine(points, line, keepNormal, false);
        else if (fitType == 2)
            ok = CHighPoint().FitLine(points, reference, line, false);
        else
            ok = CStatistics().FitLine(points, line, keepNormal, false);
        if (ok && line.IsValid()) {
            const CUnitVector l(line.GetDirection());
            // This is the part of the reference perpendicular to the line, so the plane contains
            // the line and tilts as little as possible from the reference. For a line along
            // (1,0,0) and a reference (0.6,0,0.8) the inner product normalises to (0,1,0) and the
            // normal becomes (0,0,1). A reference parallel to the line leaves no such part, hence
            // the validity test.
            const CUnitVector normal(l.Cross(CUnitVector(reference.Cross(l))));
            if (normal.IsValid() && RangeAlong(points, line.GetPoint(), l) > LineSpan) {
                result = CPlane(line.GetPoint(), Oriented(normal, reference));
                shape = LineShape;
            }
        }
    }
    // The last resort, whatever shape was allowed: the point only places the plane, and the
    // reference supplies the whole normal. Fit type 1 has no point routine of its own and uses the
    // least squares one.
    if (!points.empty() && shape == NoShape && reference.IsValid()) {
        CPoint point;
        const bool ok =
            fitType == 2 ? CHighPoint().FitPoint(points, reference, point) : CStatistics().FitPoint(points, point);
        if (ok) {
            const CUnitVector first = probes.empty() ? CUnitVector() : CUnitVector(probes.front().GetActualNormal());
            const bool reverse = first.IsValid() && first.Dot(reference) < 0.0;
            result = CPlane(point, reverse ? CVector(reference * -1.0) : CVector(reference));
            shape = PointShape;
        }
    }
    if (result.IsValid() && fitType == 3 && !points.empty()) {
        const CVector n = result.GetNormal();
        // Starts from a real point rather than zero, so the plane can also move backwards when
        // every point lies behind it. Distances of -0.02, 0.01 and 0.03 move it by 0.03 along the
        // normal, after which no point lies in front.
        double offset = CVector(result.GetPoint(), points.front()).Dot(n);
        for (const CPoint& p : points)
            offset = std::max(offset, CVector(result.GetPoint(), p).Dot(n));
        result = CPlane(result.GetPoint() + n * offset, n);
    }
    plane = result;
}

void CGDTPlane::RecordResiduals(const std::vector<CPoint>& points, const CPlane& plane)
{
    std::vector<double> residuals;
    residuals.reserve(points.size());
    // Residuals are signed: a point at z = 10.02 over a plane at z = 10 with normal (0,0,1) gives
    // 0.02, one at 9.98 gives -0.02.
    for (const CPoint& p : points)
        residuals.push_back(plane.GetNormal().Dot(CVector(plane.GetPoint(), p)));
    ComputeStatistics(residuals, 3);
}

bool CGDTPlane::Fit(bool keepNominalNormal)
{
    GetErrorList()->clear();
    SetSolved(false);
    if (GetComparisonPoints().empty())
        BuildComparisonPoints();
    const std::vector<CCompPt> comparison = GetComparisonPoints();
    // BuildComparisonPoints returns true even without probe points, so the empty list is what
    // reveals that there is nothing to fit.
    if (comparison.empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidNumberOfPoints, GetName());
        return false;
    }
    std::vector<CPoint> points;
    for (const CCompPt& c : comparison)
        points.push_back(c.GetPoint1());
    // The nominal plane is the start plane, which is how its normal reaches the fitting routines
    // when keepNominalNormal asks them to hold it.
    CPlane plane = GetNominalPlane();
    int shape = PlaneShape;
    FitPlaneFromPoints(points, GetFitType(), plane, shape, keepNominalNormal);
    if (!plane.IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistribution, GetName());
        GetErrorList()->emplace_back(ErrorCodes::InvalidNumberOfPoints, GetName());
        return false;
    }
    // A point under fit type 1 was fitted by least squares, so type 0 is recorded as the one
    // really used.
    SetFitTypeUsed(shape == PointShape && GetFitType() == 1 ? 0 : GetFitType());
    SetActualPlane(plane);
    SetFittedShape(shape);
    // Replaces the residuals left by the compensating fits with those against the plane of the
    // chosen fit type.
    RecordResiduals(points, plane);
    return true;
}

bool CGDTPlane::BuildComparisonPoints()
{
    const std::vector<CProbePoint> probes = GetProbePoints();
    std::vector<CPoint> compensated;
    std::vector<CCompPt> provisional;
    for (const CProbePoint& probe : probes) {
        const CUnitVector n(probe.GetActualNormal());
        // The probes' own normals serve just for this first guess; later passes move all points
        // along the one fitted normal. With radius 1.5 and normal (0,0,1), a probe centre at z =
        // 11.5 gives a surface point at z = 10.
        compensated.push_back(probe.GetActualPoint() + n * -probe.GetProbeRadius());
        provisional.emplace_back(probe.GetActualPoint(), n, probe.GetActualPoint(), n);
    }
    UpdateNominalSides(provisional);
    CPlane plane;
    int shape = PlaneShape;
    // Compensation uses least squares from an empty start plane, whatever fit type the feature
    // has; that type matters only in Fit.
    FitPlaneFromPoints(compensated, 0, plane, shape, false);
    if (!plane.IsValid()) {
        // Without a fitted plane the uncompensated points are stored, with their own probe
        // normals.
        SetComparisonPoints(provisional);
        return true;
    }
    for (int fit = 0; fit < MaxCompensationFits; ++fit) {
        // Restarts from the raw probe points on each pass, so the radius is taken off once and
        // corrections do not pile up.
        for (size_t i = 0; i < probes.size(); ++i)
            compensated[i] = probes[i].GetActualPoint() + plane.GetNormal() * -probes[i].GetProbeRadius();
        CPlane next;
        int nextShape = PlaneShape;
        FitPlaneFromPoints(compensated, 0, next, nextShape, false);
        // Leaves the previous plane in place, and the compensated points already match its normal.
        if (!next.IsValid())
            break;
        const bool converged = SamePlane(plane, next);
        plane = next;
        shape = nextShape;
        if (converged)
            break;
    }
    std::vector<CCompPt> comparison;
    const CUnitVector n(plane.GetNormal());
    for (const CPoint& p : compensated)
        comparison.emplace_back(p, n, p, n);
    // Must come before UpdateNominalSides, which reads the actual plane back to choose how it maps
    // the points.
    SetActualPlane(plane);
    SetFittedShape(shape);
    RecordResiduals(compensated, plane);
    UpdateNominalSides(comparison);
    SetFitTypeUsed(0);
    SetComparisonPoints(comparison);
    return true;
}

// With an actual plane, points are carried over by a rigid move from the measured to the nominal
// plane, which removes the face's shift and tilt; without one they are just projected. A point
// whose projection fails keeps the second side it came with.
bool CGDTPlane::UpdateNominalSides(std::vector<CCompPt>& points)
{
    const CPlane nominal = GetNominalPlane();
    if (!nominal.IsValid())
        return false;
    const CUnitVector nN(nominal.GetNormal());
    const CPlane actual = GetActualPlane();
    if (actual.IsValid()) {
        const PointList foot = ProjectPointOnPlane(nominal.GetPoint(), actual);
        if (foot.empty())
            return true;
        const CUnitVector a(nN.GetPerpendicular());
        const CUnitVector b(nN.Cross(a));
        // Crossing with b carries the nominal frame's axes over to the measured plane without
        // adding a spin: when both normals are equal, c equals a and g equals b.
        const CUnitVector c(b.Cross(actual.GetNormal()));
        const CUnitVector g(actual.GetNormal().Cross(c));
        const CTransform frameN(nominal.GetPoint(), a, b);
        const CTransform frameA(foot.front(), c, g);
        for (CCompPt& cp : points) {
            // Reads the point's coordinates in the measured frame and places them in the nominal
            // one. With nominal point (0,0,10), actual plane z = 10.2 and both normals (0,0,1),
            // the point (3,4,10.21) becomes (3,4,10.01), and the projection then drops the
            // remaining 0.01.
            const CPoint mapped = cp.GetPoint1().InverseTransform(frameA).Transform(frameN);
            const PointList projected = ProjectPointOnPlane(mapped, nominal);
            if (projected.empty())
                continue;
            cp.SetPoint2(projected.front());
            cp.SetNormal2(nN);
        }
        return true;
    }
    for (CCompPt& cp : points) {
        const PointList projected = ProjectPointOnPlane(cp.GetPoint1(), nominal);
        if (!projected.empty()) {
            cp.SetPoint2(projected.front());
            cp.SetNormal2(nN);
        }
    }
    return true;
}
} // namespace GDTAnalysis
