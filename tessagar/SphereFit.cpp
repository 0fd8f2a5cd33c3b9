#include "tessagar/SphereFit.h"

#include "olmarek/BKWLanguageSupport.h"
#include "tessagar/GFSphereProfile.h"
#include "tessagar/solve/LeastSquares.h"
#include "tessagar/solve/PointSet.h"
#include "tessagar/solve/SphereModel.h"

#include <cmath>

using namespace tessagar;

namespace
{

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
    if (m_fixedRadius && !(m_radius > 0.0)) {
        reason = BKWLang.Get("The fixed radius of a sphere fit must be positive.");
        return false;
    }
    if (m_fixedRadius)
        state.radius = m_radius / set.scale;
    const SolveOutcome outcome = m_fixedRadius
                                     ? Minimise(FixedRadiusSphereModel{SphereModel{set}}, state, MaxIterations(), Monitor())
                                     : Minimise(SphereModel{set}, state, MaxIterations(), Monitor());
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
