#include "gdtengine/numerics/EllipseRefine.h"

#include "gdtengine/numerics/Decompositions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace GDTAnalysis
{

namespace
{

constexpr size_t kParameters = 5;
constexpr int kIterations = 1000;
// Steps and gradients below these count as none: the points are of unit size.
constexpr double kStepResolution = 1e-12;
constexpr double kGradientResolution = 1e-12;
// Residuals below this are rounding: the points lie on the ellipse.
constexpr double kResidualResolution = 1e-13;

// Centre, turn of the first axis from x, and the semi-axes along it and across it.
using Shape = std::array<double, kParameters>;
enum { centreX, centreY, turn, along, across };

// The outline as an ellipse: its major axis is whichever semi-axis is the longer.
CEllipse Outline(const Shape& s)
{
    const bool wide = s[along] >= s[across];
    const double angle = wide ? s[turn] : s[turn] + std::numbers::pi / 2.0;
    return CEllipse(CPoint(s[centreX], s[centreY], 0.0), 2.0 * std::max(s[along], s[across]),
                    2.0 * std::min(s[along], s[across]), CUnitVector(0, 0, 1),
                    CUnitVector(std::cos(angle), std::sin(angle), 0.0));
}

// The signed distances of the points from the outline (outward positive) and, when asked, their
// derivatives by the shape's parameters, n rows of five: the foot of each point moves with the
// parameters and the distance changes by the foot's motion along the normal.
bool Evaluate(const Shape& s, const Points& local, std::vector<double>& residuals, std::vector<double>* jacobian)
{
    if (!(s[along] > 0.0) || !(s[across] > 0.0) || !std::isfinite(s[along]) || !std::isfinite(s[across]))
        return false;
    const CEllipse outline = Outline(s);
    const double c = std::cos(s[turn]), sn = std::sin(s[turn]);
    for (size_t i = 0; i < local.size(); ++i) {
        CPoint foot;
        CUnitVector normal;
        if (!outline.ClosestPoint(local[i], foot, normal))
            return false;
        const double nx = normal.GetX(), ny = normal.GetY();
        residuals[i] = (local[i].GetX() - foot.GetX()) * nx + (local[i].GetY() - foot.GetY()) * ny;
        if (!std::isfinite(residuals[i]))
            return false;
        if (!jacobian)
            continue;
        // The foot in the shape's own axes: (along cos t, across sin t).
        const double fx = foot.GetX() - s[centreX], fy = foot.GetY() - s[centreY];
        const double u = c * fx + sn * fy, v = -sn * fx + c * fy;
        double* row = jacobian->data() + i * kParameters;
        row[centreX] = -nx;
        row[centreY] = -ny;
        row[turn] = -(nx * (-sn * u - c * v) + ny * (c * u - sn * v));
        row[along] = -(nx * c + ny * sn) * u / s[along];
        row[across] = -(-nx * sn + ny * c) * v / s[across];
    }
    return true;
}

double SumOfSquares(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v * v;
    return sum;
}

// Whether every column of the Jacobian is orthogonal to the residuals within the tolerance, as
// the cosine of their angle; a column without length (a circle's turn) has nothing to fit.
bool Stationary(const std::vector<double>& jacobian, const std::vector<double>& residuals, double tolerance)
{
    const double cost = SumOfSquares(residuals);
    for (size_t k = 0; k < kParameters; ++k) {
        double gradient = 0.0, length = 0.0;
        for (size_t i = 0; i < residuals.size(); ++i) {
            const double d = jacobian[i * kParameters + k];
            gradient += d * residuals[i];
            length += d * d;
        }
        if (std::fabs(gradient) > tolerance * std::sqrt(length * cost))
            return false;
    }
    return true;
}

// The Levenberg-Marquardt step: the least-squares solution of J d = -r with the damping rows
// sqrt(lambda · |column|²) appended; false when it cannot be solved.
bool DampedStep(const std::vector<double>& jacobian, const std::vector<double>& residuals, double lambda,
                Shape& step)
{
    const size_t n = residuals.size(), rows = n + kParameters;
    std::array<double, kParameters> scale{};
    double largest = 0.0;
    for (size_t k = 0; k < kParameters; ++k) {
        for (size_t i = 0; i < n; ++i)
            scale[k] += jacobian[i * kParameters + k] * jacobian[i * kParameters + k];
        largest = std::max(largest, scale[k]);
    }
    std::vector<double> a(rows * kParameters, 0.0), b(rows, 0.0);
    std::copy(jacobian.begin(), jacobian.end(), a.begin());
    for (size_t i = 0; i < n; ++i)
        b[i] = -residuals[i];
    for (size_t k = 0; k < kParameters; ++k)
        a[(n + k) * kParameters + k] = std::sqrt(lambda * std::max(scale[k], 1e-12 * largest));
    CQRDecomposition qr(a.data(), static_cast<int>(rows), static_cast<int>(kParameters));
    if (!qr.Solve(b.data(), static_cast<int>(rows), 1))
        return false;
    std::copy(b.begin(), b.begin() + kParameters, step.begin());
    return std::all_of(step.begin(), step.end(), [](double d) { return std::isfinite(d); });
}

} // namespace

bool RefineEllipse(const Points& local, CEllipse& ellipse)
{
    const size_t n = local.size();
    if (n < kParameters || !ellipse.IsValid())
        return false;
    const CVector axis = ellipse.GetMajorAxis();
    Shape s = {ellipse.GetCenterX(), ellipse.GetCenterY(), std::atan2(axis.GetY(), axis.GetX()),
               ellipse.GetSemiMajorAxis(), ellipse.GetMinorDiameter() / 2.0};
    std::vector<double> residuals(n), jacobian(n * kParameters), trialResiduals(n);
    if (!Evaluate(s, local, residuals, &jacobian))
        return false;
    double cost = SumOfSquares(residuals), lambda = 1e-3;
    bool converged = false;
    for (int iteration = 0; iteration < kIterations && !converged; ++iteration) {
        if (cost <= kResidualResolution * kResidualResolution * double(n) ||
            Stationary(jacobian, residuals, kGradientResolution)) {
            converged = true;
            break;
        }
        Shape step{}, trial = s;
        const bool solved = DampedStep(jacobian, residuals, lambda, step);
        for (size_t k = 0; k < kParameters; ++k)
            trial[k] += step[k];
        double trialCost = 0.0;
        if (solved && Evaluate(trial, local, trialResiduals, nullptr) &&
            (trialCost = SumOfSquares(trialResiduals)) < cost) {
            const bool undamped = lambda <= 1e-2;
            s = trial;
            cost = trialCost;
            lambda = std::max(lambda / 10.0, 1e-15);
            if (!Evaluate(s, local, residuals, &jacobian))
                return false;
            converged = undamped && std::all_of(step.begin(), step.end(), [](double d) {
                            return std::fabs(d) <= kStepResolution;
                        });
        } else if ((lambda *= 10.0) > 1e12) {
            // No smaller cost anywhere near: a minimum to working precision when the gradient agrees.
            converged = Stationary(jacobian, residuals, 1e-6);
            break;
        }
    }
    if (!converged)
        return false;
    const CEllipse fitted = Outline(s);
    if (!fitted.IsValid())
        return false;
    ellipse = fitted;
    return true;
}

} // namespace GDTAnalysis
