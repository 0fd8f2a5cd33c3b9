/*
 * Solve collects starting cylinders in the scaled coordinates of the PointSet, lets
 * CheapestStartMinimum refine them and stores the winner in data coordinates as m_shape. Project,
 * ReportShape and AddCardinalPoints read that shape; only Project checks that it exists, so the
 * other two need a successful Solve first. m_placement and m_radius are a refit's input as well as
 * the fit's output, and are overwritten only once every check has passed.
 */
#include "tessagar/CylinderFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFCylProfile.h"
#include "tessagar/solve/AxisModels.h"
#include "tessagar/solve/BestStart.h"

#include <algorithm>
#include <cmath>

using namespace tessagar;

IMPLEMENT_DYNCREATE(CylinderFit, GeomFit)

CylinderFit::CylinderFit() : ShapeFit(new GFCylProfile)
{
}

bool CylinderFit::Solve(const PointSet& set, CString& reason)
{
    // Written as a negated comparison so that a NaN spread, or points that all coincide (0 > 0),
    // is refused too.
    if (!(set.spread[2] > 1e-7 * set.spread[0])) {
        reason = BKWLang.Get("The points lie in a plane; they do not determine a cylinder.");
        return false;
    }
    std::vector<CylinderModel::State> starts;
    CylinderModel::State state;
    // The refitted cylinder's axis, the way a refit keeps it.
    Vec3 startAxis = Vec3::Zero();
    if (m_guess && IsRefitting()) {
        startAxis = ToVec3(m_guess->second - m_guess->first).normalized();
        state.axis = startAxis;
        state.point = set.FromWorld(ToVec3(m_guess->first));
        // Slides the point along the axis to the place nearest the scaled origin: with axis
        // (0,0,1), (2,3,5) becomes (2,3,0), still the same cylinder.
        state.point -= state.point.dot(state.axis) * state.axis;
        state.radius = m_guess->radius / set.scale;
        starts.push_back(state);
    } else if (IsRefitting() && m_radius > 0.0) {
        startAxis = ToVec3(m_placement.GetZAxis()).normalized();
        state.axis = startAxis;
        state.point = set.FromWorld(ToVec3(m_placement.GetTranslation()));
        state.point -= state.point.dot(state.axis) * state.axis;
        state.radius = m_radius / set.scale;
        starts.push_back(state);
    }
    // These starts are added on a refit too, so a poor old shape does not decide the result alone.
    for (int k = 0; k < 3; ++k)
        if (CylinderStart(set, set.axes.col(k), state))
            starts.push_back(state);
    const CylinderModel model{set};
    SolveOutcome outcome;
    // The points are scaled to unit size: an RMS above a thousandth of it doubts the first minimum.
    const double doubtfulCost = 1e-6 * double(set.p.size());
    // The limit is a sum of squares: 100 points with an RMS of 0.001 give 1e-4. The negated radius
    // test refuses zero, negative and NaN radii.
    if (!CheapestStartMinimum(model, starts, MaxIterations(), state, outcome, Monitor(), doubtfulCost) ||
        !(state.radius > 0.0)) {
        reason = BKWLang.Get("The cylinder fit did not converge.");
        return false;
    }
    SetIterations(outcome.iterations);
    if (outcome.conditioning < 1e-15) {
        reason = BKWLang.Get("The points do not determine a cylinder (they lie on a single circle or line).");
        return false;
    }
    // Must come before the extents are taken: a reversed axis would exchange the first and second
    // ends of a refitted cylinder.
    Vec3 axis = state.axis;
    if (startAxis.squaredNorm() > 0.0)
        axis *= axis.dot(startAxis) < 0.0 ? -1.0 : 1.0;
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const Vec3& p : set.p) {
        low = std::min(low, (p - state.point).dot(axis));
        high = std::max(high, (p - state.point).dot(axis));
    }
    auto shape = std::make_unique<GFCylinder>();
    shape->first = ToVector(set.ToWorld(state.point + low * axis));
    shape->second = ToVector(set.ToWorld(state.point + high * axis));
    shape->radius = state.radius * set.scale;
    // m_placement still holds the start here, whose X axis the new frame takes over.
    PlaceKeepingX(m_placement, shape->first, ToVector(axis));
    m_radius = shape->radius;
    m_length = shape->first.Distance(shape->second);
    m_shape = std::move(shape);
    return true;
}

bool CylinderFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    Vector axis = m_shape->second - m_shape->first;
    axis.Normalize();
    // The axis is not cut off at its ends. For an axis from (0,0,0) to (0,0,10) and radius 5, the
    // point (8,0,4) gives onAxis (0,0,4) and foot (5,0,4).
    const Vector onAxis = m_shape->first + axis * (point - m_shape->first).Dot(axis);
    normal = point - onAxis;
    // A point on the axis has no radial direction, so one is borrowed from a frame built on the
    // axis.
    if (!normal.Normalize()) {
        Transform frame;
        frame.Set(onAxis, axis);
        normal = frame.GetXAxis();
    }
    foot = onAxis + normal * m_shape->radius;
    return true;
}

void CylinderFit::ReportShape(CStringArray& lines) const
{
    Vector axis = m_shape->second - m_shape->first;
    axis.Normalize();
    lines.Add(FormatPosition("Axis start:", m_shape->first));
    lines.Add(FormatPosition("Axis end:", m_shape->second));
    lines.Add(FormatDirection("Axis direction:", axis));
    lines.Add(FormatLength("Radius:", m_shape->radius));
    lines.Add(FormatLength("Diameter:", 2.0 * m_shape->radius));
    lines.Add(FormatLength("Length:", m_shape->first.Distance(m_shape->second)));
}

void CylinderFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Axis Start"), m_shape->first);
    points.Add(BKWLang.Get("Axis End"), m_shape->second);
    points.Add(BKWLang.Get("Center"), (m_shape->first + m_shape->second) * 0.5);
}
