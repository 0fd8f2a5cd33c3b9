/*
 * Wraps one Open CASCADE B-spline and offers making, measuring, sampling, projecting, moving and
 * storing it. The state is a single geometry handle inside m_data; a null handle is the empty
 * curve, and the methods test for it before using the geometry. Queries hand the handle to a
 * kernel algorithm and turn Standard_Failure into an error status or a neutral value in most
 * places where the algorithm may throw. Transform and Reverse edit the geometry in place, which is
 * why copying a curve duplicates the geometry. WriteRecord and ReadRecord must agree field by
 * field, as the record carries no field names or sizes.
 */
#include "kernel/IwBSplineCurve.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"

#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Vec.hxx>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {
// Appends the value's bytes as they lie in memory, so the record has the byte order of the
// machine. Callers name T explicitly because it fixes the width of the field.
template <class T> void CurvePut(std::string& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// The position moves only when a whole value was read, so it stays within the string and the
// subtraction below cannot wrap around.
template <class T> bool CurveTake(const std::string& in, size_t& at, T& value)
{
    if (in.size() - at < sizeof(T))
        return false;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

// Refuses NaN and infinity, but the position has already moved past the value by then; ReadRecord
// gives up on the first false.
bool CurveTakeFinite(const std::string& in, size_t& at, double& value)
{
    return CurveTake(in, at, value) && std::isfinite(value);
}

// The largest degree Open CASCADE builds B-splines of.
constexpr int32_t kCurveMaxDegree = 25;
} // namespace

// m_data exists from construction on, so the methods can follow it without a check; emptiness
// lives in the handle inside it.
IwBSplineCurve::IwBSplineCurve() : m_data(std::make_unique<kernel::CurveData>()) {}

// Defined here because destroying the unique_ptr needs the full CurveData type, which the header
// only declares.
IwBSplineCurve::~IwBSplineCurve() = default;

IwBSplineCurve::IwBSplineCurve(const IwBSplineCurve& other) : IwBSplineCurve()
{
    // Copying the handle alone would share the geometry, and a Transform or Reverse on one curve
    // would then move the other. Copy returns the general geometry type, hence the cast back.
    if (!other.IsEmpty())
        m_data->curve = Handle(Geom_BSplineCurve)::DownCast(other.m_data->curve->Copy());
}

std::unique_ptr<IwBSplineCurve> IwBSplineCurve::CreateArc(const IwVector3d& centre, const IwVector3d& xAxis,
                                                          const IwVector3d& yAxis, double radius, double sweep)
{
    auto curve = std::make_unique<IwBSplineCurve>();
    // The negated tests also turn away NaN. Bad input gives an object without geometry, so the
    // caller checks IsEmpty and not the pointer.
    if (!(radius > 0.0) || !(sweep > 0.0) || sweep > 360.0)
        return curve;
    try {
        const gp_Dir x(xAxis.x, xAxis.y, xAxis.z);
        // The circle's normal is X cross Y, which makes growing angles run from X towards Y.
        // Swapping the two would turn the arc the other way. Parallel or zero axes throw here and
        // end in the handler, which leaves the curve empty.
        const gp_Dir z(x.Crossed(gp_Dir(yAxis.x, yAxis.y, yAxis.z)));
        Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(kernel::ToPnt(centre), z, x), radius);
        // Circle parameters are radians: a sweep of 90 trims the circle to [0, 1.5708].
        const double end = sweep * std::numbers::pi / 180.0;
        curve->m_data->curve = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(circle, 0.0, end));
    } catch (const Standard_Failure&) {
        curve->m_data->curve.Nullify();
    }
    return curve;
}

std::unique_ptr<IwBSplineCurve> IwBSplineCurve::CreateLineSegment(const IwVector3d& a, const IwVector3d& b)
{
    TColgp_Array1OfPnt poles(1, 2);
    poles.SetValue(1, kernel::ToPnt(a));
    poles.SetValue(2, kernel::ToPnt(b));
    TColStd_Array1OfReal knots(1, 2);
    knots.SetValue(1, 0.0);
    knots.SetValue(2, 1.0);
    TColStd_Array1OfInteger multiplicities(1, 2);
    // Multiplicity 2 at both knots clamps the degree-1 curve to its poles: 2 + 2 = 2 poles +
    // degree 1 + 1. Parameter 0.25 then lies a quarter of the way from a to b.
    multiplicities.Init(2);
    auto curve = std::make_unique<IwBSplineCurve>();
    curve->m_data->curve = new Geom_BSplineCurve(poles, knots, multiplicities, 1);
    return curve;
}

bool IwBSplineCurve::IsEmpty() const { return m_data->curve.IsNull(); }

int IwBSplineCurve::GetDegree() const { return IsEmpty() ? 0 : m_data->curve->Degree(); }

int IwBSplineCurve::GetControlPointCount() const { return IsEmpty() ? 0 : m_data->curve->NbPoles(); }

void IwBSplineCurve::GetNaturalInterval(double& first, double& last) const
{
    first = IsEmpty() ? 0.0 : m_data->curve->FirstParameter();
    last = IsEmpty() ? 0.0 : m_data->curve->LastParameter();
}

IwVector3d IwBSplineCurve::EvaluatePoint(double t) const
{
    return IsEmpty() ? IwVector3d() : kernel::FromXYZ(m_data->curve->Value(t).XYZ());
}

// The length of the result depends on the parametrisation and is not normalised: for
// CreateLineSegment(a, b) it is b - a at every t in [0, 1].
IwVector3d IwBSplineCurve::EvaluateDerivative(double t) const
{
    if (IsEmpty())
        return IwVector3d();
    gp_Pnt point;
    gp_Vec derivative;
    m_data->curve->D1(t, point, derivative);
    return kernel::FromXYZ(derivative.XYZ());
}

double IwBSplineCurve::GetLength(double first, double last, double tolerance) const
{
    if (IsEmpty())
        return 0.0;
    try {
        return GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(m_data->curve), first, last, tolerance);
    } catch (const Standard_Failure&) {
        // A failed measure looks the same as a curve of no length, so a caller that needs a real
        // length must test for a positive result, as ReparametrizeWithArcLength does.
        return 0.0;
    }
}

// Two tests work together: the control points bound the sideways distance from the chord, and the
// samples catch a curve that runs beyond its ends along it. start and end are set for a non-empty
// curve with a valid tolerance, even when the answer is false.
bool IwBSplineCurve::IsLine(int samples, double tolerance, IwVector3d& start, IwVector3d& end) const
{
    if (IsEmpty() || !(tolerance >= 0.0))
        return false;
    double first = 0.0, last = 0.0;
    GetNaturalInterval(first, last);
    start = EvaluatePoint(first);
    end = EvaluatePoint(last);
    const IwVector3d chord = end - start;
    const double length = chord.Length();
    // Ends this close give no dependable direction to measure against, so a closed curve is not a
    // line. It also keeps the division below away from zero.
    if (!(length > tolerance))
        return false;
    const IwVector3d direction = chord * (1.0 / length);
    // A curve of positive weights lies in the hull of its control points.
    for (int i = 0; i < GetControlPointCount(); ++i) {
        IwVector3d point;
        double weight = 1.0;
        GetControlPoint(i, point, weight);
        const IwVector3d offset = point - start;
        // Taking away the part along the chord leaves the sideways distance: with direction (1, 0,
        // 0), the offset (3, 0.01, 0) leaves 0.01. A weight that is not positive would break the
        // hull argument, so it counts as not a line.
        if (!(weight > 0.0) || (offset - direction * offset.Dot(direction)).Length() > tolerance)
            return false;
    }
    // Poles in line are not enough: a quadratic with poles at x = 0, 20 and 10 reaches 12.5 at its
    // middle, past its end at 10. The end points need no test, and with fewer than two samples
    // this check does nothing.
    for (int k = 1; k < samples; ++k) {
        const double along = (EvaluatePoint(first + (last - first) * k / samples) - start).Dot(direction);
        if (along < -tolerance || along > length + tolerance)
            return false;
    }
    return true;
}

IwExtent3d IwBSplineCurve::CalculateBoundingBox() const
{
    IwExtent3d extent;
    if (IsEmpty())
        return extent;
    Bnd_Box box;
    BndLib_Add3dCurve::Add(GeomAdaptor_Curve(m_data->curve), 0.0, box);
    extent = kernel::ExtentOf(box);
    return extent;
}

void IwBSplineCurve::Transform(const IwAxis2Placement& placement, double scale)
{
    if (IsEmpty())
        return;
    gp_Trsf trsf = kernel::ToTrsf(placement);
    if (scale != 1.0) {
        gp_Trsf scaling;
        scaling.SetScale(gp_Pnt(0, 0, 0), scale);
        // Multiply puts the scaling on the right, so it acts first, about the local origin, and
        // the placement's own origin is not scaled. With scale 2, (1, 0, 0) becomes (2, 0, 0) and
        // is then placed.
        trsf.Multiply(scaling);
    }
    m_data->curve->Transform(trsf);
}

std::vector<IwVector3d> IwBSplineCurve::Tessellate(double chordal, double angleDegrees) const
{
    std::vector<IwVector3d> points;
    if (IsEmpty())
        return points;
    // Without a chordal deviation, a thousandth of the box diagonal is used: 0.5 for a diagonal of
    // 500. The floor of 1e-6 keeps it positive for a curve shrunk to a point.
    if (chordal <= 0.0)
        chordal = std::max(CalculateBoundingBox().Diagonal() / 1000.0, 1e-6);
    // The default angle of 0.5 is in radians, about 28.6 degrees.
    const double angle = angleDegrees > 0.0 ? angleDegrees * std::numbers::pi / 180.0 : 0.5;
    try {
        GCPnts_TangentialDeflection sampler(GeomAdaptor_Curve(m_data->curve), angle, chordal);
        for (int k = 1; k <= sampler.NbPoints(); ++k)
            points.push_back(kernel::FromXYZ(sampler.Value(k).XYZ()));
    } catch (const Standard_Failure&) {
        // Drops points gathered before the failure, so the caller gets a full run or nothing.
        points.clear();
    }
    return points;
}

// Starts from the nearer end and lets a perpendicular foot replace it only when strictly closer.
// For the segment from (0, 0, 0) to (10, 0, 0) and p = (12, 5, 0) there is no such foot, and the
// end at t = 1 wins. On an error t and foot are left alone.
IwStatus IwBSplineCurve::ClosestPoint(const IwVector3d& p, double& t, IwVector3d& foot) const
{
    if (IsEmpty())
        return IW_ERR_GENERAL;
    const Handle(Geom_BSplineCurve)& curve = m_data->curve;
    // The ends take part: the projection finds only points where the curve is square to p.
    double bestT = curve->FirstParameter();
    double best = curve->Value(bestT).Distance(kernel::ToPnt(p));
    if (double d = curve->EndPoint().Distance(kernel::ToPnt(p)); d < best) {
        best = d;
        bestT = curve->LastParameter();
    }
    try {
        GeomAPI_ProjectPointOnCurve projection(kernel::ToPnt(p), curve);
        if (projection.NbPoints() > 0 && projection.LowerDistance() < best)
            bestT = projection.LowerDistanceParameter();
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    t = bestT;
    foot = EvaluatePoint(bestT);
    return IW_SUCCESS;
}

double IwBSplineCurve::GetLength(double tolerance) const
{
    return IsEmpty() ? 0.0 : GetLength(m_data->curve->FirstParameter(), m_data->curve->LastParameter(), tolerance);
}

IwStatus IwBSplineCurve::EvaluateAtArcLength(double length, double tolerance, IwVector3d& point) const
{
    if (IsEmpty() || !(length >= 0.0))
        return IW_ERR_GENERAL;
    try {
        GeomAdaptor_Curve curve(m_data->curve);
        GCPnts_AbscissaPoint abscissa(tolerance, curve, length, curve.FirstParameter());
        if (!abscissa.IsDone())
            return IW_ERR_GENERAL;
        // A length beyond the curve can give a parameter past the last knot; clamping makes that
        // the end point instead of a point on the extended curve.
        const double t = std::clamp(abscissa.Parameter(), curve.FirstParameter(), curve.LastParameter());
        point = kernel::FromXYZ(curve.Value(t).XYZ());
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

IwStatus IwBSplineCurve::ClosestPoints(const IwBSplineCurve& other, IwVector3d& onThis, IwVector3d& onOther) const
{
    if (IsEmpty() || other.IsEmpty())
        return IW_ERR_GENERAL;
    try {
        GeomAPI_ExtremaCurveCurve extrema(m_data->curve, other.m_data->curve);
        gp_Pnt first, second;
        // The total nearest points take the curve ends into account, where plain extrema need a
        // common perpendicular. The outputs are written only after this succeeds.
        if (!extrema.TotalNearestPoints(first, second))
            return IW_ERR_GENERAL;
        onThis = IwVector3d(first.X(), first.Y(), first.Z());
        onOther = IwVector3d(second.X(), second.Y(), second.Z());
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

// Layout: version, presence byte, degree, periodic byte, knot count, knot and multiplicity pairs,
// pole count, then x, y, z and weight per pole. An empty curve takes 5 bytes and a line segment 4
// + 1 + 4 + 1 + 4 + 24 + 4 + 64 = 106. Any change of order or width here needs the same change in
// ReadRecord and a new version.
std::string IwBSplineCurve::WriteRecord() const
{
    std::string out;
    CurvePut<int32_t>(out, kRecordVersion);
    CurvePut<uint8_t>(out, IsEmpty() ? 0 : 1);
    if (IsEmpty())
        return out;
    const Handle(Geom_BSplineCurve)& curve = m_data->curve;
    CurvePut<int32_t>(out, curve->Degree());
    CurvePut<uint8_t>(out, curve->IsPeriodic() ? 1 : 0);
    CurvePut<int32_t>(out, curve->NbKnots());
    for (int k = 1; k <= curve->NbKnots(); ++k) {
        CurvePut<double>(out, curve->Knot(k));
        CurvePut<int32_t>(out, curve->Multiplicity(k));
    }
    CurvePut<int32_t>(out, curve->NbPoles());
    for (int i = 1; i <= curve->NbPoles(); ++i) {
        const gp_Pnt pole = curve->Pole(i);
        CurvePut<double>(out, pole.X());
        CurvePut<double>(out, pole.Y());
        CurvePut<double>(out, pole.Z());
        // Weight gives 1 on a non-rational curve, so the pole entries have one fixed size whether
        // or not the curve is rational.
        CurvePut<double>(out, curve->Weight(i));
    }
    return out;
}

// Reads into local arrays and replaces the curve only at the end, so a bad record leaves the
// present curve as it was.
IwStatus IwBSplineCurve::ReadRecord(const std::string& record)
{
    size_t at = 0;
    int32_t version = 0;
    uint8_t present = 0;
    if (!CurveTake(record, at, version) || version < 1 || version > kRecordVersion || !CurveTake(record, at, present))
        return IW_ERR_GENERAL;
    // A record of an empty curve is valid: it succeeds and clears what was held before.
    if (!present) {
        m_data->curve.Nullify();
        return IW_SUCCESS;
    }
    int32_t degree = 0, knotCount = 0, poleCount = 0;
    uint8_t periodic = 0;
    // The knot count is checked against the bytes left before arrays are sized by it. A knot takes
    // 8 + 4 = 12 bytes, so 30 remaining bytes allow at most 2 knots. Dividing the remainder avoids
    // a product that could overflow.
    if (!CurveTake(record, at, degree) || degree < 1 || degree > kCurveMaxDegree || !CurveTake(record, at, periodic) ||
        !CurveTake(record, at, knotCount) || knotCount < 2 ||
        size_t(knotCount) > (record.size() - at) / (sizeof(double) + sizeof(int32_t)))
        return IW_ERR_GENERAL;
    TColStd_Array1OfReal knots(1, knotCount);
    TColStd_Array1OfInteger multiplicities(1, knotCount);
    for (int k = 1; k <= knotCount; ++k) {
        double knot;
        int32_t multiplicity;
        if (!CurveTakeFinite(record, at, knot) || !CurveTake(record, at, multiplicity) || multiplicity < 1 ||
            multiplicity > degree + 1)
            return IW_ERR_GENERAL;
        knots.SetValue(k, knot);
        multiplicities.SetValue(k, multiplicity);
    }
    // The same bound for poles, at 32 bytes each.
    if (!CurveTake(record, at, poleCount) || poleCount < 2 || size_t(poleCount) > (record.size() - at) / (4 * sizeof(double)))
        return IW_ERR_GENERAL;
    TColgp_Array1OfPnt poles(1, poleCount);
    TColStd_Array1OfReal weights(1, poleCount);
    for (int i = 1; i <= poleCount; ++i) {
        double x, y, z, w;
        if (!CurveTakeFinite(record, at, x) || !CurveTakeFinite(record, at, y) || !CurveTakeFinite(record, at, z) ||
            !CurveTakeFinite(record, at, w) || w <= 0.0)
            return IW_ERR_GENERAL;
        poles.SetValue(i, gp_Pnt(x, y, z));
        weights.SetValue(i, w);
    }
    try {
        // Rules that tie the fields together, such as rising knots and a multiplicity sum that
        // fits the poles, are left to this constructor, which throws before the handle is
        // assigned.
        m_data->curve = new Geom_BSplineCurve(poles, weights, knots, multiplicities, degree, periodic != 0);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

// The parameter range stays the same, so the point formerly at t is now at first + last - t.
void IwBSplineCurve::Reverse()
{
    if (!IsEmpty())
        m_data->curve->Reverse();
}
