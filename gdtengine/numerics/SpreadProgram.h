#pragma once
// The narrowest spread of measures that are linear in a few parameters, and the search that
// chains such programs into a minimum zone.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

// The smallest high - low over the step x with low <= a_i + g_i · x <= high for every measure i.
// Solved by the simplex method on its dual (two weightings of the measures with equal mean
// slopes), whose basis is the k + 2 contacts: measures on the high or on the low side.
class CSpreadProgram
{
public:
    explicit CSpreadProgram(int parameters) : m_k(parameters), m_m(parameters + 2) {}

    // One value and k slopes per measure, the slopes row by row.
    void Set(std::vector<double> values, std::vector<double> slopes);
    // From the last basis when it still holds, else from a fresh one. False when the slopes do
    // not span the parameters (no bounded program) or the method does not end; `tolerance` is
    // the smallest gain, in the measures' unit, still worth a pivot.
    bool Solve(double tolerance);

    const std::vector<double>& Step() const { return m_step; }
    double High() const { return m_high; }
    double Low() const { return m_low; }
    // The contacts, sorted: measure i on the high side is i, on the low side n + i.
    std::vector<size_t> Contacts() const;

private:
    bool FreshBasis();
    bool Factor();
    void SolveColumn(std::vector<double>& x) const;
    void SolveRow(std::vector<double>& x) const;
    double Entry(size_t column, int row) const;
    double Cost(size_t column) const;

    int m_k, m_m;
    size_t m_n = 0;
    std::vector<double> m_values, m_slopes;
    std::vector<size_t> m_basis;
    std::vector<double> m_lu;
    std::vector<int> m_pivots;
    std::vector<double> m_step;
    double m_high = 0.0, m_low = 0.0;
};

// The zone a search ends in.
struct SpreadSearch {
    bool solved = false;
    int programs = 0;
    // The last program's contacts (CSpreadProgram::Contacts).
    std::vector<size_t> contacts;
};

// Solves the square system a x = b (row by row) by elimination with partial pivoting; false when
// it is singular.
bool SolveSquare(std::vector<double> a, std::vector<double>& b);

// Newton's method on the equations of the contacts: every high contact at the top of the spread
// and every low one at its bottom, k + 2 equations in the k steps and the two levels. Each step is
// kept while the spread of every measure does not grow, so the shape ends on the contact
// configuration of the optimum to rounding.
template <typename Shape>
void PolishContacts(Shape& shape, int parameters, const std::vector<size_t>& contacts)
{
    const auto k = static_cast<size_t>(parameters), m = k + 2;
    if (contacts.size() != m)
        return;
    std::vector<double> values, slopes;
    double spread = shape.Spread();
    for (int iteration = 0; iteration < 10; ++iteration) {
        values.clear();
        slopes.clear();
        shape.Linearise(values, slopes);
        const size_t n = values.size();
        std::vector<double> a(m * m, 0.0), b(m);
        for (size_t row = 0; row < m; ++row) {
            const bool high = contacts[row] < n;
            const size_t i = high ? contacts[row] : contacts[row] - n;
            if (i >= n)
                return;
            for (size_t j = 0; j < k; ++j)
                a[row * m + j] = slopes[i * k + j];
            a[row * m + (high ? k : k + 1)] = -1.0;
            b[row] = -values[i];
        }
        if (!SolveSquare(std::move(a), b))
            return;
        b.resize(k);
        double size = 0.0;
        for (double x : b)
            size = std::max(size, std::fabs(x));
        if (!(size > 0.0))
            return;
        Shape trial = shape;
        trial.Move(b, 1.0);
        const double narrowed = trial.Spread();
        if (!(narrowed <= spread))
            return;
        shape = trial;
        spread = narrowed;
        if (size <= 1e-3 * shape.Resolution())
            return;
    }
}

// Narrows the spread of a shape's measures by solving the linear program of its measures about
// the shape and moving it by the program's step, halved while the spread grows, until the
// contacts repeat and the step is below the shape's resolution. `Shape` offers
//   void Linearise(std::vector<double>& values, std::vector<double>& slopes) const,
//   void Move(const std::vector<double>& step, double scale),
//   double Spread() const, double Scale() const (the measures' size), double Resolution() const
// and is copied for trial moves.
template <typename Shape>
SpreadSearch NarrowSpread(Shape& shape, int parameters, int maxPrograms = 100)
{
    SpreadSearch search;
    CSpreadProgram program(parameters);
    std::vector<double> values, slopes;
    double spread = shape.Spread();
    const double tolerance = 1e-14 * shape.Scale();
    for (int round = 0; round < maxPrograms; ++round) {
        shape.Linearise(values, slopes);
        program.Set(std::move(values), std::move(slopes));
        values.clear();
        slopes.clear();
        if (!program.Solve(tolerance))
            return search;
        search.solved = true;
        ++search.programs;
        std::vector<size_t> now = program.Contacts();
        const bool repeated = now == search.contacts;
        search.contacts = std::move(now);
        double size = 0.0;
        for (double s : program.Step())
            size = std::max(size, std::fabs(s));
        if (!(size > 0.0))
            return search;
        bool moved = false;
        for (double scale = 1.0; scale > 1e-6; scale /= 2.0) {
            Shape trial = shape;
            trial.Move(program.Step(), scale);
            const double narrowed = trial.Spread();
            if (narrowed <= spread) {
                shape = trial;
                spread = narrowed;
                moved = true;
                break;
            }
        }
        if (!moved || (repeated && size <= shape.Resolution())) {
            PolishContacts(shape, parameters, search.contacts);
            return search;
        }
    }
    return search;
}

} // namespace GDTAnalysis
