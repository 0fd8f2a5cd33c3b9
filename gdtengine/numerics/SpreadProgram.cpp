#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace GDTAnalysis
{

namespace
{
// Pivots in one solve before it is taken as not ending.
constexpr int MaxPivots = 5000;
// Degenerate pivots in a row after which the first improving column is taken (no cycling).
constexpr int DegenerateRun = 40;
} // namespace

void CSpreadProgram::Set(std::vector<double> values, std::vector<double> slopes)
{
    m_n = values.size();
    m_values = std::move(values);
    m_slopes = std::move(slopes);
}

double CSpreadProgram::Entry(size_t column, int row) const
{
    const bool high = column < m_n;
    const size_t i = high ? column : column - m_n;
    if (row < 2)
        return (row == 0) == high ? 1.0 : 0.0;
    const double g = m_slopes[i * static_cast<size_t>(m_k) + static_cast<size_t>(row - 2)];
    return high ? -g : g;
}

double CSpreadProgram::Cost(size_t column) const
{
    return column < m_n ? m_values[column] : -m_values[column - m_n];
}

bool CSpreadProgram::Factor()
{
    const auto m = static_cast<size_t>(m_m);
    m_lu.assign(m * m, 0.0);
    m_pivots.resize(m);
    double largest = 0.0;
    for (size_t c = 0; c < m; ++c)
        for (size_t r = 0; r < m; ++r) {
            m_lu[r * m + c] = Entry(m_basis[c], static_cast<int>(r));
            largest = std::max(largest, std::fabs(m_lu[r * m + c]));
        }
    for (size_t i = 0; i < m; ++i)
        m_pivots[i] = static_cast<int>(i);
    for (size_t c = 0; c < m; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(m_lu[r * m + c]) > std::fabs(m_lu[pivot * m + c]))
                pivot = r;
        if (!(std::fabs(m_lu[pivot * m + c]) > 1e-12 * largest))
            return false;
        if (pivot != c) {
            for (size_t j = 0; j < m; ++j)
                std::swap(m_lu[pivot * m + j], m_lu[c * m + j]);
            std::swap(m_pivots[pivot], m_pivots[c]);
        }
        for (size_t r = c + 1; r < m; ++r) {
            const double f = m_lu[r * m + c] /= m_lu[c * m + c];
            for (size_t j = c + 1; j < m; ++j)
                m_lu[r * m + j] -= f * m_lu[c * m + j];
        }
    }
    return true;
}

// x := B⁻¹ x.
void CSpreadProgram::SolveColumn(std::vector<double>& x) const
{
    const auto m = static_cast<size_t>(m_m);
    std::vector<double> y(m);
    for (size_t i = 0; i < m; ++i)
        y[i] = x[static_cast<size_t>(m_pivots[i])];
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < i; ++j)
            y[i] -= m_lu[i * m + j] * y[j];
    for (size_t i = m; i-- > 0;) {
        for (size_t j = i + 1; j < m; ++j)
            y[i] -= m_lu[i * m + j] * y[j];
        y[i] /= m_lu[i * m + i];
    }
    x = std::move(y);
}

// x := B⁻ᵀ x.
void CSpreadProgram::SolveRow(std::vector<double>& x) const
{
    const auto m = static_cast<size_t>(m_m);
    std::vector<double> w(m);
    for (size_t i = 0; i < m; ++i) {
        double s = x[i];
        for (size_t j = 0; j < i; ++j)
            s -= m_lu[j * m + i] * w[j];
        w[i] = s / m_lu[i * m + i];
    }
    for (size_t i = m; i-- > 0;)
        for (size_t j = i + 1; j < m; ++j)
            w[i] -= m_lu[j * m + i] * w[j];
    for (size_t i = 0; i < m; ++i)
        x[static_cast<size_t>(m_pivots[i])] = w[i];
}

// One measure on both sides, and k more on the high side whose slopes differ from its slopes in
// independent directions: feasible, as both weightings sit on the one measure.
bool CSpreadProgram::FreshBasis()
{
    const auto k = static_cast<size_t>(m_k);
    if (m_n == 0)
        return false;
    auto slope = [&](size_t i, size_t r) { return m_slopes[i * k + r]; };
    std::vector<std::vector<double>> chosen;
    m_basis = {0, m_n};
    double first = 0.0;
    for (size_t step = 0; step < k; ++step) {
        double best = -1.0;
        size_t at = 0;
        std::vector<double> kept;
        for (size_t j = 1; j < m_n; ++j) {
            std::vector<double> r(k);
            for (size_t c = 0; c < k; ++c)
                r[c] = slope(j, c) - slope(0, c);
            for (const auto& q : chosen) {
                double dot = 0.0;
                for (size_t c = 0; c < k; ++c)
                    dot += q[c] * r[c];
                for (size_t c = 0; c < k; ++c)
                    r[c] -= dot * q[c];
            }
            double norm = 0.0;
            for (double v : r)
                norm += v * v;
            if (norm > best) {
                best = norm;
                at = j;
                kept = std::move(r);
            }
        }
        if (step == 0)
            first = best;
        if (!(best > 1e-20 * first) || !(best > 0.0))
            return false;
        const double length = std::sqrt(best);
        for (double& v : kept)
            v /= length;
        chosen.push_back(std::move(kept));
        m_basis.push_back(at);
    }
    return Factor();
}

bool CSpreadProgram::Solve(double tolerance)
{
    const auto m = static_cast<size_t>(m_m);
    const size_t columns = 2 * m_n;
    std::vector<double> weights;
    auto basicWeights = [&] {
        weights.assign(m, 0.0);
        weights[0] = weights[1] = 1.0;
        SolveColumn(weights);
    };
    bool warm = m_basis.size() == m &&
                std::all_of(m_basis.begin(), m_basis.end(), [&](size_t c) { return c < columns; }) && Factor();
    if (warm) {
        basicWeights();
        warm = std::all_of(weights.begin(), weights.end(), [](double w) { return w >= -1e-12; });
    }
    if (!warm && !FreshBasis())
        return false;
    std::vector<char> basic(columns, 0);
    for (size_t c : m_basis)
        basic[c] = 1;
    std::vector<double> prices(m), column(m);
    int degenerate = 0;
    for (int pivot = 0; pivot < MaxPivots; ++pivot) {
        basicWeights();
        for (size_t r = 0; r < m; ++r)
            prices[r] = Cost(m_basis[r]);
        SolveRow(prices);
        // Reduced costs: how far a measure lies beyond the high or below the low side.
        const bool firstImproving = degenerate >= DegenerateRun;
        size_t entering = columns;
        double gain = tolerance;
        for (size_t i = 0; i < m_n && !(firstImproving && entering < columns); ++i) {
            double h = m_values[i];
            for (size_t c = 0; c < static_cast<size_t>(m_k); ++c)
                h += prices[c + 2] * m_slopes[i * static_cast<size_t>(m_k) + c];
            if (!basic[i] && h - prices[0] > gain) {
                gain = firstImproving ? gain : h - prices[0];
                entering = i;
                if (firstImproving)
                    break;
            }
            if (!basic[m_n + i] && -prices[1] - h > gain) {
                gain = firstImproving ? gain : -prices[1] - h;
                entering = m_n + i;
            }
        }
        if (entering == columns) {
            m_step.assign(prices.begin() + 2, prices.end());
            m_high = prices[0];
            m_low = -prices[1];
            return true;
        }
        for (size_t r = 0; r < m; ++r)
            column[r] = Entry(entering, static_cast<int>(r));
        SolveColumn(column);
        size_t leaving = m;
        double ratio = 0.0;
        for (size_t r = 0; r < m; ++r) {
            if (!(column[r] > 1e-12))
                continue;
            const double t = std::max(weights[r], 0.0) / column[r];
            const bool better = leaving == m || t < ratio - 1e-15 ||
                                (t <= ratio + 1e-15 && (firstImproving ? m_basis[r] < m_basis[leaving]
                                                                       : column[r] > column[leaving]));
            if (better) {
                leaving = r;
                ratio = t;
            }
        }
        if (leaving == m)
            return false;
        degenerate = ratio <= 1e-15 ? degenerate + 1 : 0;
        basic[m_basis[leaving]] = 0;
        basic[entering] = 1;
        m_basis[leaving] = entering;
        if (!Factor())
            return false;
    }
    return false;
}

std::vector<size_t> CSpreadProgram::Contacts() const
{
    std::vector<size_t> contacts = m_basis;
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

bool SolveSquare(std::vector<double> a, std::vector<double>& b)
{
    const size_t m = b.size();
    double largest = 0.0;
    for (double x : a)
        largest = std::max(largest, std::fabs(x));
    for (size_t c = 0; c < m; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(a[r * m + c]) > std::fabs(a[pivot * m + c]))
                pivot = r;
        if (!(std::fabs(a[pivot * m + c]) > 1e-14 * largest))
            return false;
        if (pivot != c) {
            for (size_t j = 0; j < m; ++j)
                std::swap(a[c * m + j], a[pivot * m + j]);
            std::swap(b[c], b[pivot]);
        }
        for (size_t r = c + 1; r < m; ++r) {
            const double f = a[r * m + c] / a[c * m + c];
            for (size_t j = c; j < m; ++j)
                a[r * m + j] -= f * a[c * m + j];
            b[r] -= f * b[c];
        }
    }
    for (size_t c = m; c-- > 0;) {
        for (size_t j = c + 1; j < m; ++j)
            b[c] -= a[c * m + j] * b[j];
        b[c] /= a[c * m + c];
    }
    return std::all_of(b.begin(), b.end(), [](double x) { return std::isfinite(x); });
}

} // namespace GDTAnalysis
