/*
 * Fits a circle in space by finding a starting circle in the points' principal plane and refining
 * centre, normal and radius together by least squares. Solve works in the point set's own scaled
 * coordinates and converts back only when it builds the shape. Project and Residual then measure
 * points against that shape, so they depend on an earlier successful Solve.
 */
#include "tessagar/CircleFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFCircProfile.h"
#include "tessagar/solve/LeastSquares.h"
#include "tessagar/solve/SpaceCircleModel.h"

#include <cmath>

using namespace tessagar;

IMPLEMENT_DYNCREATE(CircleFit, GeomFit)

CircleFit::CircleFit() : ShapeFit(new GFCircProfile)
{
}

bool CircleFit::Solve(const PointSet& set, CString& reason)
{
    // From the circle of least algebraic error in the points' principal plane, plane and circle
    // are fitted together.
    const Vec3 axis = set.axes.col(2), x = set.axes.col(0), y = axis.cross(x);
    Eigen::Vector2d centre;
    double radius;
    // Written as a negated comparison so that coincident points (0 > 0) and NaN are refused too.
    if (!(set.spread[1] > 1e-7 * set.spread[0]) || !AlgebraicCircle(set.p, x, y, centre, radius)) {
        reason = BKWLang.Get("The points lie on a line; they do not determine a circle.");
        return false;
    }
    SpaceCircleModel::State state{x * centre.x() + y * centre.y(), axis, radius};
    const SolveOutcome outcome = Minimise(SpaceCircleModel{set}, state, MaxIterations(), Monitor());
    // Stored before the checks, so a failed fit also leaves its iteration count.
    SetIterations(outcome.iterations);
    if (!outcome.converged || !(state.radius > 0.0)) {
        reason = BKWLang.Get("The circle fit did not converge.");
        return false;
    }
    if (outcome.conditioning < 1e-15) {
        reason = BKWLang.Get("The points do not determine a circle.");
        return false;
    }
    Vec3 normal = state.normal;
    // A normal and its opposite describe the same circle. A refit keeps the side of the guess, so
    // the direction does not flip between runs.
    if (m_guess && IsRefitting())
        normal *= normal.dot(ToVec3(m_guess->normal)) < 0.0 ? -1.0 : 1.0;
    else
        normal = ToVec3(Orient(ToVector(normal), ToVector(set.centre)));
    auto shape = std::make_unique<GFCircle>();
    shape->centre = ToVector(set.ToWorld(state.centre));
    shape->normal = ToVector(normal);
    shape->radius = state.radius * set.scale;
    // Replaced only on success; the failure returns above leave the earlier shape in place.
    m_shape = std::move(shape);
    return true;
}

bool CircleFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    const Vector d = point - m_shape->centre;
    normal = d - m_shape->normal * d.Dot(m_shape->normal);
    // A point on the circle's axis has no radial direction and is equally far from the whole
    // circle, so the frame's x axis is taken.
    if (!normal.Normalize()) {
        Transform frame;
        frame.Set(m_shape->centre, m_shape->normal);
        normal = frame.GetXAxis();
    }
    foot = m_shape->centre + normal * m_shape->radius;
    return true;
}

double CircleFit::Residual(const Vector& point, const Vector& foot, const Vector& normal, double target) const
{
    const double radial = (point - foot).Dot(normal) - target;
    const double height = (point - m_shape->centre).Dot(m_shape->normal);
    // Radial miss -3 and height 4 give -5: the length is the full distance, the sign that of the
    // radial miss.
    return std::copysign(std::sqrt(radial * radial + height * height), radial);
}

void CircleFit::ReportShape(CStringArray& lines) const
{
    lines.Add(FormatPosition("Center:", m_shape->centre));
    lines.Add(FormatDirection("Normal:", m_shape->normal));
    lines.Add(FormatLength("Radius:", m_shape->radius));
    lines.Add(FormatLength("Diameter:", 2.0 * m_shape->radius));
}

void CircleFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Center"), m_shape->centre);
}
