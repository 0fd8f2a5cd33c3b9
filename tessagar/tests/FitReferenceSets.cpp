/*
 * Builds point sets around planted shapes and carries them to and from text files. A shape
 * function supplies a parametrised surface or curve, SurfaceSet or PlanarCurve turns it into
 * normals and Jacobian columns, and Orthogonal draws random residuals and strips what those
 * columns could absorb; lines and circles write their columns directly. One random generator is
 * passed by reference through all of it, so the numbers in a set depend on every draw made before
 * it. Angles alpha and beta stand for directions while building, whereas the nominal values hold
 * unit vectors.
 */
#include "FitReferenceSets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>

namespace fitsets
{

namespace
{

using Params = std::vector<double>;
using Surface = std::function<Vec3(const Params&, double, double)>;
constexpr double kPi = std::numbers::pi;

// Unit vector at polar angle alpha from +z and azimuth beta from +x. Across1, Across2 and
// Direction form a right-handed orthonormal triad in that order.
Vec3 Direction(double alpha, double beta)
{
    return {std::sin(alpha) * std::cos(beta), std::sin(alpha) * std::sin(beta), std::cos(alpha)};
}
Vec3 Across1(double alpha, double beta)
{
    return {std::cos(alpha) * std::cos(beta), std::cos(alpha) * std::sin(beta), -std::sin(alpha)};
}
// Taken as a cross product because the derivative of Direction by beta shrinks with sin(alpha) and
// vanishes on the z axis; this stays a unit vector there, (0, 1, 0) for alpha = beta = 0.
Vec3 Across2(double alpha, double beta)
{
    return Direction(alpha, beta).cross(Across1(alpha, beta));
}

// Residuals of the given size with every component along the columns removed.
std::vector<double> Orthogonal(const Eigen::MatrixXd& columns, double size, std::mt19937_64& random)
{
    // The draws are bounded by size, but the projection below mixes them, so size is a scale for
    // the residuals and not a strict limit on each one.
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Eigen::VectorXd e(columns.rows());
    for (Eigen::Index i = 0; i < e.size(); ++i)
        e[i] = size * uniform(random);
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(columns);
    // Multiplying by a rows x columns identity gives the thin Q. Its span holds all the columns
    // even when some depend on each other, so callers may pass redundant ones. There must be more
    // rows than columns: with as many or fewer, the projection removes everything and the
    // residuals come out as zero.
    const Eigen::MatrixXd q = qr.householderQ() * Eigen::MatrixXd::Identity(columns.rows(), columns.cols());
    e -= q * (q.transpose() * e);
    return {e.data(), e.data() + e.size()};
}

// A surface set: samples (u1, u2), the normal from the surface's own partials, Jacobian columns
// n . dS/dtheta by central differences.
ReferenceSet SurfaceSet(const std::string& name, const std::string& kind, const Surface& s, const Params& theta,
                        const std::vector<std::pair<double, double>>& samples, double size, double form,
                        const Params& nominal, std::mt19937_64& random)
{
    const size_t n = samples.size();
    std::vector<Vec3> on(n), normals(n);
    // Rigid motions (three moves, three turns) span most of the tangent space without any
    // singular direction; the parameters add the shape's own sizes.
    const Eigen::Index rigid = 6;
    // Six rigid columns plus one for each parameter after the position: a cylinder with six
    // parameters gets 6 + 6 - 3 = 9, so it needs more than nine samples.
    Eigen::MatrixXd columns(Eigen::Index(n), rigid + Eigen::Index(theta.size()) - 3);
    // Columns are taken about the shape's own position (theta starts with it), so that far-away
    // sets keep their digits; fourth-order differences keep them accurate.
    Params local = theta;
    local[0] = local[1] = local[2] = 0.0;
    const Vec3 at(theta[0], theta[1], theta[2]);
    auto derivative = [&](const std::function<Vec3(double)>& f, double h) {
        // The weights cancel the cubic error term: f(x) = x gives (16h - 4h) / 12h = 1, and f(x) =
        // x^3 gives (16h^3 - 16h^3) / 12h = 0. Building a Vec3 here evaluates the Eigen expression
        // while the temporaries returned by f still exist.
        return Vec3((8.0 * (f(h) - f(-h)) - (f(2 * h) - f(-2 * h))) / (12.0 * h));
    };
    for (size_t i = 0; i < n; ++i) {
        const double u1 = samples[i].first, u2 = samples[i].second;
        const Vec3 here = s(local, u1, u2);
        // Holds only because each surface simply adds its first three parameters to the rest; a
        // surface using them in another way would break this split.
        on[i] = at + here;
        const Vec3 d1 = derivative([&](double h) { return s(local, u1 + h, u2); }, 1e-3);
        // The step grows with u2, which can be a long distance: 0.1 at u2 = 100. For u1 a fixed
        // step does, as it is an angle except on the plane, which is linear in it.
        const Vec3 d2 = derivative([&](double h) { return s(local, u1, u2 + h); }, 1e-3 * std::max(1.0, std::fabs(u2)));
        // The cross product must not vanish, so samples have to stay off a sphere's pole, a cone's
        // apex and a paraboloid's vertex. The order of u1 and u2 sets the sign of the residuals:
        // the normal points inwards on the sphere here and outwards on the cylinder.
        normals[i] = d1.cross(d2).normalized();
        columns.block<1, 3>(Eigen::Index(i), 0) = normals[i].transpose();
        // A small turn w moves the point by w x here, and n . (w x here) = w . (here x n), so the
        // three components are the effects of turning about x, y and z.
        columns.block<1, 3>(Eigen::Index(i), 3) = here.cross(normals[i]).transpose();
        // Starts at 3 because the moves in columns 0 to 2 already cover the position. Direction
        // angles repeat what the turns can do, which Orthogonal tolerates.
        for (size_t j = 3; j < theta.size(); ++j) {
            const Vec3 moved = derivative(
                [&](double h) {
                    Params p = local;
                    p[j] += h;
                    return s(p, u1, u2);
                },
                1e-3 * std::max(1.0, std::fabs(theta[j])));
            columns(Eigen::Index(i), rigid + Eigen::Index(j) - 3) = normals[i].dot(moved);
        }
    }
    ReferenceSet set{name, kind, nominal, {}, Orthogonal(columns, form * size, random)};
    for (size_t i = 0; i < n; ++i)
        set.points.push_back(on[i] + set.residuals[i] * normals[i]);
    return set;
}

// Samples sit at the middle of each cell, never on the limits. A full turn in 20 cells runs from 9
// to 351 degrees in steps of 18, so the seam is not sampled twice.
std::vector<std::pair<double, double>> Grid(double a0, double a1, int na, double b0, double b1, int nb)
{
    std::vector<std::pair<double, double>> samples;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            samples.emplace_back(a0 + (a1 - a0) * (i + 0.5) / na, b0 + (b1 - b0) * (j + 0.5) / nb);
    return samples;
}

ReferenceSet Sphere(const std::string& name, const Vec3& c, double r, double cap, const Vec3& pole, double form,
                    std::mt19937_64& random)
{
    const double alpha = std::acos(pole.normalized().z()), beta = std::atan2(pole.y(), pole.x());
    // The pole's angles are captured and not part of the parameters: they only place the samples,
    // since a sphere has no direction to fit. The explicit return type, here and in the other
    // surfaces, keeps Eigen from returning an expression that refers to dead temporaries.
    Surface s = [=](const Params& t, double u1, double u2) -> Vec3 {
        return Vec3(t[0], t[1], t[2]) +
               t[3] * (std::cos(u2) * Direction(alpha, beta) +
                       std::sin(u2) * (std::cos(u1) * Across1(alpha, beta) + std::sin(u1) * Across2(alpha, beta)));
    };
    // cap is the angle from the pole to the rim. The band starts at 0.05 * cap to keep clear of
    // the pole: a 5 degree cap is sampled from about 0.55 to 4.70 degrees.
    return SurfaceSet(name, "sphere", s, {c.x(), c.y(), c.z(), r}, Grid(0, 2 * kPi, 24, 0.05 * cap, cap, 8), r, form,
                      {c.x(), c.y(), c.z(), r}, random);
}

ReferenceSet Plane(const std::string& name, const Vec3& o, double alpha, double beta, double size, double form,
                   std::mt19937_64& random)
{
    Surface s = [](const Params& t, double u1, double u2) -> Vec3 {
        return Vec3(t[0], t[1], t[2]) + u1 * Across1(t[3], t[4]) + u2 * Across2(t[3], t[4]);
    };
    const Vec3 n = Direction(alpha, beta);
    // The second range is lopsided, so o lies on the plane without being the centre of the
    // samples: for size 10 it runs from -5 to 10, with its middle at 2.5.
    return SurfaceSet(name, "plane", s, {o.x(), o.y(), o.z(), alpha, beta}, Grid(-size, size, 9, -size / 2, size, 7),
                      size, form, {o.x(), o.y(), o.z(), n.x(), n.y(), n.z()}, random);
}

ReferenceSet Cylinder(const std::string& name, const Vec3& o, const Vec3& axis, double r, double arc, double length,
                      double form, std::mt19937_64& random)
{
    return PlantedCylinder(name, o, axis, r, arc, length, form, 20, 6, random);
}

// Apex, opening axis, half angle; samples between two distances from the apex.
ReferenceSet Cone(const std::string& name, const Vec3& apex, const Vec3& axis, double half, double near, double far,
                  double form, std::mt19937_64& random)
{
    return PlantedCone(name, apex, axis, half, 2 * kPi, near, far, form, 20, 6, random);
}

ReferenceSet Paraboloid(const std::string& name, const Vec3& vertex, const Vec3& axis, double focal, double rim,
                        double form, std::mt19937_64& random)
{
    const double alpha = std::acos(axis.normalized().z()), beta = std::atan2(axis.y(), axis.x());
    Surface s = [](const Params& t, double u1, double u2) -> Vec3 {
        // The height over the vertex is u2^2 / (4 * focal), with u2 the distance from the axis:
        // 15^2 / 80 = 2.8125 for a focal length of 20.
        return Vec3(t[0], t[1], t[2]) + u2 * (std::cos(u1) * Across1(t[3], t[4]) + std::sin(u1) * Across2(t[3], t[4])) +
               u2 * u2 / (4.0 * t[5]) * Direction(t[3], t[4]);
    };
    const Vec3 d = Direction(alpha, beta);
    return SurfaceSet(name, "paraboloid", s, {vertex.x(), vertex.y(), vertex.z(), alpha, beta, focal},
                      Grid(0.0, 2 * kPi, 20, 0.1 * rim, rim, 6), rim, form,
                      {vertex.x(), vertex.y(), vertex.z(), d.x(), d.y(), d.z(), focal}, random);
}

// A curve in a plane: in-plane residuals orthogonal to the curve's own columns, out-of-plane ones
// orthogonal to 1, x and y so that the plane through the mean is the least-squares plane (the
// fits of such curves take that plane).
ReferenceSet PlanarCurve(const std::string& name, const std::string& kind, const Vec3& centre, double alpha,
                         double beta, const std::function<Eigen::Vector2d(const Params&, double)>& curve,
                         const Params& theta, double from, double to, int count, double size, double form,
                         const Params& nominal, std::mt19937_64& random)
{
    const Vec3 e1 = Across1(alpha, beta), e2 = Across2(alpha, beta), n = Direction(alpha, beta);
    std::vector<Eigen::Vector2d> on(static_cast<size_t>(count)), normals(static_cast<size_t>(count));
    Eigen::MatrixXd columns(count, 3 + Eigen::Index(theta.size())), flat(count, 3);
    for (int i = 0; i < count; ++i) {
        const double u = from + (to - from) * (i + 0.5) / count, h = 1e-3;
        on[size_t(i)] = curve(theta, u);
        // Left undivided by 12h because only the direction is used; the next line turns it by a
        // quarter and normalises it.
        const Eigen::Vector2d tangent = 8.0 * (curve(theta, u + h) - curve(theta, u - h)) - (curve(theta, u + 2 * h) - curve(theta, u - 2 * h));
        const Eigen::Vector2d& m = normals[size_t(i)] = Eigen::Vector2d(tangent.y(), -tangent.x()).normalized();
        const Eigen::Vector2d& q = on[size_t(i)];
        // Effects of moving along x, moving along y and turning in the plane about the origin, the
        // flat counterpart of the rigid columns in SurfaceSet.
        columns.row(i).head<3>() << m.x(), m.y(), q.x() * m.y() - q.y() * m.x();
        // Runs over all parameters, the centre and turn included, although the three columns
        // before may already cover them; the overlap does no harm in Orthogonal.
        for (size_t j = 0; j < theta.size(); ++j) {
            Params up = theta, down = theta;
            Params up2 = theta, down2 = theta;
            const double step = 1e-3 * std::max(1.0, std::fabs(theta[j]));
            up[j] += step;
            down[j] -= step;
            up2[j] += 2 * step;
            down2[j] -= 2 * step;
            columns(i, 3 + Eigen::Index(j)) =
                m.dot(8.0 * (curve(up, u) - curve(down, u)) - (curve(up2, u) - curve(down2, u))) / (12.0 * step);
        }
    }
    ReferenceSet set{name, kind, nominal, {}, Orthogonal(columns, form * size, random)};
    std::vector<Eigen::Vector2d> moved;
    for (int i = 0; i < count; ++i) {
        moved.push_back(on[size_t(i)] + set.residuals[size_t(i)] * normals[size_t(i)]);
        // Uses the points after their in-plane move, since those are the x and y a plane fit sees;
        // the heights would not be exactly orthogonal to the positions on the curve.
        flat.row(i) << 1.0, moved.back().x(), moved.back().y();
    }
    const std::vector<double> height = Orthogonal(flat, form * size, random);
    // The heights shift the points but stay out of the set's residuals, which hold the in-plane
    // part alone.
    for (int i = 0; i < count; ++i)
        set.points.push_back(centre + moved[size_t(i)].x() * e1 + moved[size_t(i)].y() * e2 + height[size_t(i)] * n);
    return set;
}

ReferenceSet Ellipse(const std::string& name, const Vec3& c, double alpha, double beta, double a, double b,
                     double turn, double form, std::mt19937_64& random)
{
    auto curve = [](const Params& t, double u) {
        const double x = t[3] * std::cos(u), y = t[4] * std::sin(u);
        return Eigen::Vector2d(t[0] + std::cos(t[2]) * x - std::sin(t[2]) * y,
                               t[1] + std::sin(t[2]) * x + std::cos(t[2]) * y);
    };
    const Vec3 n = Direction(alpha, beta);
    // This is the curve's direction at u = 0, so it has to use the same turn as the curve
    // function.
    const Vec3 major = std::cos(turn) * Across1(alpha, beta) + std::sin(turn) * Across2(alpha, beta);
    return PlanarCurve(name, "ellipse", c, alpha, beta, curve, {0.0, 0.0, turn, a, b}, 0.0, 2 * kPi, 60, a, form,
                       {c.x(), c.y(), c.z(), n.x(), n.y(), n.z(), major.x(), major.y(), major.z(), a, b}, random);
}

ReferenceSet Line(const std::string& name, const Vec3& o, double alpha, double beta, double length, double form,
                  std::mt19937_64& random)
{
    const int count = 30;
    Eigen::MatrixXd columns(count, 2);
    // Positions run from -length/2 to length/2 with both ends included. The constant column stands
    // for shifting the line sideways and the position column for tilting it; each of the two
    // sideways residuals is cleared of both.
    for (int i = 0; i < count; ++i)
        columns.row(i) << 1.0, length * (double(i) / (count - 1) - 0.5);
    const std::vector<double> e1 = Orthogonal(columns, form * length, random);
    const std::vector<double> e2 = Orthogonal(columns, form * length, random);
    const Vec3 d = Direction(alpha, beta);
    ReferenceSet set{name, "line", {o.x(), o.y(), o.z(), d.x(), d.y(), d.z()}, {}, {}};
    for (int i = 0; i < count; ++i) {
        set.points.push_back(o + columns(i, 1) * d + e1[size_t(i)] * Across1(alpha, beta) +
                             e2[size_t(i)] * Across2(alpha, beta));
        // A distance from a line in space has no side, so these residuals are never negative.
        set.residuals.push_back(std::hypot(e1[size_t(i)], e2[size_t(i)]));
    }
    return set;
}

} // namespace

ReferenceSet PlantedCylinder(const std::string& name, const Vec3& o, const Vec3& axis, double r, double arc, double length,
                             double form, int around, int along, std::mt19937_64& random)
{
    const double alpha = std::acos(axis.normalized().z()), beta = std::atan2(axis.y(), axis.x());
    Surface s = [](const Params& t, double u1, double u2) -> Vec3 {
        return Vec3(t[0], t[1], t[2]) + u2 * Direction(t[3], t[4]) +
               t[5] * (std::cos(u1) * Across1(t[3], t[4]) + std::sin(u1) * Across2(t[3], t[4]));
    };
    // Rebuilt from the angles that place the points, not copied from axis, because acos loses
    // digits near z: a tilt of 1e-7 lowers the cosine by only about 5e-15. Points and nominal axis
    // thus agree exactly.
    const Vec3 d = Direction(alpha, beta);
    return SurfaceSet(name, "cylinder", s, {o.x(), o.y(), o.z(), alpha, beta, r},
                      Grid(0.0, arc, around, 0.0, length, along), r, form, {o.x(), o.y(), o.z(), d.x(), d.y(), d.z(), r},
                      random);
}

ReferenceSet PlantedCone(const std::string& name, const Vec3& apex, const Vec3& axis, double half, double arc, double near,
                         double far, double form, int around, int along, std::mt19937_64& random)
{
    const double alpha = std::acos(axis.normalized().z()), beta = std::atan2(axis.y(), axis.x());
    // u2 is measured along the axis and not along the slope, so the radius there is u2 *
    // tan(half): about 5.77 at u2 = 10 for a half angle of 30 degrees.
    Surface s = [](const Params& t, double u1, double u2) -> Vec3 {
        return Vec3(t[0], t[1], t[2]) +
               u2 * (Direction(t[3], t[4]) +
                     std::tan(t[5]) * (std::cos(u1) * Across1(t[3], t[4]) + std::sin(u1) * Across2(t[3], t[4])));
    };
    const Vec3 d = Direction(alpha, beta);
    // The size is the radius at far, but at least a tenth of far. At 2 degrees tan is about 0.035,
    // so the floor applies: with far = 150 the size is 15 and a form of 1e-3 gives residuals
    // around 0.015.
    return SurfaceSet(name, "cone", s, {apex.x(), apex.y(), apex.z(), alpha, beta, half},
                      Grid(0.0, arc, around, near, far, along), far * std::max(std::tan(half), 0.1), form,
                      {apex.x(), apex.y(), apex.z(), d.x(), d.y(), d.z(), half}, random);
}

ReferenceSet PlantedCircle(const std::string& name, const Vec3& c, double alpha, double beta, double r, double arc,
                           double form, int count, std::mt19937_64& random)
{
    const Vec3 e1 = Across1(alpha, beta), e2 = Across2(alpha, beta), n = Direction(alpha, beta);
    std::vector<Vec3> radial;
    // Rows 2i and 2i+1: what moving, tilting or resizing the circle does to point i along its
    // radial direction and along the normal (a tilt about w turns the foot by r w x radial).
    Eigen::MatrixXd columns(2 * count, 6);
    for (int i = 0; i < count; ++i) {
        const double u = 0.3 + arc * (i + 0.5) / count;
        // The reference is good for this pass only, as the next emplace_back may reallocate the
        // vector.
        const Vec3& d = radial.emplace_back(std::cos(u) * e1 + std::sin(u) * e2);
        columns.row(2 * i) << d.transpose(), 0.0, 0.0, 1.0;
        columns.row(2 * i + 1) << n.transpose(), r * n.dot(e1.cross(d)), r * n.dot(e2.cross(d)), 0.0;
    }
    const std::vector<double> moves = Orthogonal(columns, form * r, random);
    ReferenceSet set{name, "circle", {c.x(), c.y(), c.z(), n.x(), n.y(), n.z(), r}, {}, {}};
    for (int i = 0; i < count; ++i) {
        const double along = moves[size_t(2 * i)], height = moves[size_t(2 * i + 1)];
        set.points.push_back(c + (r + along) * radial[size_t(i)] + height * n);
        // For along = -0.3 and height = 0.4 this gives -0.5: the full distance to the circle,
        // negative when the point lies inside the radius.
        set.residuals.push_back(std::copysign(std::hypot(along, height), along));
    }
    return set;
}

std::vector<ReferenceSet> BuildAll()
{
    // The fixed seed repeats the sets from run to run with the same standard library; the
    // distribution's algorithm may differ in another. The braced list below is evaluated from left
    // to right, so adding, removing or reordering an entry changes the residuals of all those
    // after it.
    std::mt19937_64 random(20261217);
    // About 1000 m from the origin, in inches, with micrometre form.
    const Vec3 far(39370.0, -27000.0, 15000.0);
    // form is a fraction of the shape's size, so the far sets divide this by their own size:
    // micron / 2 at radius 2 gives residuals of about one micrometre, 3.9e-5 inches.
    const double micron = 1e-3 / 25.4;
    const Vec3 tilted = Vec3(0.3, -0.5, 0.8).normalized();
    return {
        Sphere("sphere-full", {10, -5, 3}, 25.0, 0.95 * kPi, {0, 0, 1}, 1e-3, random),
        Sphere("sphere-cap-5deg", {-2, 4, 1}, 50.0, 5.0 * kPi / 180.0, tilted, 1e-4, random),
        Sphere("sphere-far", far, 2.0, 0.5 * kPi, {1, 0, 0}, micron / 2.0, random),
        PlantedCircle("circle-full", {1, 2, 3}, 0.4, 1.1, 12.0, 2 * kPi * 0.999, 1e-3, 40, random),
        PlantedCircle("circle-arc-5deg", {-3, 0, 7}, 1.2, -0.3, 40.0, 5.0 * kPi / 180.0, 1e-5, 40, random),
        PlantedCircle("circle-far", far, 0.0, 0.0, 3.0, kPi, micron / 3.0, 40, random),
        Plane("plane-tilted", {1, 2, 3}, 0.7, 2.1, 10.0, 1e-3, random),
        Plane("plane-far", far, 1.5, 0.2, 5.0, micron / 5.0, random),
        Line("line-oblique", {4, -1, 2}, 1.0, 0.6, 30.0, 1e-3, random),
        Line("line-far", far, 1.5707963, 0.0, 10.0, micron / 10.0, random),
        Cylinder("cylinder-near-z", {1, 1, 0}, {1e-7, 0, 1}, 5.0, 2 * kPi * 0.99, 20.0, 1e-3, random),
        Cylinder("cylinder-near-x", {0, 2, 1}, {1, 1e-7, 0}, 3.0, 2 * kPi * 0.99, 10.0, 1e-3, random),
        Cylinder("cylinder-near-y", {0, 2, 1}, {0, 1, 0}, 3.0, 2 * kPi * 0.99, 10.0, 1e-3, random),
        Cylinder("cylinder-arc-10deg", {2, -1, 0}, tilted, 30.0, 10.0 * kPi / 180.0, 15.0, 1e-5, random),
        Cylinder("cylinder-far", far, tilted, 2.0, kPi, 6.0, micron / 2.0, random),
        Cone("cone-small-angle", {0, 0, 5}, tilted, 2.0 * kPi / 180.0, 50.0, 150.0, 1e-3, random),
        Cone("cone-mid-angle", {3, -2, 1}, {0, 0, 1}, 30.0 * kPi / 180.0, 2.0, 10.0, 1e-3, random),
        Cone("cone-large-angle", {-1, 1, 0}, {0, 1, 0}, 75.0 * kPi / 180.0, 1.0, 6.0, 1e-3, random),
        Paraboloid("paraboloid-dish", {1, 2, 3}, tilted, 20.0, 15.0, 1e-3, random),
        Paraboloid("paraboloid-far", far, {0, 0, 1}, 5.0, 3.0, micron / 3.0, random),
        Ellipse("ellipse", {1, -1, 2}, 0.5, 0.9, 10.0, 6.0, 0.4, 1e-3, random),
        Ellipse("ellipse-near-circle", {0, 3, -2}, 1.2, 0.1, 10.0, 9.99, 1.0, 1e-5, random),
        Ellipse("ellipse-far", far, 0.0, 0.0, 4.0, 3.0, -0.7, micron / 4.0, random),
    };
}

// Writes the kind, then the nominal values on one line, then x, y, z and residual for each point;
// the name is not stored. Seventeen significant digits let each double read back unchanged.
bool Write(const ReferenceSet& set, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    std::fprintf(file, "kind %s\nnominal", set.kind.c_str());
    for (double v : set.nominal)
        std::fprintf(file, " %.17g", v);
    std::fprintf(file, "\n");
    for (size_t i = 0; i < set.points.size(); ++i)
        std::fprintf(file, "%.17g %.17g %.17g %.17g\n", set.points[i].x(), set.points[i].y(), set.points[i].z(),
                     set.residuals[i]);
    // Output is buffered, so a failed write may show up only when closing flushes it.
    return std::fclose(file) == 0;
}

// Leaves the name alone, and may already have changed the kind when it returns false for a bad
// header.
bool Read(const std::string& path, ReferenceSet& set)
{
    std::ifstream in(path);
    std::string word, line;
    if (!(in >> word >> set.kind) || word != "kind" || !(in >> word) || word != "nominal")
        return false;
    // The number of nominal values depends on the kind, 4 for a sphere and 11 for an ellipse, so
    // the end of the line is what separates them from the points.
    std::getline(in, line);
    std::istringstream values(line);
    set.nominal.clear();
    for (double v; values >> v;)
        set.nominal.push_back(v);
    set.points.clear();
    set.residuals.clear();
    // Stops at the first row without four readable numbers, whatever the reason; the result is
    // true once at least one point was read.
    for (double x, y, z, r; in >> x >> y >> z >> r;) {
        set.points.emplace_back(x, y, z);
        set.residuals.push_back(r);
    }
    return !set.points.empty();
}

// The path is a macro that the build has to define as a string.
std::string Folder()
{
    return std::string(TESSAGAR_FIT_SETS);
}

} // namespace fitsets
