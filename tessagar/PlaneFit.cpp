#include "tessagar/PlaneFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFPlaneProfile.h"
#include "tessagar/solve/LeastSquares.h"
#include "tessagar/solve/PointSet.h"

#include <algorithm>
#include <vector>

using namespace tessagar;

namespace
{

// With the spread required, the spread across the points' line must reach this part of the spread along it.
constexpr double kRequiredSpread = 1e-3;

// Signed distances n.p - d less the offsets; increments turn the normal about two perpendicular
// axes and move the plane along it.
struct PlaneModel {
    static constexpr int P = 3;
    struct State {
        Vec3 normal;
        double d;
    };
    const PointSet& set;

    template <class Mat, class Vec> double Normal(const State& s, Mat& normal, Vec& gradient) const
    {
        const Eigen::Matrix3d frame = FrameAbout(s.normal);
        // Sums in locals, which no store to the points can alias, so they stay in registers.
        Mat A = Mat::Zero();
        Vec g = Vec::Zero();
        double cost = 0.0;
        for (size_t i = 0; i < set.p.size(); ++i) {
            const Vec3& p = set.p[i];
            const double r = s.normal.dot(p) - s.d - set.Target(i, s.normal);
            const Eigen::Vector3d j(p.dot(frame.col(0)), p.dot(frame.col(1)), -1.0);
            A.noalias() += j * j.transpose();
            g.noalias() += j * r;
            cost += r * r;
        }
        normal = A;
        gradient = g;
        return cost;
    }
    double Cost(const State& s) const
    {
        double cost = 0.0;
        for (size_t i = 0; i < set.p.size(); ++i) {
            const double r = s.normal.dot(set.p[i]) - s.d - set.Target(i, s.normal);
            cost += r * r;
        }
        return cost;
    }
    template <class Vec> State Apply(const State& s, const Vec& delta) const
    {
        const Eigen::Matrix3d frame = FrameAbout(s.normal);
        return {(s.normal + delta[0] * frame.col(0) + delta[1] * frame.col(1)).normalized(), s.d + delta[2]};
    }
};

// Monotone chain over points in the XY plane: the outline counter-clockwise from the lowest-leftmost
// point; with `cornersOnly` points on a straight run of the outline are dropped.
std::vector<Vector> ConvexOutline(std::vector<Vector> points, bool cornersOnly)
{
    std::sort(points.begin(), points.end(),
              [](const Vector& a, const Vector& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const Vector& a, const Vector& b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    if (points.size() < 3)
        return points;
    auto turn = [](const Vector& o, const Vector& a, const Vector& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // A point is dropped on a clockwise turn, and on a straight one when only corners are kept.
    auto drops = [&](double t) { return cornersOnly ? t <= 0.0 : t < 0.0; };
    std::vector<Vector> outline(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && drops(turn(outline[k - 2], outline[k - 1], points[i])))
            --k;
        outline[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && drops(turn(outline[k - 2], outline[k - 1], points[i])))
            --k;
        outline[k++] = points[i];
    }
    outline.resize(k - 1);
    // Points all on one line come back along it twice: keep its two ends.
    if (!cornersOnly && outline.size() > points.size())
        return ConvexOutline(std::move(points), true);
    return outline;
}

} // namespace

IMPLEMENT_DYNCREATE(PlaneFit, GeomFit)

PlaneFit::PlaneFit() : ShapeFit(new GFPlaneProfile)
{
}

bool PlaneFit::Solve(const PointSet& set, CString& reason)
{
    if (!(set.spread[1] > (m_bRequireSpread ? kRequiredSpread : 1e-7) * set.spread[0])) {
        reason = BKWLang.Get("The points lie on a line; they do not determine a plane.");
        return false;
    }
    // The smallest principal axis through the mean is the answer without offsets; the iteration
    // takes the offsets in.
    // The sense is settled first: offsets lie on the normal's side.
    Vec3 start = set.axes.col(2);
    if (m_guess && IsRefitting())
        start *= start.dot(ToVec3(m_guess->normal)) < 0.0 ? -1.0 : 1.0;
    else if (IsRefitting())
        start *= start.dot(ToVec3(m_placement.GetZAxis())) < 0.0 ? -1.0 : 1.0;
    else
        start = ToVec3(Orient(ToVector(start), ToVector(set.centre)));
    PlaneModel::State state{start, 0.0};
    if (set.anyOffset) {
        const SolveOutcome outcome = Minimise(PlaneModel{set}, state, MaxIterations(), Monitor());
        SetIterations(outcome.iterations);
        if (!outcome.converged) {
            reason = BKWLang.Get("The plane fit did not converge.");
            return false;
        }
    } else if (Monitor() && !Monitor()->Iterated(0, 1)) {
        return false; // stopped: the fit says so
    }
    auto shape = std::make_unique<GFPlane>();
    shape->point = ToVector(set.ToWorld(state.normal * state.d));
    shape->normal = ToVector(state.normal);
    const Vector z = shape->normal;
    const Vector startX = m_placement.GetXAxis();
    m_placement.Set(shape->point, z);
    for (Vector x : {startX, Vector(0, 1, 0)}) {
        x -= z * x.Dot(z);
        if (x.Length() > 1e-6 && x.Normalize()) {
            m_placement.SetAxes(x, z.Cross(x), z);
            break;
        }
    }
    m_shape = std::move(shape);
    return true;
}

bool PlaneFit::GetResidualPlane(Vector& point, Vector& normal) const
{
    if (!m_shape)
        return false;
    point = m_shape->point;
    normal = m_shape->normal;
    return true;
}

bool PlaneFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    normal = m_shape->normal;
    foot = point - normal * (point - m_shape->point).Dot(normal);
    return true;
}

Transform PlaneFit::GetPlacement() const
{
    return m_shape ? m_placement : Transform();
}

void PlaneFit::GetBoundingPoints(VectorArray& points, bool exteriorOnly) const
{
    points.RemoveAll();
    if (!m_shape)
        return;
    const Transform toPlane = GetPlacement().GetInverse();
    std::vector<Vector> flat;
    for (int i = 0; i < GetNumPoints(); ++i) {
        if (!IsPointUsed(i))
            continue;
        Vector local = toPlane * GetPointPosition(i);
        local.z = 0.0;
        flat.push_back(local);
    }
    for (const Vector& corner : ConvexOutline(std::move(flat), exteriorOnly))
        points.Add(corner);
}

void PlaneFit::ReportShape(CStringArray& lines) const
{
    lines.Add(FormatPosition("Point:", m_shape->point));
    lines.Add(FormatDirection("Normal:", m_shape->normal));
}

void PlaneFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Center"), m_shape->point);
}

bool PlaneFit::ThreePtPlane(const Vector& a, const Vector& b, const Vector& c, Vector& point, Vector& normal)
{
    const Vector u = b - a;
    const Vector v = c - a;
    Vector n = u.Cross(v);
    // Collinear within the rounding of the two spans.
    if (n.Length() <= 1e-12 * u.Length() * v.Length() || !n.Normalize())
        return false;
    point = a;
    normal = n;
    return true;
}
