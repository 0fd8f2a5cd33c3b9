#pragma once
// Levenberg-Marquardt over a model that accumulates its normal equations in one pass over the
// points, then Gauss-Newton steps to where the steps vanish. A model gives:
//   static constexpr int P;                       the number of increments
//   using State = ...;                            the shape being fitted
//   double Normal(const State&, Mat& JtJ, Vec& Jtr) const;  sum of squared residuals
//   double Cost(const State&) const;              sum of squared residuals
//   State Apply(const State&, const Vec& delta) const;
// A monitor, when given, is asked before each iteration whether to go on.
#include "tessagar/solve/SolveMonitor.h"

#include <Eigen/Dense>

#include <cmath>
#include <string>

namespace tessagar
{

struct SolveOutcome {
    bool converged = false;
    // The monitor ended the solve; the state is where it stood then.
    bool stopped = false;
    int iterations = 0;
    double cost = 0.0;
    // Smallest over largest eigenvalue of the column-scaled normal matrix at the end: near zero when
    // the points do not determine the shape.
    double conditioning = 0.0;
};

namespace detail
{

// Data are centred and scaled to unit size, so increments are relative to it.
constexpr double kNegligibleStep = 1e-12;
// The undamped steps go on below it, to where a step is rounding.
constexpr double kRoundingStep = 1e-14;
// Fall of the cost, relative to it, below which the sums of squares no longer resolve it.
constexpr double kUnresolvedFall = 1e-13;
// Conditioning below which the points leave some combination of the increments open.
constexpr double kDetermined = 1e-15;

// Smallest over largest eigenvalue of the column-scaled normal matrix.
template <class Mat> double Conditioning(const Mat& A)
{
    using Vec = Eigen::Matrix<double, Mat::RowsAtCompileTime, 1>;
    const Vec d = A.diagonal().cwiseMax(1e-300).cwiseSqrt().cwiseInverse();
    const Mat B = d.asDiagonal() * A * d.asDiagonal();
    const Vec e = Eigen::SelfAdjointEigenSolver<Mat>(B, Eigen::EigenvaluesOnly).eigenvalues();
    return e.maxCoeff() > 0.0 ? std::max(0.0, e.minCoeff()) / e.maxCoeff() : 0.0;
}

template <class Model> struct Linearised {
    using Mat = Eigen::Matrix<double, Model::P, Model::P>;
    using Vec = Eigen::Matrix<double, Model::P, 1>;
    Mat A;
    Vec g;
    double cost = 0.0;

    void At(const Model& model, const typename Model::State& state) { cost = model.Normal(state, A, g); }
    // The undamped step: to the minimum of the linearised residuals.
    Vec Step() const { return A.ldlt().solve(-g); }
    // The fall of the cost that the linearised residuals predict for a step.
    double Predicted(const Vec& delta) const { return -(2.0 * g.dot(delta) + delta.dot(A * delta)); }
};

// Gauss-Newton steps from a state where damping finds no lower cost. Near the minimum the cost is
// sums of squares of numbers that cancel, so its change stops resolving steps that still move the
// shape; such a step is taken when the next step from where it leads is at most half as long (the
// iteration contracts towards the minimum), a resolved step when the cost falls as predicted. The
// solve ends when a step is negligible or neither holds: then the steps are rounding.
template <class Model, class Lin>
void Refine(const Model& model, typename Model::State& state, Lin& at, int maxIterations, SolveOutcome& out,
            SolveMonitor* monitor)
{
    typename Lin::Vec delta = at.Step();
    for (; out.iterations < maxIterations; ++out.iterations) {
        if (!delta.allFinite() || delta.norm() <= kRoundingStep || at.cost == 0.0)
            return;
        if (monitor && !monitor->Iterated(out.iterations, maxIterations)) {
            out.stopped = true;
            return;
        }
        const typename Model::State trial = model.Apply(state, delta);
        Lin next;
        next.At(model, trial);
        if (!std::isfinite(next.cost))
            return;
        const double predicted = at.Predicted(delta), fall = at.cost - next.cost;
        const bool resolved = predicted > 0.0 && fall >= 0.5 * predicted && fall <= 2.0 * predicted;
        const typename Lin::Vec following = next.Step();
        const bool contracting = following.allFinite() && following.norm() <= 0.5 * delta.norm();
        if (!resolved && !contracting)
            return;
        state = trial;
        at = next;
        delta = following;
    }
}

} // namespace detail

template <class Model>
SolveOutcome Minimise(const Model& model, typename Model::State& state, int maxIterations,
                      SolveMonitor* monitor = nullptr)
{
    using Lin = detail::Linearised<Model>;
    using Mat = typename Lin::Mat;
    using Vec = typename Lin::Vec;
    SolveOutcome out;
    Lin at;
    at.At(model, state);
    double lambda = 1e-4;
    bool minimum = false;
    for (out.iterations = 0; out.iterations < maxIterations && !minimum; ++out.iterations) {
        if (monitor && !monitor->Iterated(out.iterations, maxIterations)) {
            out.stopped = true;
            return out;
        }
        if (!std::isfinite(at.cost))
            return out;
        if (at.cost == 0.0 || at.g.norm() == 0.0)
            break;
        Mat M = at.A;
        M.diagonal() += lambda * at.A.diagonal().cwiseMax(1e-12 * at.A.diagonal().maxCoeff());
        const Vec delta = M.ldlt().solve(-at.g);
        if (!delta.allFinite())
            return out;
        const typename Model::State trial = model.Apply(state, delta);
        // Most trials are taken: one pass gives the trial's cost with its normal equations.
        Lin next;
        next.At(model, trial);
        if (std::isfinite(next.cost) && next.cost <= at.cost) {
            state = trial;
            const double previous = at.cost;
            const bool undamped = lambda <= 1e-2;
            at = next;
            lambda = std::max(lambda * 0.1, 1e-12);
            // The cost no longer falls: what is left is for the undamped steps.
            minimum = delta.norm() < detail::kNegligibleStep || (undamped && previous - at.cost <= 1e-15 * previous);
        } else {
            lambda *= 10.0;
            // No damping finds a lower cost; or even the undamped step promises a fall below what
            // the cost resolves, so that the rise is rounding, and undamped steps, which need the
            // points to determine them and iterations left, finish the solve.
            minimum = lambda > 1e10 || (out.iterations + 1 < maxIterations &&
                                        at.Predicted(at.Step()) <= detail::kUnresolvedFall * at.cost &&
                                        detail::Conditioning(at.A) >= detail::kDetermined);
        }
    }
    out.cost = at.cost;
    out.conditioning = detail::Conditioning(at.A);
    if (out.iterations >= maxIterations && !minimum && !(at.cost == 0.0 || at.g.norm() == 0.0))
        return out;
    // Undamped steps need a system that the points determine.
    if (out.conditioning >= detail::kDetermined) {
        detail::Refine(model, state, at, maxIterations, out, monitor);
        if (out.stopped)
            return out;
        out.cost = at.cost;
        out.conditioning = detail::Conditioning(at.A);
    }
    out.converged = true;
    return out;
}

} // namespace tessagar
