#pragma once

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

// sqrt(a² + b²) without needless overflow.
double Pythag(double a, double b);

} // namespace GDTAnalysis
