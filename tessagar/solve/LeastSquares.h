#pragma once
// Levenberg-Marquardt over a model that accumulates its normal equations in one pass over the
// points. A model gives:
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

template <class Model>
SolveOutcome Minimise(const Model& model, typename Model::State& state, int maxIterations,
                      SolveMonitor* monitor = nullptr)
{
    constexpr int P = Model::P;
    using Mat = Eigen::Matrix<double, P, P>;
    using Vec = Eigen::Matrix<double, P, 1>;
    SolveOutcome out;
    Mat A;
    Vec g;
    double cost = model.Normal(state, A, g);
    double lambda = 1e-4;
    auto conditioning = [&] {
        Vec d = A.diagonal().cwiseMax(1e-300).cwiseSqrt().cwiseInverse();
        const Mat B = d.asDiagonal() * A * d.asDiagonal();
        const Vec e = Eigen::SelfAdjointEigenSolver<Mat>(B, Eigen::EigenvaluesOnly).eigenvalues();
        return e.maxCoeff() > 0.0 ? std::max(0.0, e.minCoeff()) / e.maxCoeff() : 0.0;
    };
    for (out.iterations = 0; out.iterations < maxIterations; ++out.iterations) {
        if (monitor && !monitor->Iterated(out.iterations, maxIterations)) {
            out.stopped = true;
            return out;
        }
        if (!std::isfinite(cost))
            return out;
        if (cost == 0.0 || g.norm() == 0.0)
            break;
        Mat M = A;
        M.diagonal() += lambda * A.diagonal().cwiseMax(1e-12 * A.diagonal().maxCoeff());
        const Vec delta = M.ldlt().solve(-g);
        if (!delta.allFinite())
            return out;
        const typename Model::State trial = model.Apply(state, delta);
        const double trialCost = model.Cost(trial);
        if (std::isfinite(trialCost) && trialCost <= cost) {
            state = trial;
            const double previous = cost;
            const bool undamped = lambda <= 1e-2;
            cost = model.Normal(state, A, g);
            lambda = std::max(lambda * 0.1, 1e-12);
            // Data are centred and scaled to unit size, so increments are relative.
            if (delta.norm() < 1e-12 || (undamped && previous - cost <= 1e-15 * previous)) {
                ++out.iterations;
                out.converged = true;
                break;
            }
        } else {
            lambda *= 10.0;
            // No damping finds a lower cost: the estimate is a minimum to working precision.
            if (lambda > 1e10) {
                out.converged = true;
                break;
            }
        }
    }
    if (cost == 0.0 || g.norm() == 0.0)
        out.converged = true;
    out.cost = cost;
    out.conditioning = conditioning();
    return out;
}

} // namespace tessagar
