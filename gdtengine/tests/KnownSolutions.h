#pragma once

#include <Eigen/Dense>

#include <random>
#include <vector>

// Residuals orthogonal to the given columns: they satisfy the normal equations of a fit whose
// Jacobian spans those columns, so the fit's optimum is the shape they were added to.
inline std::vector<double> OrthogonalResiduals(const Eigen::MatrixXd& columns, double size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Eigen::VectorXd r(columns.rows());
    for (Eigen::Index i = 0; i < r.size(); ++i)
        r[i] = uniform(random);
    Eigen::MatrixXd q = columns.householderQr().householderQ() * Eigen::MatrixXd::Identity(columns.rows(), columns.cols());
    r -= q * (q.transpose() * r);
    r *= size / r.cwiseAbs().maxCoeff();
    return std::vector<double>(r.data(), r.data() + r.size());
}
