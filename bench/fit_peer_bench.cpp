// Plane, cylinder, sphere and circle fits against a peer in the same run: the closed-form covariance
// plane from one pass of sums, and Levenberg-Marquardt from one start written here with Eigen for the others. Each reports
// nanoseconds per point for both, their ratio, and the largest difference of the fitted shapes.
#include "tessagar/CircleFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace fit_peer_bench
{

using V3 = Eigen::Vector3d;
constexpr double kPi = std::numbers::pi;

double Ripple(int i)
{
    return 1e-3 * std::sin(12.9898 * i);
}

// n points on a grid of (u, v) in [0, 1) over each shape, rippled along the normal and placed away
// from the origin.
std::vector<V3> Points(char kind, int n)
{
    const int rows = int(std::sqrt(double(n))) + 1;
    const V3 at(100.0, -50.0, 25.0);
    std::vector<V3> points;
    points.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const double u = double(i % rows) / rows, v = double(i / rows) / rows, e = Ripple(i);
        const double a = 2 * kPi * u;
        V3 p;
        switch (kind) {
        case 'p':
            p = V3(10 * u, 10 * v, e);
            break;
        case 'y':
            p = V3((5.0 + e) * std::cos(a), (5.0 + e) * std::sin(a), 20 * v);
            break;
        case 's': {
            const double t = 0.2 + 2.6 * v;
            p = V3(std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), std::cos(t)) * (10.0 + e);
            break;
        }
        default: {
            const double t = 2 * kPi * i / n;
            p = V3(std::cos(t), std::sin(t), 0.0) * (10.0 + e) + V3(0, 0, e);
            break;
        }
        }
        points.push_back(p + at);
    }
    return points;
}

V3 Mean(const std::vector<V3>& points)
{
    V3 m = V3::Zero();
    for (const V3& p : points)
        m += p;
    return m / double(points.size());
}

// The mean and the principal axes (columns, smallest spread first) of the points.
Eigen::Matrix3d Principal(const std::vector<V3>& points, V3& mean)
{
    mean = Mean(points);
    Eigen::Matrix3d c = Eigen::Matrix3d::Zero();
    for (const V3& p : points) {
        const V3 d = p - mean;
        c.noalias() += d * d.transpose();
    }
    return Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(c).eigenvectors();
}

// A rotation whose third column is the unit axis.
Eigen::Matrix3d Frame(const V3& z)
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
        if (trial <= cost) {
            s = t;
            a = a2;
            g = g2;
            cost = trial;
            lambda = std::max(lambda * 0.1, 1e-12);
        } else {
            lambda *= 10.0;
        }
        if (d.norm() < 1e-13 * scale)
            break;
    }
    return s;
}

struct Sphere {
    V3 centre;
    double radius;
};

Sphere PeerSphere(const std::vector<V3>& points)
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

Cylinder PeerCylinder(const std::vector<V3>& points)
{
    V3 mean;
    const Eigen::Matrix3d axes = Principal(points, mean);
    const V3 axis = axes.col(2);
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

Circle PeerCircle(const std::vector<V3>& points)
{
    V3 mean;
    const V3 n0 = Principal(points, mean).col(0);
    double sum = 0.0;
    for (const V3& p : points) {
        const V3 d = p - mean;
        sum += (d - d.dot(n0) * n0).norm();
    }
    const double start = sum / double(points.size());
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
    return Levenberg<6>(Circle{mean, n0, start}, start, normal, apply);
}

V3 Of(const Vector& v)
{
    return {v.x, v.y, v.z};
}

// The sine of the angle between two lines.
double Across(const V3& a, const V3& b)
{
    return a.normalized().cross(b.normalized()).norm();
}

// Times the program's fit and the peer's alternately; `difference` compares their last results.
template <class Fit, class Peer, class Difference>
void Race(benchmark::State& state, char kind, const Peer& peer, const Difference& difference)
{
    const std::vector<V3> points = Points(kind, int(state.range(0)));
    Fit fit;
    fit.ShowProgress(0);
    for (const V3& p : points)
        fit.AddData("", Vector(p.x(), p.y(), p.z()), 0.0, 0.0);
    using Clock = std::chrono::steady_clock;
    Clock::duration programTime{}, peerTime{};
    int fitted = 0;
    decltype(peer(points)) answer = peer(points);
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        fitted = fit.Fit(1, nullptr);
        const Clock::time_point t1 = Clock::now();
        answer = peer(points);
        const Clock::time_point t2 = Clock::now();
        programTime += t1 - t0;
        peerTime += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double runs = double(state.iterations()) * double(points.size());
    const double program = std::chrono::duration<double, std::nano>(programTime).count() / runs;
    const double other = std::chrono::duration<double, std::nano>(peerTime).count() / runs;
    state.counters["program_ns_per_point"] = program;
    state.counters["peer_ns_per_point"] = other;
    state.counters["ratio"] = program / other;
    state.counters["iterations"] = fit.GetIterations();
    state.counters["difference"] = fitted && fit.GetGeometry() ? difference(*fit.GetGeometry(), answer) : HUGE_VAL;
}

void PlaneAgainstCovariance(benchmark::State& state)
{
    struct Plane {
        V3 point, normal;
    };
    // One pass: the sums of the points and of their products about the first point, which keeps
    // far points' digits; the covariance follows from them.
    auto peer = [](const std::vector<V3>& points) {
        const V3 origin = points.front();
        V3 sum = V3::Zero();
        double xx = 0, xy = 0, xz = 0, yy = 0, yz = 0, zz = 0;
        for (const V3& p : points) {
            const double x = p.x() - origin.x(), y = p.y() - origin.y(), z = p.z() - origin.z();
            sum += V3(x, y, z);
            xx += x * x;
            xy += x * y;
            xz += x * z;
            yy += y * y;
            yz += y * z;
            zz += z * z;
        }
        const double n = double(points.size());
        const V3 mean = sum / n;
        Eigen::Matrix3d c;
        c << xx, xy, xz, xy, yy, yz, xz, yz, zz;
        c -= n * mean * mean.transpose();
        Plane plane;
        plane.point = origin + mean;
        plane.normal = Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(c).eigenvectors().col(0);
        return plane;
    };
    Race<PlaneFit>(state, 'p', peer, [](const GFPlane& shape, const Plane& plane) {
        return std::max(Across(Of(shape.normal), plane.normal), std::fabs((Of(shape.point) - plane.point).dot(plane.normal)));
    });
}
BENCHMARK(PlaneAgainstCovariance)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void CylinderAgainstLevenberg(benchmark::State& state)
{
    Race<CylinderFit>(state, 'y', PeerCylinder, [](const GFCylinder& shape, const Cylinder& peer) {
        const V3 axis = Of(shape.second - shape.first), off = Of(shape.first) - peer.point;
        return std::max({Across(axis, peer.axis), std::fabs(shape.radius - peer.radius),
                         (off - off.dot(peer.axis) * peer.axis).norm()});
    });
}
BENCHMARK(CylinderAgainstLevenberg)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void SphereAgainstLevenberg(benchmark::State& state)
{
    Race<SphereFit>(state, 's', PeerSphere, [](const GFSphere& shape, const Sphere& peer) {
        return std::max((Of(shape.centre) - peer.centre).norm(), std::fabs(shape.radius - peer.radius));
    });
}
BENCHMARK(SphereAgainstLevenberg)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void CircleAgainstLevenberg(benchmark::State& state)
{
    Race<CircleFit>(state, 'c', PeerCircle, [](const GFCircle& shape, const Circle& peer) {
        return std::max({(Of(shape.centre) - peer.centre).norm(), std::fabs(shape.radius - peer.radius),
                         Across(Of(shape.normal), peer.normal)});
    });
}
BENCHMARK(CircleAgainstLevenberg)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace fit_peer_bench
