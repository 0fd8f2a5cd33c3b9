#include "gdtengine/numerics/EllipseStart.h"

#include "gdtengine/numerics/Decompositions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace GDTAnalysis
{

namespace
{

using Row = std::array<double, 3>;
using Matrix = std::array<Row, 3>;

// Singular values of the conic design matrix below this, relative to the largest, count as zero.
constexpr double kRankTolerance = 1e-10;

// Whether at most one conic passes through the points: the design matrix [x², xy, y², x, y, 1]
// has rank five or more.
bool DetermineAConic(const Points& local)
{
    const size_t rows = std::max<size_t>(local.size(), 6);
    std::vector<double> design(rows * 6, 0.0);
    for (size_t i = 0; i < local.size(); ++i) {
        const double x = local[i].GetX(), y = local[i].GetY();
        const double row[6] = {x * x, x * y, y * y, x, y, 1.0};
        std::copy(row, row + 6, design.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    CSVD svd(design.data(), static_cast<int>(rows), 6);
    if (!svd.IsValid())
        return false;
    std::vector<double> w = svd.GetSingularValues();
    std::sort(w.begin(), w.end(), std::greater<>());
    return w[4] > kRankTolerance * w[0];
}

Matrix Product(const Matrix& a, const Matrix& b)
{
    Matrix c{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            for (size_t k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

Matrix Transposed(const Matrix& a)
{
    Matrix t{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            t[i][j] = a[j][i];
    return t;
}

double Determinant(const Matrix& a)
{
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The inverse by cofactors; false when the matrix is singular.
bool Inverse(const Matrix& a, Matrix& inverse)
{
    const double det = Determinant(a);
    if (!(std::fabs(det) > 0.0) || !std::isfinite(det))
        return false;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
            const size_t r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            inverse[i][j] = (a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0]) / det;
        }
    return true;
}

// The real roots of λ³ + b λ² + c λ + d, each polished by Newton steps.
std::vector<double> CubicRoots(double b, double c, double d)
{
    const double p = c - b * b / 3.0, q = 2.0 * b * b * b / 27.0 - b * c / 3.0 + d, shift = -b / 3.0;
    const double discriminant = q * q / 4.0 + p * p * p / 27.0;
    std::vector<double> roots;
    if (discriminant > 0.0 || p == 0.0) {
        const double s = std::sqrt(std::max(discriminant, 0.0));
        roots.push_back(std::cbrt(-q / 2.0 + s) + std::cbrt(-q / 2.0 - s) + shift);
    } else {
        const double r = 2.0 * std::sqrt(-p / 3.0), phi = std::acos(std::clamp(3.0 * q / (p * r), -1.0, 1.0));
        for (int k = 0; k < 3; ++k)
            roots.push_back(r * std::cos((phi - 2.0 * std::numbers::pi * k) / 3.0) + shift);
    }
    for (double& x : roots)
        for (int i = 0; i < 3; ++i) {
            const double f = ((x + b) * x + c) * x + d, slope = (3.0 * x + 2.0 * b) * x + c;
            if (slope != 0.0)
                x -= f / slope;
        }
    return roots;
}

Row Cross(const Row& u, const Row& v)
{
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

double Dot(const Row& u, const Row& v)
{
    return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

// Real eigenvectors of a: for each real eigenvalue, the largest cross product of two rows of a - λI.
std::vector<Row> RealEigenvectors(const Matrix& a)
{
    const double trace = a[0][0] + a[1][1] + a[2][2];
    const double minors = a[0][0] * a[1][1] - a[0][1] * a[1][0] + a[0][0] * a[2][2] - a[0][2] * a[2][0] +
                          a[1][1] * a[2][2] - a[1][2] * a[2][1];
    std::vector<Row> vectors;
    for (double lambda : CubicRoots(-trace, minors, -Determinant(a))) {
        Matrix shifted = a;
        for (size_t i = 0; i < 3; ++i)
            shifted[i][i] -= lambda;
        Row best{};
        for (const auto& [i, j] : {std::pair<size_t, size_t>{0, 1}, {0, 2}, {1, 2}}) {
            const Row v = Cross(shifted[i], shifted[j]);
            if (Dot(v, v) > Dot(best, best))
                best = v;
        }
        if (Dot(best, best) > 0.0)
            vectors.push_back(best);
    }
    return vectors;
}

// The ellipse of the conic A x² + B xy + C y² + D x + E y + F = 0; false when it is not a real ellipse.
bool EllipseOfConic(const double (&k)[6], CEllipse& ellipse)
{
    const double a = k[0], b = k[1], c = k[2], d = k[3], e = k[4], f = k[5];
    const double det = 4.0 * a * c - b * b;
    if (!(det > 0.0))
        return false;
    const double x0 = (b * e - 2.0 * c * d) / det, y0 = (b * d - 2.0 * a * e) / det;
    const double atCentre = f + (d * x0 + e * y0) / 2.0;
    const double mean = (a + c) / 2.0, half = std::hypot((a - c) / 2.0, b / 2.0);
    // The quadratic form's eigenvalues: the larger along angle, the smaller a quarter turn on.
    const double larger = mean + half, smaller = mean - half, angle = 0.5 * std::atan2(b, a - c);
    const double along = -atCentre / larger, across = -atCentre / smaller;
    if (!(along > 0.0) || !(across > 0.0) || !std::isfinite(along) || !std::isfinite(across))
        return false;
    const double turn = along >= across ? angle : angle + std::numbers::pi / 2.0;
    const double major = std::sqrt(std::max(along, across)), minor = std::sqrt(std::min(along, across));
    ellipse = CEllipse(CPoint(x0, y0, 0.0), 2.0 * major, 2.0 * minor, CUnitVector(0, 0, 1),
                       CUnitVector(std::cos(turn), std::sin(turn), 0.0));
    return ellipse.IsValid();
}

} // namespace

bool AlgebraicEllipse(const Points& local, CEllipse& ellipse)
{
    if (local.size() < 5 || !DetermineAConic(local))
        return false;
    // Scatter of the quadratic terms q = (x², xy, y²) and the linear ones l = (x, y, 1).
    Matrix s1{}, s2{}, s3{};
    for (const CPoint& p : local) {
        const double x = p.GetX(), y = p.GetY();
        const Row q = {x * x, x * y, y * y}, l = {x, y, 1.0};
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j) {
                s1[i][j] += q[i] * q[j];
                s2[i][j] += q[i] * l[j];
                s3[i][j] += l[i] * l[j];
            }
    }
    Matrix s3Inverse;
    if (!Inverse(s3, s3Inverse))
        return false;
    // The linear terms that best go with given quadratic ones: l = t q.
    Matrix t = Product(s3Inverse, Transposed(s2));
    for (Row& row : t)
        for (double& v : row)
            v = -v;
    const Matrix reduced = Product(s2, t);
    Matrix m{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            m[i][j] = s1[i][j] + reduced[i][j];
    // The constraint 4AC - B² = 1 turns the fit into the eigenproblem of C⁻¹ m.
    const Matrix constrained = {{{m[2][0] / 2.0, m[2][1] / 2.0, m[2][2] / 2.0},
                                 {-m[1][0], -m[1][1], -m[1][2]},
                                 {m[0][0] / 2.0, m[0][1] / 2.0, m[0][2] / 2.0}}};
    double bestError = HugeValue;
    bool found = false;
    for (const Row& v : RealEigenvectors(constrained)) {
        const double condition = 4.0 * v[0] * v[2] - v[1] * v[1];
        if (!(condition > 0.0))
            continue;
        Row mv{};
        for (size_t i = 0; i < 3; ++i)
            mv[i] = Dot(m[i], v);
        const double error = Dot(v, mv) / condition;
        double conic[6] = {v[0], v[1], v[2], Dot(t[0], v), Dot(t[1], v), Dot(t[2], v)};
        CEllipse candidate;
        if (error < bestError && EllipseOfConic(conic, candidate)) {
            bestError = error;
            ellipse = candidate;
            found = true;
        }
    }
    return found;
}

} // namespace GDTAnalysis
