#include "tessagar/solve/PointSet.h"

#include <cmath>

namespace tessagar
{

bool PointSet::Build()
{
    Vec3 sum = Vec3::Zero();
    for (const Vec3& w : p)
        sum += w;
    return Build(sum);
}

bool PointSet::Build(const Vec3& sum)
{
    const size_t n = p.size();
    // Offsets and directions come together, one a point, or not at all.
    const bool withOffsets = !offset.empty();
    if (n == 0 || (withOffsets && offset.size() != n) || direction.size() != offset.size())
        return false;
    // The mean first, so far-away data keep their digits.
    centre = sum / double(n);
    // The moments are symmetric: six sums.
    double xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0;
    for (Vec3& w : p) {
        w -= centre;
        xx += w.x() * w.x();
        xy += w.x() * w.y();
        xz += w.x() * w.z();
        yy += w.y() * w.y();
        yz += w.y() * w.z();
        zz += w.z() * w.z();
    }
    Eigen::Matrix3d moments;
    moments << xx, xy, xz, xy, yy, yz, xz, yz, zz;
    scale = std::sqrt(moments.trace() / double(n));
    if (!(scale > 0.0))
        scale = 1.0;
    anyOffset = false;
    for (Vec3& w : p)
        w /= scale;
    for (size_t i = 0; withOffsets && i < n; ++i) {
        offset[i] /= scale;
        anyOffset = anyOffset || offset[i] != 0.0;
        const double length = direction[i].norm();
        direction[i] = length > 0.0 ? Vec3(direction[i] / length) : Vec3::Zero();
    }
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eigen(moments / (double(n) * scale * scale));
    for (int k = 0; k < 3; ++k) {
        axes.col(k) = eigen.eigenvectors().col(2 - k);
        spread[k] = std::sqrt(std::max(0.0, eigen.eigenvalues()[2 - k]));
    }
    if (axes.determinant() < 0.0)
        axes.col(2) = -axes.col(2);
    return true;
}

Eigen::Matrix3d FrameAbout(const Vec3& axis)
{
    const Vec3 z = axis.normalized();
    // The coordinate axis least aligned with z seeds the first perpendicular.
    Eigen::Index smallest;
    z.cwiseAbs().minCoeff(&smallest);
    const Vec3 seed = Vec3::Unit(smallest);
    const Vec3 x = (seed - seed.dot(z) * z).normalized();
    Eigen::Matrix3d r;
    r.col(0) = x;
    r.col(1) = z.cross(x);
    r.col(2) = z;
    return r;
}

bool AlgebraicCircle(const std::vector<Eigen::Vector2d>& q, Eigen::Vector2d& centre, double& radius)
{
    if (q.size() < 3)
        return false;
    Eigen::MatrixXd a(q.size(), 3);
    Eigen::VectorXd b(q.size());
    for (size_t i = 0; i < q.size(); ++i) {
        a.row(Eigen::Index(i)) << q[i].x(), q[i].y(), 1.0;
        b[Eigen::Index(i)] = q[i].squaredNorm();
    }
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
    qr.setThreshold(1e-10);
    if (qr.rank() < 3)
        return false;
    const Eigen::Vector3d s = qr.solve(b);
    centre = s.head<2>() / 2.0;
    const double r2 = s[2] + centre.squaredNorm();
    if (!(r2 > 0.0))
        return false;
    radius = std::sqrt(r2);
    return true;
}

} // namespace tessagar
