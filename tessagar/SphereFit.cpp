/*
 * Fits a sphere by minimising distances from a start that is either the guess of a refit or a
 * direct linear solution. Solve converts the start to scaled coordinates, chooses the model with
 * free or fixed radius, and converts the result back to world units only after it has passed the
 * checks. The linear solution ignores the offsets; they enter in the iteration. Project and the
 * reporting methods work from the stored shape alone.
 */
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

// |p|^2 = 2 c.p + k by linear least squares; false when the points lie in a plane. About the mean
// u = p - m the solution has k from the mean of |u|^2 and c from the 3 x 3 moments against the third
// moments.
bool AlgebraicSphere(const PointSet& set, Vec3& centre, double& radius)
{
    // Taking coordinates about the mean makes the sums of u vanish, which separates k from the
    // centre and leaves a 3 x 3 system. It also limits cancellation when the points lie far from
    // the origin.
    Vec3 mean = Vec3::Zero();
    for (const Vec3& p : set.p)
        mean += p;
    mean /= double(set.p.size());
    double xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0, squares = 0.0;
    Vec3 third = Vec3::Zero();
    for (const Vec3& p : set.p) {
        const Vec3 u = p - mean;
        const double squared = u.squaredNorm();
        xx += u.x() * u.x();
        xy += u.x() * u.y();
        xz += u.x() * u.z();
        yy += u.y() * u.y();
        yz += u.y() * u.z();
        zz += u.z() * u.z();
        squares += squared;
        third += squared * u;
    }
    Eigen::Matrix3d moments;
    moments << xx, xy, xz, xy, yy, yz, xz, yz, zz;
    const Vec3 spread = Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(moments, Eigen::EigenvaluesOnly).eigenvalues();
    // Eigen returns the eigenvalues in increasing order, so this compares the thinnest direction
    // with the widest. They are sums of squares: a ratio of 1e-14 is 1e-7 in length.
    if (!(spread[0] > 1e-14 * spread[2]))
        return false;
    const Vec3 offset = moments.ldlt().solve(third) / 2.0;
    // The squared radius is k plus the squared offset of the centre from the mean. Six points at
    // distance 1 along the positive and negative axes have squares 6 and offset 0, giving a radius
    // of 1.
    const double r2 = squares / double(set.p.size()) + offset.squaredNorm();
    if (!offset.allFinite() || !(r2 > 0.0))
        return false;
    centre = mean + offset;
    radius = std::sqrt(r2);
    return true;
}

} // namespace

IMPLEMENT_DYNCREATE(SphereFit, GeomFit)

SphereFit::SphereFit() : ShapeFit(new GFSphereProfile)
{
}

bool SphereFit::Solve(const PointSet& set, CString& reason)
{
    SphereModel::State state;
    if (m_guess && IsRefitting()) {
        // A refit's guess skips the flatness test and the linear solution; the conditioning check
        // after the iteration still applies to it.
        state = {set.FromWorld(ToVec3(m_guess->centre)), m_guess->radius / set.scale};
    } else if (!(set.spread[2] > 1e-7 * set.spread[0]) || !AlgebraicSphere(set, state.centre, state.radius)) {
        reason = BKWLang.Get("The points lie in a plane; they do not determine a sphere.");
        return false;
    }
    if (m_fixedRadius && !(m_radius > 0.0)) {
        reason = BKWLang.Get("The fixed radius of a sphere fit must be positive.");
        return false;
    }
    // Only the radius of the start is replaced; its centre is kept and the iteration moves it.
    if (m_fixedRadius)
        state.radius = m_radius / set.scale;
    const SolveOutcome outcome = m_fixedRadius
                                     ? Minimise(FixedRadiusSphereModel{SphereModel{set}}, state, MaxIterations(), Monitor())
                                     : Minimise(SphereModel{set}, state, MaxIterations(), Monitor());
    SetIterations(outcome.iterations);
    // The radius is an ordinary unknown in the free fit and the steps may carry it to zero or
    // below, so its sign is checked here.
    if (!outcome.converged || !(state.radius > 0.0)) {
        reason = BKWLang.Get("The sphere fit did not converge.");
        return false;
    }
    // This test comes after convergence because an iteration can settle although the points leave
    // some unknown practically free.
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
    // At the centre every direction is equally near, so Z is chosen. Elsewhere the normal points
    // outwards even for inner points: with radius 5 about the origin, (3,0,0) has its foot at
    // (5,0,0) and normal (1,0,0).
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
