/*
 * Fits a paraboloid iteratively from several starts and keeps the result as vertex, axis, focal
 * length and depth. Solve gathers the starts, lets BestMinimum choose among the minima, then turns
 * the winner so that its axis points into the bowl. The iteration runs in scaled coordinates with
 * curvature k, while m_shape, m_placement, m_parameter and m_length hold world units. Those last
 * three are overwritten by a successful fit, so the start has to be read from them first.
 */
#include "tessagar/ParaboloidFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFParaboloidProfile.h"
#include "tessagar/solve/AxisModels.h"
#include "tessagar/solve/BestStart.h"

#include <algorithm>
#include <cmath>

using namespace tessagar;

IMPLEMENT_DYNCREATE(ParaboloidFit, GeomFit)

ParaboloidFit::ParaboloidFit() : ShapeFit(new GFParaboloidProfile)
{
}

bool ParaboloidFit::Solve(const PointSet& set, CString& reason)
{
    // Written as a negated comparison so that a NaN spread is refused too.
    if (!(set.spread[2] > 1e-7 * set.spread[0])) {
        reason = BKWLang.Get("The points lie in a plane; they do not determine a paraboloid.");
        return false;
    }
    std::vector<ParaboloidModel::State> starts;
    ParaboloidModel::State state;
    GFParaboloid start;
    // A guess takes precedence over the placement and parameter. The placement's origin is the
    // focus, so the vertex lies one focal length back along the axis: a parameter of 8 gives a
    // focal length of 2.
    if (m_guess) {
        start = *m_guess;
    } else if (m_parameter > 0.0) {
        start.axis = m_placement.GetZAxis();
        start.focalLength = m_parameter / 4.0;
        start.vertex = m_placement.GetTranslation() - start.axis * start.focalLength;
    }
    if (IsRefitting() && start.focalLength > 0.0) {
        state.point = set.FromWorld(ToVec3(start.vertex));
        state.axis = ToVec3(start.axis).normalized();
        // World depth is r^2 / (4 f); dividing lengths by the scale turns this into k = scale / (4
        // f). With scale 10 and f = 5, k is 0.5, and the inverse below gives 5 again.
        state.k = set.scale / (4.0 * start.focalLength);
        starts.push_back(state);
    }
    // The principal directions are tried on a refit as well, so a poor start does not decide the
    // result alone. ParaboloidStart writes the state only on success.
    for (int k = 0; k < 3; ++k)
        if (ParaboloidStart(set, set.axes.col(k), state))
            starts.push_back(state);
    SolveOutcome outcome;
    if (!BestMinimum(ParaboloidModel{set}, starts, MaxIterations(), state, outcome, Monitor())) {
        reason = BKWLang.Get("The paraboloid fit did not converge.");
        return false;
    }
    SetIterations(outcome.iterations);
    // A k near zero is practically a plane, and its focal length would grow without bound.
    if (outcome.conditioning < 1e-15 || !(std::fabs(state.k) > 1e-9)) {
        reason = BKWLang.Get("The points do not determine a paraboloid.");
        return false;
    }
    // Negating both the axis and k describes the same surface. It makes the focal length positive
    // and must precede the depth, which is measured along the final axis.
    if (state.k < 0.0) {
        state.axis = -state.axis;
        state.k = -state.k;
    }
    auto shape = std::make_unique<GFParaboloid>();
    shape->vertex = ToVector(set.ToWorld(state.point));
    shape->axis = ToVector(state.axis);
    shape->focalLength = set.scale / (4.0 * state.k);
    for (const Vec3& p : set.p)
        shape->depth = std::max(shape->depth, (p - state.point).dot(state.axis) * set.scale);
    PlaceKeepingX(m_placement, shape->vertex + shape->axis * shape->focalLength, shape->axis);
    m_parameter = 4.0 * shape->focalLength;
    m_length = shape->depth;
    m_shape = std::move(shape);
    return true;
}

bool ParaboloidFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    // The frame's rotation about the axis is arbitrary, which does no harm because the surface is
    // symmetric about it. Lengths here are in world units, so k is 1 / (4 f) without the scale.
    const Eigen::Matrix3d r = FrameAbout(ToVec3(m_shape->axis));
    const Vec3 local = r.transpose() * ToVec3(point - m_shape->vertex);
    Vec3 f, n;
    ParaboloidFoot(1.0 / (4.0 * m_shape->focalLength), local, f, n);
    foot = m_shape->vertex + ToVector(r * f);
    normal = ToVector(r * n);
    return true;
}

void ParaboloidFit::ReportShape(CStringArray& lines) const
{
    lines.Add(FormatPosition("Vertex:", m_shape->vertex));
    lines.Add(FormatPosition("Focus:", m_shape->vertex + m_shape->axis * m_shape->focalLength));
    lines.Add(FormatDirection("Axis direction:", m_shape->axis));
    lines.Add(FormatLength("Focal length:", m_shape->focalLength));
}

void ParaboloidFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Vertex"), m_shape->vertex);
    points.Add(BKWLang.Get("Focus"), m_shape->vertex + m_shape->axis * m_shape->focalLength);
}
