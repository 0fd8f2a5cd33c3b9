#include "tessagar/SphereFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFSphereProfile.h"
#include "tessagar/solve/LeastSquares.h"
#include "tessagar/solve/PointSet.h"

#include <cmath>

using namespace tessagar;

namespace
{

struct SphereModel {
    static constexpr int P = 4;
    struct State {
        Vec3 centre;
        double radius;
    };
    const PointSet& set;

    template <class Mat, class Vec> double Normal(const State& s, Mat& A, Vec& g) const
    {
        A.setZero();
        g.setZero();
        double cost = 0.0;
        Eigen::Vector4d j;
        for (size_t i = 0; i < set.p.size(); ++i) {
            const Vec3 d = set.p[i] - s.centre;
            const double length = d.norm();
            const Vec3 u = length > 0.0 ? Vec3(d / length) : Vec3::UnitZ();
            const double r = length - s.radius - set.Target(i, u);
            j << -u, -1.0;
            A.noalias() += j * j.transpose();
            g.noalias() += j * r;
            cost += r * r;
        }
        return cost;
    }
    double Cost(const State& s) const
    {
        double cost = 0.0;
        for (size_t i = 0; i < set.p.size(); ++i) {
            const Vec3 d = set.p[i] - s.centre;
            const double length = d.norm();
            const double r = length - s.radius - set.Target(i, length > 0.0 ? Vec3(d / length) : Vec3::UnitZ());
            cost += r * r;
        }
        return cost;
    }
    template <class Vec> State Apply(const State& s, const Vec& delta) const
    {
        return {s.centre + delta.template head<3>(), s.radius + delta[3]};
    }
};

// |p|^2 = 2 c.p + k by linear least squares; false when the points lie in a plane.
bool AlgebraicSphere(const PointSet& set, Vec3& centre, double& radius)
{
    Eigen::MatrixXd a(set.p.size(), 4);
    Eigen::VectorXd b(set.p.size());
    for (size_t i = 0; i < set.p.size(); ++i) {
        a.row(Eigen::Index(i)) << set.p[i].transpose(), 1.0;
        b[Eigen::Index(i)] = set.p[i].squaredNorm();
    }
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
    qr.setThreshold(1e-12);
    if (qr.rank() < 4)
        return false;
    const Eigen::Vector4d s = qr.solve(b);
    centre = s.head<3>() / 2.0;
    const double r2 = s[3] + centre.squaredNorm();
    radius = r2 > 0.0 ? std::sqrt(r2) : 0.0;
    return r2 > 0.0;
}

} // namespace

SphereFit::SphereFit() : ShapeFit(new GFSphereProfile)
{
}

bool SphereFit::Solve(const PointSet& set, CString& reason)
{
    SphereModel::State state;
    if (m_guess && IsRefitting()) {
        state = {set.FromWorld(ToVec3(m_guess->centre)), m_guess->radius / set.scale};
    } else if (!(set.spread[2] > 1e-7 * set.spread[0]) || !AlgebraicSphere(set, state.centre, state.radius)) {
        reason = BKWLang.Get("The points lie in a plane; they do not determine a sphere.");
        return false;
    }
    const SolveOutcome outcome = Minimise(SphereModel{set}, state, MaxIterations(), Monitor());
    SetIterations(outcome.iterations);
    if (!outcome.converged || !(state.radius > 0.0)) {
        reason = BKWLang.Get("The sphere fit did not converge.");
        return false;
    }
    if (outcome.conditioning < 1e-15) {
        reason = BKWLang.Get("The points do not determine a sphere.");
        return false;
    }
    auto shape = std::make_unique<GFSphere>();
    shape->centre = ToVector(set.ToWorld(state.centre));
    shape->radius = state.radius * set.scale;
    m_shape = std::move(shape);
    return true;
}

bool SphereFit::Project(const Vector& point, Vector& foot, Vector& normal) const
{
    if (!m_shape)
        return false;
    normal = point - m_shape->centre;
    if (!normal.Normalize())
        normal = Vector(0.0, 0.0, 1.0);
    foot = m_shape->centre + normal * m_shape->radius;
    return true;
}

void SphereFit::ReportShape(CStringArray& lines) const
{
    lines.Add(FormatPosition("Center:", m_shape->centre));
    lines.Add(FormatLength("Radius:", m_shape->radius));
    lines.Add(FormatLength("Diameter:", 2.0 * m_shape->radius));
}

void SphereFit::AddCardinalPoints(VectorNamedArray& points) const
{
    points.Add(BKWLang.Get("Center"), m_shape->centre);
}
