#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

// Householder QR of the caller's m-by-n row-major array, decomposed in place, with a least-squares solve.
class CQRDecomposition
{
public:
    CQRDecomposition(double* matrix, int m, int n);
    virtual ~CQRDecomposition() = default;

    bool IsFullRank() const;
    // Overwrites the m-by-k array X so that its first n rows solve matrix · solution = X in least squares.
    bool Solve(double* x, int rows, int k) const;

private:
    double* m_a;
    std::vector<double> m_diagonal;
    int m_rows;
    int m_columns;
};

// Golub-Reinsch singular value decomposition; the caller's array becomes U (m by n).
class CSVD
{
public:
    CSVD(double* matrix, int m, int n);
    virtual ~CSVD() = default;

    // Not sorted; all non-negative after a successful decomposition.
    const std::vector<double>& GetSingularValues() const { return m_w; }
    // V[i][j]; column j is the right singular vector of w[j].
    const std::vector<std::vector<double>>& GetVMatrix() const { return m_v; }
    bool IsValid() const { return m_valid; }
    // x = V · diag(1/w') · Uᵀ · b, where singular values below threshold · the largest count as zero.
    void Solve(const double* u, int m, const std::vector<double>& b, std::vector<double>& x, double threshold) const;

private:
    std::vector<double> m_w;
    std::vector<std::vector<double>> m_v;
    bool m_valid = false;
};

// The normal equations JᵀJ·d = Jᵀf of an n-row least-squares problem in N unknowns, gathered one row
// at a time. Solve factors them by Cholesky and refuses a system so ill-conditioned (a pivot below 1e-8
// of its diagonal entry) or degenerate that the QR of the full matrix should solve it instead.
template <int N>
class CNormalEquations
{
public:
    void Add(const double* row, double f)
    {
#pragma GCC unroll 8
        for (int i = 0; i < N; ++i) {
#pragma GCC unroll 8
            for (int j = 0; j <= i; ++j)
                m_gram[i][j] += row[i] * row[j];
            m_rhs[i] += row[i] * f;
        }
    }

    bool Solve(double* x) const
    {
        double l[N][N] = {};
        for (int i = 0; i < N; ++i)
            for (int j = 0; j <= i; ++j) {
                double s = m_gram[i][j];
                for (int k = 0; k < j; ++k)
                    s -= l[i][k] * l[j][k];
                if (i > j)
                    l[i][j] = s / l[j][j];
                else if (s > 1e-8 * m_gram[i][i] && std::isfinite(s))
                    l[i][i] = std::sqrt(s);
                else
                    return false;
            }
        for (int i = 0; i < N; ++i) {
            double s = m_rhs[i];
            for (int k = 0; k < i; ++k)
                s -= l[i][k] * x[k];
            x[i] = s / l[i][i];
        }
        for (int i = N - 1; i >= 0; --i) {
            double s = x[i];
            for (int k = i + 1; k < N; ++k)
                s -= l[k][i] * x[k];
            x[i] = s / l[i][i];
        }
        return true;
    }

private:
    double m_gram[N][N] = {};
    double m_rhs[N] = {};
};

// One Gauss-Newton step d of J·d = f in least squares over `rows` rows, each filled by row(i, Jᵢ) and
// returning fᵢ: from the normal equations in one pass, or where they refuse from the Householder QR of
// the whole Jacobian. False where the QR finds the Jacobian rank-deficient.
template <int N, typename Row>
bool SolveGaussNewtonStep(size_t rows, Row row, double* step)
{
    CNormalEquations<N> normal;
    double jacobianRow[N];
    for (size_t i = 0; i < rows; ++i) {
        const double f = row(i, jacobianRow);
        normal.Add(jacobianRow, f);
    }
    if (normal.Solve(step))
        return true;
    std::vector<double> jacobian(rows * N), f(rows);
    for (size_t i = 0; i < rows; ++i)
        f[i] = row(i, &jacobian[i * N]);
    const CQRDecomposition qr(jacobian.data(), static_cast<int>(rows), N);
    if (!qr.Solve(f.data(), static_cast<int>(rows), 1))
        return false;
    std::copy(f.begin(), f.begin() + N, step);
    return true;
}

// sqrt(a² + b²) without needless overflow.
double Pythag(double a, double b);

} // namespace GDTAnalysis
