/*
 * Solve flattens the scaled points into their plane, minimises from several starting ellipses and
 * keeps the cheapest converged one, converted to data units, in m_shape. Project and
 * AddCardinalPoints rebuild the minor axis as normal cross major axis, so those two stored
 * directions must stay perpendicular unit vectors. ReportShape and AddCardinalPoints use m_shape
 * unchecked and need a successful Solve before them.
 */
#include "tessagar/EllipseFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFEllipseProfile.h"
#include "tessagar/solve/EllipseModel.h"
#include "tessagar/solve/LeastSquares.h"

#include <cmath>
#include <numbers>
#include <utility>

using namespace tessagar;

IMPLEMENT_DYNCREATE(EllipseFit, GeomFit)

EllipseFit::EllipseFit() : ShapeFit(new GFEllipseProfile)
{
}

bool EllipseFit::Solve(const PointSet& set, CString& reason)
{
    // The plane leaves the normal's sign open. A refit with a guess keeps the side of the old
    // normal; otherwise Orient picks it.
    Vec3 normal = set.axes.col(2);
    if (m_guess && IsRefitting())
        normal *= normal.dot(ToVec3(m_guess->normal)) < 0.0 ? -1.0 : 1.0;
    else
        normal = ToVec3(Orient(ToVector(normal), ToVector(set.centre)));
    PlanarSet planar;
    if (!planar.Build(set, normal)) {
        reason = BKWLang.Get("The points lie on a line; they do not determine an ellipse.");
        return false;
    }
    std::vector<EllipseModel::State> starts;
    EllipseModel::State state;
    if (m_guess && IsRefitting()) {
        // The old ellipse is expressed in the new plane's frame, dropping what lies off the plane.
        // A major axis with components (0,1) there gives an angle of pi/2.
        const Vec3 centre = set.FromWorld(ToVec3(m_guess->centre));
        const Vec3 major = ToVec3(m_guess->majorAxis);
        starts.push_back({Vec2(centre.dot(planar.frame.col(0)), centre.dot(planar.frame.col(1))),
                          std::atan2(major.dot(planar.frame.col(1)), major.dot(planar.frame.col(0))),
                          m_guess->major / set.scale, m_guess->minor / set.scale});
    }
    if (AlgebraicEllipse(planar.q, state))
        starts.push_back(state);
    // The circle is tried even when the conic gave an ellipse, as one more chance of a lower
    // minimum. With equal radii any angle would do.
    if (AlgebraicCircle(planar.q, state.centre, state.a)) {
        state.b = state.a;
        state.angle = 0.0;
        starts.push_back(state);
    }
    const EllipseModel model{planar};
    bool found = false;
    SolveOutcome outcome;
    for (size_t i = 0; i < starts.size(); ++i) {
        // A stop returns false without setting a reason and gives up any minimum already found.
        if (!Monitor()->StartBegins(int(i), int(starts.size())))
            return false;
        EllipseModel::State start = starts[i];
        const SolveOutcome trial = Minimise(model, start, MaxIterations(), Monitor());
        if (trial.stopped)
            return false;
        if (trial.converged && start.a > 0.0 && start.b > 0.0 && (!found || trial.cost < outcome.cost)) {
            state = start;
            outcome = trial;
            found = true;
        }
    }
    // Reached as well when no start could be built at all.
    if (!found) {
        reason = BKWLang.Get("The ellipse fit did not converge.");
        return false;
    }
    SetIterations(outcome.iterations);
    // A circle leaves the turn of the axes open; any other lack of rank leaves the ellipse open.
    if (outcome.conditioning < 1e-15 && std::fabs(state.a - state.b) > 1e-12 * state.a) {
        reason = BKWLang.Get("The points do not determine an ellipse.");
        return false;
    }
    // The solver may end with the radii in either order. Swapping them with a quarter turn
    // describes the same ellipse: a = 2, b = 3, angle 0 becomes a = 3, b = 2, angle pi/2. This
    // must precede the major direction taken from the angle.
    if (state.b > state.a) {
        std::swap(state.a, state.b);
        state.angle += std::numbers::pi / 2.0;
    }
    const Vec2 major(std::cos(state.angle), std::sin(state.angle));
    auto shape = std::make_unique<GFEllipse>();
    shape->centre = ToVector(set.ToWorld(planar.ToScaled(state.centre)));
    shape->normal = ToVector(normal);
    shape->majorAxis = ToVector(planar.ToScaled(major));
    shape->major = state.a * set.scale;
    shape->minor = state.b * set.scale;
    m_shape = std::move(shape);
    return true;
}

bool EllipseFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    const Vector minorAxis = m_shape->normal.Cross(m_shape->majorAxis);
    const Vector d = point - m_shape->centre;
    // The part of d along the normal is dropped, so the foot lies in the ellipse's plane however
    // far off the point is.
    const Vec2 local(d.Dot(m_shape->majorAxis), d.Dot(minorAxis));
    Vec2 f;
    EllipseFoot(m_shape->major, m_shape->minor, local, f);
    // The gradient of x²/a² + y²/b² at the foot points outward. For radii 2 and 1 and foot (1.2,
    // 0.8) it is along (0.3, 0.8), not along the line from the centre.
    Vec2 n(f.x() / (m_shape->major * m_shape->major), f.y() / (m_shape->minor * m_shape->minor));
    n.normalize();
    foot = m_shape->centre + m_shape->majorAxis * f.x() + minorAxis * f.y();
    normal = m_shape->majorAxis * n.x() + minorAxis * n.y();
    return true;
}

void EllipseFit::ReportShape(CStringArray& lines) const
{
    lines.Add(FormatPosition("Center:", m_shape->centre));
    lines.Add(FormatDirection("Normal:", m_shape->normal));
    lines.Add(FormatDirection("Major axis:", m_shape->majorAxis));
    lines.Add(FormatLength("Major radius:", m_shape->major));
    lines.Add(FormatLength("Minor radius:", m_shape->minor));
}

void EllipseFit::AddCardinalPoints(VectorNamedArray& points) const
{
    const Vector minorAxis = m_shape->normal.Cross(m_shape->majorAxis);
    points.Add(BKWLang.Get("Center"), m_shape->centre);
    points.Add(BKWLang.Get("Major +"), m_shape->centre + m_shape->majorAxis * m_shape->major);
    points.Add(BKWLang.Get("Major -"), m_shape->centre - m_shape->majorAxis * m_shape->major);
    points.Add(BKWLang.Get("Minor +"), m_shape->centre + minorAxis * m_shape->minor);
    points.Add(BKWLang.Get("Minor -"), m_shape->centre - minorAxis * m_shape->minor);
}
