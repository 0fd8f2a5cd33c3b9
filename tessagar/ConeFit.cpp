/*
 * Fits a cone by refining several starting cones and cylinders and keeping the best minimum. Solve
 * works in scaled coordinates with an axis that points towards the apex, while the stored shape's
 * axis points from the apex to the opening, so the sign changes on the way in and out. A
 * successful fit also writes placement, angle and length back to the members, from which a refit
 * without a guess starts. Project uses the stored shape.
 */
#include "tessagar/ConeFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/GFConeProfile.h"
#include "tessagar/solve/AxisModels.h"
#include "tessagar/solve/BestStart.h"

#include <algorithm>
#include <cmath>

using namespace tessagar;

IMPLEMENT_DYNCREATE(ConeFit, GeomFit)

ConeFit::ConeFit() : ShapeFit(new GFConeProfile)
{
}

bool ConeFit::Solve(const PointSet& set, CString& reason)
{
    if (!(set.spread[2] > 1e-7 * set.spread[0])) {
        reason = BKWLang.Get("The points lie in a plane; they do not determine a cone.");
        return false;
    }
    std::vector<ConeModel::State> starts;
    ConeModel::State state;
    GFCone start;
    const bool refit = IsRefitting() && (m_guess || m_angle > 0.0);
    if (m_guess) {
        start = *m_guess;
    } else {
        start.apex = m_placement.GetTranslation();
        start.axis = m_placement.GetZAxis();
        // The member holds the full angle in degrees, the shape half of it in radians: 60 becomes
        // 30 degrees, about 0.5236.
        start.halfAngle = m_angle / 2.0 * DTR;
    }
    if (refit) {
        // The model's axis points the way the radius shrinks: from the opening to the apex.
        state.axis = -ToVec3(start.axis).normalized();
        state.phi = start.halfAngle;
        const Vec3 apex = set.FromWorld(ToVec3(start.apex));
        const double apexHeight = apex.dot(state.axis);
        // The axis point is the one nearest the origin. For an apex height of 2 and a half angle
        // of 30 degrees, s is 1; the conversion after the fit gives back 1 / 0.5 = 2.
        state.point = apex - apexHeight * state.axis;
        state.s = apexHeight * std::sin(state.phi);
        starts.push_back(state);
    }
    // The cone's axis need not be the direction of greatest spread, so each principal axis is
    // tried.
    for (int k = 0; k < 3; ++k) {
        if (ConeStart(set, set.axes.col(k), state))
            starts.push_back(state);
        CylinderModel::State cylinder;
        if (CylinderStart(set, set.axes.col(k), cylinder)) {
            // Copies only the axis part the two models share. The angle and s must be set
            // afterwards: at angle 0, s is the cylinder's radius.
            static_cast<AxisState&>(state) = cylinder;
            state.phi = 0.0;
            state.s = cylinder.radius;
            starts.push_back(state);
        }
    }
    SolveOutcome outcome;
    if (!BestMinimum(ConeModel{set}, starts, MaxIterations(), state, outcome, Monitor())) {
        reason = BKWLang.Get("The cone fit did not converge.");
        return false;
    }
    SetIterations(outcome.iterations);
    if (outcome.conditioning < 1e-15) {
        reason = BKWLang.Get("The points do not determine a cone.");
        return false;
    }
    // Reversing both axis and angle describes the same cone with the same apex, since both signs
    // cancel in axis * s / sin(phi). Afterwards the axis points to the apex again.
    if (state.phi < 0.0) {
        state.axis = -state.axis;
        state.phi = -state.phi;
    }
    const double sine = std::sin(state.phi);
    // Near sine 0 the apex runs off to infinity, as on a cylinder; near cosine 0 the cone flattens
    // into a plane.
    if (!(sine > 1e-9) || !(std::cos(state.phi) > 1e-9)) {
        reason = BKWLang.Get("The points lie on a cylinder or a plane; they do not determine a cone's apex.");
        return false;
    }
    auto shape = std::make_unique<GFCone>();
    const Vec3 apex = state.point + state.axis * (state.s / sine);
    shape->apex = ToVector(set.ToWorld(apex));
    shape->axis = ToVector(-state.axis);
    shape->halfAngle = state.phi;
    // The length reaches from the apex, along the axis, to the farthest point on the opening side.
    for (const Vec3& p : set.p)
        shape->length = std::max(shape->length, (apex - p).dot(state.axis) * set.scale);
    PlaceKeepingX(m_placement, shape->apex, shape->axis);
    m_angle = 2.0 * shape->halfAngle * RTD;
    m_length = shape->length;
    m_shape = std::move(shape);
    return true;
}

bool ConeFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    const Vector d = point - m_shape->apex;
    const double height = d.Dot(m_shape->axis);
    Vector radial = d - m_shape->axis * height;
    // Taken before Normalize changes the vector; the distance below needs the original length.
    const double rho = radial.Length();
    if (!radial.Normalize()) {
        Transform frame;
        frame.Set(m_shape->apex, m_shape->axis);
        radial = frame.GetXAxis();
    }
    const double c = std::cos(m_shape->halfAngle), s = std::sin(m_shape->halfAngle);
    normal = radial * c - m_shape->axis * s;
    // Positive outside the cone, negative inside. At a half angle of 30 degrees, radius 2 and
    // height 2 give 1.732 - 1 = 0.732.
    const double distance = rho * c - height * s;
    foot = point - normal * distance;
    return true;
}

void ConeFit::ReportShape(CStringArray& lines) const
{
    lines.Add(FormatPosition("Apex:", m_shape->apex));
    lines.Add(FormatDirection("Axis direction:", m_shape->axis));
    CString line;
    line.Format("%s %.6f", BKWLang.Get("Included angle (deg):"), 2.0 * m_shape->halfAngle * RTD);
    lines.Add(line);
    lines.Add(FormatLength("Length:", m_shape->length));
}

void ConeFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Apex"), m_shape->apex);
}
