/*
 * Factorises dense row-major matrices in the caller's own storage and solves linear systems from
 * the factors. CQRDecomposition leaves its reflectors and the upper part of R in the matrix, which
 * has to stay unchanged until Solve has read it. CSVD leaves U in the matrix and keeps the
 * singular values and V itself; its Solve takes U back as an argument. QR refuses a system whose
 * columns are dependent, whereas the SVD drops the weak directions and still answers.
 */
#include "gdtengine/numerics/Decompositions.h"

#include "gdtengine/model/Constructions.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

// Each pass reflects column k onto the diagonal and applies the same reflection to the columns on
// its right. The reflector stays in the matrix from the diagonal down, so R's own diagonal goes to
// m_diagonal. A column (3, 4) has norm 5, is stored as (1.6, 0.8) and has diagonal -5.
CQRDecomposition::CQRDecomposition(double* matrix, int m, int n)
    : m_a(matrix), m_diagonal(static_cast<size_t>(std::max(n, 0)), 0.0), m_rows(m), m_columns(n)
{
    auto at = [&](int i, int j) -> double& { return m_a[i * n + j]; };
    for (int k = 0; k < n; ++k) {
        double norm = 0.0;
        for (int i = k; i < m; ++i)
            norm = Hypot(norm, at(i, k));
        if (norm != 0.0) {
            // Giving the norm the sign of the diagonal element makes the scaled element
            // non-negative. Adding 1 then cannot cancel, and the later division by it cannot meet
            // zero.
            if (at(k, k) < 0.0)
                norm = -norm;
            for (int i = k; i < m; ++i)
                at(i, k) /= norm;
            at(k, k) += 1.0;
            for (int j = k + 1; j < n; ++j) {
                double s = 0.0;
                for (int i = k; i < m; ++i)
                    s += at(i, k) * at(i, j);
                s = -s / at(k, k);
                for (int i = k; i < m; ++i)
                    at(i, j) += s * at(i, k);
            }
        }
        // A column with nothing left from row k down records zero here. That includes every column
        // beyond the last row, so a matrix wider than it is tall is not of full rank.
        m_diagonal[static_cast<size_t>(k)] = -norm;
    }
}

bool CQRDecomposition::IsFullRank() const
{
    // The comparison is exact: a tiny diagonal still counts as full rank.
    return std::none_of(m_diagonal.begin(), m_diagonal.end(), [](double d) { return d == 0.0; });
}

// On entry x holds k right-hand sides as columns, row by row; on success its first n rows hold the
// solutions. For fewer unknowns than rows this is the least-squares answer. A refusal leaves x as
// it was.
bool CQRDecomposition::Solve(double* x, int rows, int k) const
{
    if (rows != m_rows || !IsFullRank())
        return false;
    const int m = m_rows, n = m_columns;
    auto a = [&](int i, int j) { return m_a[i * n + j]; };
    auto at = [&](int i, int c) -> double& { return x[i * k + c]; };
    for (int j = 0; j < n; ++j)
        for (int c = 0; c < k; ++c) {
            // Applies the reflectors in the order they were made, which turns the right-hand side
            // into Q transposed times itself.
            double s = 0.0;
            for (int i = j; i < m; ++i)
                s += at(i, c) * a(i, j);
            s = -s / a(j, j);
            for (int i = j; i < m; ++i)
                at(i, c) += s * a(i, j);
        }
    // Back substitution from the last unknown up: each solved row is subtracted from the rows
    // above before they are divided.
    for (int i = n - 1; i >= 0; --i) {
        for (int c = 0; c < k; ++c)
            at(i, c) /= m_diagonal[static_cast<size_t>(i)];
        for (int r = 0; r < i; ++r)
            for (int c = 0; c < k; ++c)
                at(r, c) -= a(r, i) * at(i, c);
    }
    return true;
}

// Dividing by the larger value keeps the squares from overflowing: 3e200 and 4e200 give 4e200 *
// sqrt(0.5625 + 1) = 5e200. Two zeros skip the division.
double Pythag(double a, double b)
{
    double p = std::fabs(a), q = std::fabs(b);
    if (q < p)
        return p * std::sqrt((q / p) * q / p + 1.0);
    if (q > 0.0)
        return q * std::sqrt((p / q) * p / q + 1.0);
    return 0.0;
}

namespace
{
double WithSignOf(double magnitude, double sign)
{
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}
} // namespace

// Reduces the matrix to a diagonal w and an off-diagonal e, accumulates V and U from the stored
// reflectors, then rotates e away. The singular values end up non-negative but in no particular
// order.
CSVD::CSVD(double* matrix, int m, int n)
{
    if (m < 1 || m < n)
        return;
    m_valid = true;
    const size_t columns = static_cast<size_t>(n);
    m_w.assign(columns, 0.0);
    m_v.assign(columns, std::vector<double>(columns, 0.0));
    std::vector<double> e(columns, 0.0);
    auto A = [&](int i, int j) -> double& { return matrix[i * n + j]; };
    auto w = [&](int i) -> double& { return m_w[static_cast<size_t>(i)]; };
    auto V = [&](int i, int j) -> double& { return m_v[static_cast<size_t>(i)][static_cast<size_t>(j)]; };
    auto E = [&](int i) -> double& { return e[static_cast<size_t>(i)]; };
    double g = 0.0, scale = 0.0, anorm = 0.0;
    int l = 0;

    // Householder reduction to bidiagonal form.
    for (int i = 0; i < n; ++i) {
        l = i + 1;
        // Stores the off-diagonal element left by the previous pass. The first is zero, which
        // later stops the split search at l = 0.
        E(i) = scale * g;
        g = 0.0;
        double s = 0.0;
        scale = 0.0;
        if (i < m) {
            for (int k = i; k < m; ++k)
                scale += std::fabs(A(k, i));
            // Scaling by the sum of magnitudes keeps the squares in range; it is undone when the
            // reflector and w(i) are stored.
            if (scale != 0.0) {
                for (int k = i; k < m; ++k) {
                    A(k, i) /= scale;
                    s += A(k, i) * A(k, i);
                }
                double f = A(i, i);
                // The sign opposite to f makes f - g add magnitudes and keeps h below zero, so
                // dividing by h holds.
                g = -WithSignOf(std::sqrt(s), f);
                double h = f * g - s;
                A(i, i) = f - g;
                for (int j = l; j < n; ++j) {
                    double sum = 0.0;
                    for (int k = i; k < m; ++k)
                        sum += A(k, i) * A(k, j);
                    double factor = sum / h;
                    for (int k = i; k < m; ++k)
                        A(k, j) += factor * A(k, i);
                }
                for (int k = i; k < m; ++k)
                    A(k, i) *= scale;
            }
        }
        w(i) = scale * g;
        g = 0.0;
        s = 0.0;
        scale = 0.0;
        if (i < m && i != n - 1) {
            for (int k = l; k < n; ++k)
                scale += std::fabs(A(i, k));
            if (scale != 0.0) {
                for (int k = l; k < n; ++k) {
                    A(i, k) /= scale;
                    s += A(i, k) * A(i, k);
                }
                double f = A(i, l);
                g = -WithSignOf(std::sqrt(s), f);
                double h = f * g - s;
                A(i, l) = f - g;
                // The entries of e from l on serve as scratch here; each is overwritten when its
                // own column's pass begins.
                for (int k = l; k < n; ++k)
                    E(k) = A(i, k) / h;
                for (int j = l; j < m; ++j) {
                    double sum = 0.0;
                    for (int k = l; k < n; ++k)
                        sum += A(j, k) * A(i, k);
                    for (int k = l; k < n; ++k)
                        A(j, k) += sum * E(k);
                }
                for (int k = l; k < n; ++k)
                    A(i, k) *= scale;
            }
        }
        // The largest sum of neighbouring elements becomes the yardstick for what counts as
        // negligible.
        anorm = std::max(anorm, std::fabs(w(i)) + std::fabs(E(i)));
    }

    // Right-hand transformations.
    for (int i = n - 1; i >= 0; --i) {
        if (i < n - 1) {
            // V grows from the last column back, with l and g carried over from the previous pass.
            // A zero g means that row had no reflection to apply.
            if (g != 0.0) {
                // Two divisions avoid forming the product A(i, l) * g, which could underflow.
                for (int j = l; j < n; ++j)
                    V(j, i) = (A(i, j) / A(i, l)) / g;
                for (int j = l; j < n; ++j) {
                    double s = 0.0;
                    for (int k = l; k < n; ++k)
                        s += A(i, k) * V(k, j);
                    for (int k = l; k < n; ++k)
                        V(k, j) += s * V(k, i);
                }
            }
            for (int j = l; j < n; ++j)
                V(i, j) = V(j, i) = 0.0;
        }
        V(i, i) = 1.0;
        g = E(i);
        l = i;
    }

    // Left-hand transformations.
    for (int i = std::min(m, n) - 1; i >= 0; --i) {
        l = i + 1;
        g = w(i);
        for (int j = l; j < n; ++j)
            A(i, j) = 0.0;
        // U replaces the reflectors in place. For a zero diagonal the column is cleared, and
        // adding 1 below makes it a unit column.
        if (g != 0.0) {
            g = 1.0 / g;
            for (int j = l; j < n; ++j) {
                double s = 0.0;
                for (int k = l; k < m; ++k)
                    s += A(k, i) * A(k, j);
                double f = (s / A(i, i)) * g;
                for (int k = i; k < m; ++k)
                    A(k, j) += f * A(k, i);
            }
            for (int j = i; j < m; ++j)
                A(j, i) *= g;
        } else {
            for (int j = i; j < m; ++j)
                A(j, i) = 0.0;
        }
        A(i, i) += 1.0;
    }

    // Diagonalisation of the bidiagonal form.
    for (int k = n - 1; k >= 0; --k) {
        // Works on the last unfinished singular value, with up to 30 passes for each.
        for (int its = 1; its <= 30; ++its) {
            bool cancel = true;
            int nm = 0;
            // Searches upwards for where the matrix splits. A value is negligible if adding it to
            // anorm changes nothing: with anorm = 1, 1e-17 is. A negligible E(l) splits it
            // directly; a negligible w(nm) first needs E(l) rotated away. As E(0) is zero, the
            // search ends before w(-1) is read.
            for (l = k; l >= 0; --l) {
                nm = l - 1;
                if (std::fabs(E(l)) + anorm == anorm) {
                    cancel = false;
                    break;
                }
                if (std::fabs(w(nm)) + anorm == anorm)
                    break;
            }
            // With w(nm) negligible, rotations of column nm against columns l to k clear E(l), and
            // U takes the same rotations.
            if (cancel) {
                double c = 0.0, s = 1.0;
                for (int i = l; i <= k; ++i) {
                    double f = s * E(i);
                    E(i) = c * E(i);
                    if (std::fabs(f) + anorm == anorm)
                        break;
                    g = w(i);
                    double h = Pythag(f, g);
                    w(i) = h;
                    h = 1.0 / h;
                    c = g * h;
                    s = -f * h;
                    for (int j = 0; j < m; ++j) {
                        double y = A(j, nm), z = A(j, i);
                        A(j, nm) = y * c + z * s;
                        A(j, i) = z * c - y * s;
                    }
                }
            }
            double z = w(k);
            // The block has shrunk to one value. Flipping its sign together with its column of V
            // leaves the product unchanged.
            if (l == k) {
                if (z < 0.0) {
                    w(k) = -z;
                    for (int j = 0; j < n; ++j)
                        V(j, k) = -V(j, k);
                }
                break;
            }
            // Giving up clears the valid flag; the values and both factors are then half-finished.
            if (its == 30) {
                m_valid = false;
                return;
            }
            double x = w(l);
            nm = k - 1;
            double y = w(nm);
            g = E(nm);
            double h = E(k);
            // The shift comes from the block's last two rows and speeds convergence. The search
            // found neither E(k) nor w(nm) negligible when l < k, so the divisor is not zero.
            double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = Pythag(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + WithSignOf(g, f))) - h)) / x;
            double c = 1.0, s = 1.0;
            // One sweep down the block: each step rotates two columns of V, then two of U, pushing
            // the unwanted element along until it leaves at the end.
            for (int j = l; j <= nm; ++j) {
                int i = j + 1;
                g = E(i);
                y = w(i);
                h = s * g;
                g = c * g;
                z = Pythag(f, h);
                E(j) = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                for (int r = 0; r < n; ++r) {
                    double xv = V(r, j), zv = V(r, i);
                    V(r, j) = xv * c + zv * s;
                    V(r, i) = zv * c - xv * s;
                }
                z = Pythag(f, h);
                w(j) = z;
                // If z is zero there is nothing to rotate, and the previous c and s serve.
                if (z != 0.0) {
                    z = 1.0 / z;
                    c = f * z;
                    s = h * z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                for (int r = 0; r < m; ++r) {
                    double ya = A(r, j), za = A(r, i);
                    A(r, j) = ya * c + za * s;
                    A(r, i) = za * c - ya * s;
                }
            }
            // The sweep wrote E(l) as scratch; clearing it restores the split above the block,
            // including the zero at E(0).
            E(l) = 0.0;
            E(k) = f;
            w(k) = x;
        }
    }
}

// Computes V times the inverted singular values times U transposed times b, where u is the matrix
// as the constructor left it, m rows by n columns.
void CSVD::Solve(const double* u, int m, const std::vector<double>& b, std::vector<double>& x, double threshold) const
{
    const size_t n = m_w.size();
    double largest = 0.0;
    for (double value : m_w)
        largest = std::max(largest, value);
    // The cut is relative: a largest value of 100 and a threshold of 1e-6 drop values below 1e-4.
    double cut = largest * threshold;
    std::vector<double> tmp(n, 0.0);
    for (size_t j = 0; j < n; ++j) {
        double kept = m_w[j] < cut ? 0.0 : m_w[j];
        // A dropped value adds nothing, where dividing by it would blow up the solution. If all
        // are zero, x is all zeros.
        if (kept == 0.0)
            continue;
        double sum = 0.0;
        for (int r = 0; r < m; ++r)
            sum += u[static_cast<size_t>(r) * n + j] * b[static_cast<size_t>(r)];
        tmp[j] = sum / kept;
    }
    // b has been fully read by now, so x may be the same vector as b.
    x.assign(n, 0.0);
    for (size_t j = 0; j < n; ++j)
        for (size_t k = 0; k < n; ++k)
            x[j] += m_v[j][k] * tmp[k];
}

} // namespace GDTAnalysis
