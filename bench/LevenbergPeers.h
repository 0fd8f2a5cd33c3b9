#pragma once
// Shape fits written independently of the program with Eigen, over points packed as doubles: the
// principal axes from one pass of sums and a 3 x 3 eigen solve; the cylinder and the sphere by
// Levenberg-Marquardt from the principal axis or the centroid, one pass a step for the normal
// equations; the circle from the principal plane and a 2-D Levenberg-Marquardt circle in it, and the
// circle of least distances in space refined from that one. They are the peers of the fit benchmarks.
#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <vector>

namespace levenberg_peers
{

using V3 = Eigen::Vector3d;

inline V3 Mean(const std::vector<V3>& points)
{
    V3 m = V3::Zero();
    for (const V3& p : points)
        m += p;
    return m / double(points.size());
}

struct Moments {
    V3 mean;
    Eigen::Matrix3d axes; // columns, smallest spread first
};

// The mean and principal axes from one pass of sums over the packed coordinates, taken about the
// first point so that far points keep their digits.
inline Moments Principal(const std::vector<V3>& points)
{
    const double* p = points.front().data();
    const double* end = p + 3 * points.size();
    const double ox = p[0], oy = p[1], oz = p[2];
    double x = 0, y = 0, z = 0, xx = 0, xy = 0, xz = 0, yy = 0, yz = 0, zz = 0;
    for (; p != end; p += 3) {
        const double dx = p[0] - ox, dy = p[1] - oy, dz = p[2] - oz;
        x += dx;
        y += dy;
        z += dz;
        xx += dx * dx;
        xy += dx * dy;
        xz += dx * dz;
        yy += dy * dy;
        yz += dy * dz;
        zz += dz * dz;
    }
    const double n = double(points.size());
    const V3 shift(x / n, y / n, z / n);
    Eigen::Matrix3d c;
    c << xx, xy, xz, xy, yy, yz, xz, yz, zz;
    c -= n * shift * shift.transpose();
    return {V3(ox, oy, oz) + shift, Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(c).eigenvectors()};
}

// A rotation whose third column is the unit axis.
inline Eigen::Matrix3d Frame(const V3& z)
{
    const V3 seed = std::fabs(z.x()) < 0.6 ? V3::UnitX() : V3::UnitY();
    const V3 x = (seed - seed.dot(z) * z).normalized();
    Eigen::Matrix3d r;
    r << x, z.cross(x), z;
    return r;
}

// Levenberg-Marquardt: `normal` accumulates J'J, J'r and the cost in one pass, `apply` moves the state.
template <int P, class State, class Normal, class Apply>
State Levenberg(State s, double scale, const Normal& normal, const Apply& apply)
{
    using Mat = Eigen::Matrix<double, P, P>;
    using Vec = Eigen::Matrix<double, P, 1>;
    Mat a, a2;
    Vec g, g2;
    double cost = normal(s, a, g), lambda = 1e-4;
    for (int iteration = 0; iteration < 100 && lambda < 1e10; ++iteration) {
        Mat m = a;
        m.diagonal() *= 1.0 + lambda;
        const Vec d = m.ldlt().solve(-g);
        const State t = apply(s, d);
        const double trial = normal(t, a2, g2);
        // Done when a step is rounding, when a taken one no longer lowers the cost it resolves, or
        // when a short step fails only by the cost's rounding.
        if (d.norm() < 1e-13 * scale)
            break;
        if (trial <= cost) {
            const bool settled = cost - trial <= 1e-14 * cost;
            s = t;
            a = a2;
            g = g2;
            cost = trial;
            lambda = std::max(lambda * 0.1, 1e-12);
            if (settled)
                break;
        } else {
            if (d.norm() < 1e-9 * scale)
                break;
            lambda *= 10.0;
        }
    }
    return s;
}

struct Sphere {
    V3 centre;
    double radius;
};

inline Sphere PeerSphere(const std::vector<V3>& points)
{
    const V3 mean = Mean(points);
    double sum = 0.0;
    for (const V3& p : points)
        sum += (p - mean).norm();
    const double start = sum / double(points.size());
    auto normal = [&](const Sphere& s, Eigen::Matrix4d& a, Eigen::Vector4d& g) {
        a.setZero();
        g.setZero();
        double cost = 0.0;
        for (const V3& p : points) {
            const V3 d = p - s.centre;
            const double l = d.norm(), r = l - s.radius;
            Eigen::Vector4d j;
            j << -d / l, -1.0;
            a.noalias() += j * j.transpose();
            g += j * r;
            cost += r * r;
        }
        return cost;
    };
    auto apply = [](const Sphere& s, const Eigen::Vector4d& d) {
        return Sphere{s.centre + d.head<3>(), s.radius + d[3]};
    };
    return Levenberg<4>(Sphere{mean, start}, start, normal, apply);
}

struct Cylinder {
    V3 point, axis;
    double radius;
};

inline Cylinder PeerCylinder(const std::vector<V3>& points)
{
    const Moments moments = Principal(points);
    const V3 mean = moments.mean, axis = moments.axes.col(2);
    double sum = 0.0;
    for (const V3& p : points) {
        const V3 d = p - mean;
        sum += (d - d.dot(axis) * axis).norm();
    }
    const double start = sum / double(points.size());
    auto normal = [&](const Cylinder& c, Eigen::Matrix<double, 5, 5>& a, Eigen::Matrix<double, 5, 1>& g) {
        const Eigen::Matrix3d rt = Frame(c.axis).transpose();
        a.setZero();
        g.setZero();
        double cost = 0.0;
        for (const V3& p : points) {
            const V3 l = rt * (p - c.point);
            const double rho = std::sqrt(l.x() * l.x() + l.y() * l.y()), ux = l.x() / rho, uy = l.y() / rho;
            const double r = rho - c.radius;
            Eigen::Matrix<double, 5, 1> j;
            j << -ux, -uy, -ux * l.z(), -uy * l.z(), -1.0;
            a.noalias() += j * j.transpose();
            g += j * r;
            cost += r * r;
        }
        return cost;
    };
    auto apply = [](const Cylinder& c, const Eigen::Matrix<double, 5, 1>& d) {
        const Eigen::Matrix3d f = Frame(c.axis);
        Cylinder next{c.point + f * V3(d[0], d[1], 0.0), (f * V3(d[2], d[3], 1.0)).normalized(), c.radius + d[4]};
        return next;
    };
    return Levenberg<5>(Cylinder{mean, axis, start}, start, normal, apply);
}

struct Circle {
    V3 centre, normal;
    double radius;
};

// The principal plane, the points' coordinates in it packed, and the 2-D circle fitted there.
inline Circle PeerCircle(const std::vector<V3>& points)
{
    const Moments moments = Principal(points);
    const V3 u = moments.axes.col(2), v = moments.axes.col(1);
    std::vector<double> planar(2 * points.size());
    double radii = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const V3 d = points[i] - moments.mean;
        planar[2 * i] = d.dot(u);
        planar[2 * i + 1] = d.dot(v);
        radii += std::hypot(planar[2 * i], planar[2 * i + 1]);
    }
    const double start = radii / double(points.size());
    auto normal = [&](const Eigen::Vector3d& c, Eigen::Matrix3d& a, Eigen::Vector3d& g) {
        a.setZero();
        g.setZero();
        double cost = 0.0;
        for (const double *p = planar.data(), *end = p + planar.size(); p != end; p += 2) {
            const double dx = p[0] - c[0], dy = p[1] - c[1], l = std::sqrt(dx * dx + dy * dy), r = l - c[2];
            const Eigen::Vector3d j(-dx / l, -dy / l, -1.0);
            a.noalias() += j * j.transpose();
            g += j * r;
            cost += r * r;
        }
        return cost;
    };
    auto apply = [](const Eigen::Vector3d& c, const Eigen::Vector3d& d) -> Eigen::Vector3d { return c + d; };
    const Eigen::Vector3d c = Levenberg<3>(Eigen::Vector3d(0.0, 0.0, start), start, normal, apply);
    return Circle{moments.mean + c[0] * u + c[1] * v, moments.axes.col(0), c[2]};
}

// The circle of least orthogonal distances in space, plane and circle together (two residuals a
// point: its height above the plane and its radial miss in it), refined from PeerCircle's.
inline Circle PeerSpaceCircle(const std::vector<V3>& points)
{
    const Circle start = PeerCircle(points);
    auto normal = [&](const Circle& c, Eigen::Matrix<double, 6, 6>& a, Eigen::Matrix<double, 6, 1>& g) {
        const Eigen::Matrix3d f = Frame(c.normal);
        a.setZero();
        g.setZero();
        double cost = 0.0;
        for (const V3& p : points) {
            const V3 w = p - c.centre;
            const double h = w.dot(c.normal);
            const V3 v = w - h * c.normal;
            const double rho = v.norm();
            const V3 u = v / rho;
            const double e = rho - c.radius;
            Eigen::Matrix<double, 6, 1> jh, je;
            jh << -c.normal, w.dot(f.col(0)), w.dot(f.col(1)), 0.0;
            je << -u, -h * u.dot(f.col(0)), -h * u.dot(f.col(1)), -1.0;
            a.noalias() += jh * jh.transpose() + je * je.transpose();
            g += jh * h + je * e;
            cost += h * h + e * e;
        }
        return cost;
    };
    auto apply = [](const Circle& c, const Eigen::Matrix<double, 6, 1>& d) {
        const Eigen::Matrix3d f = Frame(c.normal);
        return Circle{c.centre + d.head<3>(), (f * V3(d[3], d[4], 1.0)).normalized(), c.radius + d[5]};
    };
    return Levenberg<6>(start, start.radius, normal, apply);
}

} // namespace levenberg_peers
