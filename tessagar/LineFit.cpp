/*
 * Fits a line in closed form and stores it as the segment that spans the data. Solve works in the
 * point set's scaled coordinates, with the mean at the origin, and converts only the two end
 * points to world units. The other methods read that segment: Project returns false without one,
 * while ReportShape and AddCardinalPoints dereference it and so need a completed fit.
 */
#include "tessagar/LineFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFLineProfile.h"
#include "tessagar/solve/PointSet.h"

#include <algorithm>
#include <cmath>

using namespace tessagar;

IMPLEMENT_DYNCREATE(LineFit, GeomFit)

LineFit::LineFit() : ShapeFit(new GFLineProfile)
{
}

bool LineFit::Solve(const PointSet& set, CString& reason)
{
    if (!(set.spread[0] > 0.0)) {
        reason = BKWLang.Get("The points coincide; they do not determine a line.");
        return false;
    }
    // The orthogonal least-squares line is exact: the principal axis through the mean.
    Vec3 direction = set.axes.col(0);
    // The flip must come before the extents are taken: low becomes the first point and high the
    // second, so a refit runs the same way as its guess.
    if (m_guess && IsRefitting() && direction.dot(ToVec3(m_guess->second - m_guess->first)) < 0.0)
        direction = -direction;
    double low = HUGE_VAL, high = -HUGE_VAL;
    // Points at -2, 0.5 and 3 along the direction give ends at -2 and 3, whatever their order in
    // the set.
    for (const Vec3& p : set.p) {
        low = std::min(low, p.dot(direction));
        high = std::max(high, p.dot(direction));
    }
    SetIterations(0);
    auto shape = std::make_unique<GFLine>();
    shape->first = ToVector(set.ToWorld(low * direction));
    shape->second = ToVector(set.ToWorld(high * direction));
    m_shape = std::move(shape);
    return true;
}

bool LineFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    Vector direction = m_shape->second - m_shape->first;
    direction.Normalize();
    // The foot is not clamped to the segment: on a line from (0,0,0) to (10,0,0), the point
    // (12,3,0) has its foot at (12,0,0).
    foot = m_shape->first + direction * (point - m_shape->first).Dot(direction);
    normal = point - foot;
    // A point on the line leaves a zero vector with no direction, so a perpendicular to the line
    // stands in as the normal.
    if (!normal.Normalize()) {
        Transform perpendicular;
        perpendicular.Set(foot, direction);
        normal = perpendicular.GetXAxis();
    }
    return true;
}

void LineFit::ReportShape(CStringArray& lines) const
{
    Vector direction = m_shape->second - m_shape->first;
    direction.Normalize();
    lines.Add(FormatPosition("First point:", m_shape->first));
    lines.Add(FormatPosition("Second point:", m_shape->second));
    lines.Add(FormatDirection("Direction:", direction));
    lines.Add(FormatLength("Length:", m_shape->first.Distance(m_shape->second)));
}

void LineFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Start"), m_shape->first);
    points.Add(BKWLang.Get("End"), m_shape->second);
    points.Add(BKWLang.Get("Mid"), (m_shape->first + m_shape->second) * 0.5);
}
