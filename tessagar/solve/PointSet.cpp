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
    SetScaleAndAxes(n, moments);
    anyOffset = false;
    for (Vec3& w : p)
        w /= scale;
    for (size_t i = 0; withOffsets && i < n; ++i) {
        offset[i] /= scale;
        anyOffset = anyOffset || offset[i] != 0.0;
        const double length = direction[i].norm();
        direction[i] = length > 0.0 ? Vec3(direction[i] / length) : Vec3::Zero();
    }
    return true;
}

bool PointSet::BuildFromMoments(size_t n, const Vec3& mean, const Eigen::Matrix3d& moments)
{
    p.clear();
    offset.clear();
    direction.clear();
    anyOffset = false;
    if (n == 0)
        return false;
    centre = mean;
    SetScaleAndAxes(n, moments);
    return true;
}

void PointSet::SetScaleAndAxes(size_t n, const Eigen::Matrix3d& moments)
{
    scale = std::sqrt(moments.trace() / double(n));
    if (!(scale > 0.0))
        scale = 1.0;
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eigen(moments / (double(n) * scale * scale));
    for (int k = 0; k < 3; ++k) {
        axes.col(k) = eigen.eigenvectors().col(2 - k);
        spread[k] = std::sqrt(std::max(0.0, eigen.eigenvalues()[2 - k]));
    }
    if (axes.determinant() < 0.0)
        axes.col(2) = -axes.col(2);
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
    // About the mean u = q - m the least-squares solution of u^2 + v^2 = a u + b v + c has
    // c = mean(u^2 + v^2) and (a, b) from the 2 x 2 moments against the third moments.
    Eigen::Vector2d mean = Eigen::Vector2d::Zero();
    for (const Eigen::Vector2d& p : q)
        mean += p;
    mean /= double(q.size());
    double uu = 0.0, uv = 0.0, vv = 0.0, uSquares = 0.0, vSquares = 0.0;
    for (const Eigen::Vector2d& p : q) {
        const double u = p.x() - mean.x(), v = p.y() - mean.y(), squared = u * u + v * v;
        uu += u * u;
        uv += u * v;
        vv += v * v;
        uSquares += u * squared;
        vSquares += v * squared;
    }
    Eigen::Matrix2d moments;
    moments << uu, uv, uv, vv;
    // Points on a line (their narrow spread under 1e-7 of the wide one) give no circle.
    const Eigen::Vector2d spread = Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d>(moments, Eigen::EigenvaluesOnly).eigenvalues();
    if (!(spread[0] > 1e-14 * spread[1]))
        return false;
    const Eigen::Vector2d ab = moments.ldlt().solve(Eigen::Vector2d(uSquares, vSquares));
    const Eigen::Vector2d offset = ab / 2.0;
    const double r2 = (uu + vv) / double(q.size()) + offset.squaredNorm();
    if (!offset.allFinite() || !(r2 > 0.0))
        return false;
    centre = mean + offset;
    radius = std::sqrt(r2);
    return true;
}

bool AlgebraicCircle(const std::vector<Vec3>& p, const Vec3& x, const Vec3& y, Eigen::Vector2d& centre,
                     double& radius)
{
    if (p.size() < 3)
        return false;
    // u^2 + v^2 = a u + b v + c by its normal equations, summed in one pass.
    double su = 0.0, sv = 0.0, uu = 0.0, uv = 0.0, vv = 0.0, uSquares = 0.0, vSquares = 0.0, squares = 0.0;
    for (const Vec3& w : p) {
        const double u = w.dot(x), v = w.dot(y), squared = u * u + v * v;
        su += u;
        sv += v;
        uu += u * u;
        uv += u * v;
        vv += v * v;
        uSquares += u * squared;
        vSquares += v * squared;
        squares += squared;
    }
    const double n = double(p.size());
    Eigen::Matrix2d about;
    about << uu - su * su / n, uv - su * sv / n, uv - su * sv / n, vv - sv * sv / n;
    // Points on a line (their narrow spread under 1e-7 of the wide one) give no circle.
    const Eigen::Vector2d spread = Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d>(about, Eigen::EigenvaluesOnly).eigenvalues();
    if (!(spread[0] > 1e-14 * spread[1]))
        return false;
    Eigen::Matrix3d normal;
    normal << uu, uv, su, uv, vv, sv, su, sv, n;
    const Vec3 abc = normal.ldlt().solve(Vec3(uSquares, vSquares, squares));
    const Eigen::Vector2d offset = abc.head<2>() / 2.0;
    const double r2 = abc[2] + offset.squaredNorm();
    if (!abc.allFinite() || !(r2 > 0.0))
        return false;
    centre = offset;
    radius = std::sqrt(r2);
    return true;
}

} // namespace tessagar
