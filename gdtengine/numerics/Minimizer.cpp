#include "gdtengine/numerics/Minimizer.h"

#include "gdtengine/model/Vector.h"

#include <cmath>
#include <utility>

namespace GDTAnalysis
{

bool CAmoeba::Minimize(std::vector<std::vector<double>>& p, std::vector<double>& values, int* counter)
{
    return Search(p, values, m_n, m_tolerance, m_objective, counter);
}

double CAmoeba::TryPoint(std::vector<double>& sum, std::vector<std::vector<double>>& p, std::vector<double>& values,
                         int n, CObjectiveFunction* objective, int worst, double factor)
{
    double f1 = (1.0 - factor) / n, f2 = f1 - factor;
    std::vector<double> trial(static_cast<size_t>(n));
    auto& row = p[static_cast<size_t>(worst)];
    for (size_t j = 0; j < trial.size(); ++j)
        trial[j] = sum[j] * f1 - row[j] * f2;
    double y = objective->Evaluate(trial.data());
    if (y < values[static_cast<size_t>(worst)]) {
        values[static_cast<size_t>(worst)] = y;
        for (size_t j = 0; j < trial.size(); ++j) {
            sum[j] += trial[j] - row[j];
            row[j] = trial[j];
        }
    }
    return y;
}

bool CAmoeba::Search(std::vector<std::vector<double>>& p, std::vector<double>& values, int n, double tolerance,
                     CObjectiveFunction* objective, int* counter)
{
    constexpr int limit = 5000;
    const size_t vertices = static_cast<size_t>(n) + 1, columns = static_cast<size_t>(n);
    std::vector<double> sum(columns, 0.0);
    auto recomputeSums = [&] {
        for (size_t j = 0; j < columns; ++j) {
            sum[j] = 0.0;
            for (size_t i = 0; i < vertices; ++i)
                sum[j] += p[i][j];
        }
    };
    *counter = 0;
    recomputeSums();
    for (;;) {
        size_t lo = 0, hi, nh;
        if (values[0] > values[1]) {
            hi = 0;
            nh = 1;
        } else {
            hi = 1;
            nh = 0;
        }
        for (size_t i = 0; i < vertices; ++i) {
            if (values[i] <= values[lo])
                lo = i;
            if (values[i] > values[hi]) {
                nh = hi;
                hi = i;
            } else if (values[i] > values[nh] && i != hi) {
                nh = i;
            }
        }
        double scale = std::fabs(values[hi]) + std::fabs(values[lo]);
        double spread = scale > 0.0 ? 2.0 * std::fabs(values[hi] - values[lo]) / scale : 0.0;
        if (spread < tolerance) {
            std::swap(values[0], values[lo]);
            std::swap(p[0], p[lo]);
            return true;
        }
        if (*counter >= limit)
            return false;
        *counter += 2;
        const int worst = static_cast<int>(hi);
        double y = TryPoint(sum, p, values, n, objective, worst, -1.0);
        if (y <= values[lo]) {
            TryPoint(sum, p, values, n, objective, worst, 2.0);
        } else if (y >= values[nh]) {
            double kept = values[hi];
            y = TryPoint(sum, p, values, n, objective, worst, 0.5);
            if (y >= kept) {
                for (size_t i = 0; i < vertices; ++i) {
                    if (i == lo)
                        continue;
                    for (size_t j = 0; j < columns; ++j)
                        p[i][j] = 0.5 * (p[i][j] + p[lo][j]);
                    values[i] = objective->Evaluate(p[i].data());
                }
                *counter += n;
                recomputeSums();
            }
        } else {
            *counter -= 1;
        }
    }
}

CMinimizeFunction::CMinimizeFunction(int count, const std::vector<int>& kinds, CObjectiveFunction* objective)
    : m_objective(objective), m_count(count), m_kinds(kinds), m_solution(static_cast<size_t>(std::max(count, 0)), 0.0),
      m_tooFewKinds(count < 0 || static_cast<int>(kinds.size()) < count)
{
}

double CMinimizeFunction::StartStep(int kind) const
{
    if (kind == TranslationKind)
        return m_translationStep;
    if (kind == RotationKind)
        return m_rotationStep;
    return 0.0;
}

double CMinimizeFunction::GetValue(const std::vector<double>& parameters) const
{
    if (static_cast<int>(parameters.size()) != m_count)
        return HugeValue;
    return m_objective->Evaluate(parameters.data());
}

bool CMinimizeFunction::RunSimplex(std::vector<double>& x)
{
    m_solved = false;
    m_evaluations = 0;
    if (m_tooFewKinds)
        return false;
    if (m_count == 0) {
        m_solved = true;
        return true;
    }
    const size_t n = static_cast<size_t>(m_count);
    std::vector<std::vector<double>> simplex(n + 1);
    std::vector<double> values(n + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i <= n; ++i) {
            simplex[i] = x;
            if (i > 0)
                simplex[i][i - 1] += StartStep(m_kinds[i - 1]);
            values[i] = m_objective->Evaluate(simplex[i].data());
        }
        CAmoeba amoeba(m_count, m_tolerance, m_objective);
        amoeba.Minimize(simplex, values, &m_evaluations);
        for (size_t j = 0; j < n; ++j) {
            x[j] = 0.0;
            for (size_t i = 0; i <= n; ++i)
                x[j] += simplex[i][j];
            x[j] /= static_cast<double>(n + 1);
        }
        double best = m_objective->Evaluate(x.data());
        for (size_t i = 0; i <= n; ++i)
            if (values[i] < best) {
                best = values[i];
                x = simplex[i];
            }
    }
    m_solved = true;
    m_solution = x;
    return true;
}

bool CMinimizeFunction::Minimize()
{
    const size_t n = m_solution.size();
    std::vector<double> w(n, 0.0);
    bool ok = RunSimplex(w);
    std::vector<double> best = GetSolution();
    double bestValue = GetValue(best);
    if (m_singleRun || m_count < 1 || m_tooFewKinds)
        return ok;
    int rotations = 0;
    for (int i = 0; i < m_count; ++i)
        rotations += m_kinds[static_cast<size_t>(i)] == RotationKind ? 1 : 0;
    if (rotations == 0)
        return ok;

    // Translations first, rotations held at zero.
    m_rotationStep = 0.0;
    w.assign(n, 0.0);
    ok = RunSimplex(w);
    double value = GetValue(GetSolution());
    m_rotationStep = 0.1;
    if (value <= bestValue) {
        bestValue = value;
        best = GetSolution();
    } else {
        ok = RunSimplex(w);
        value = GetValue(GetSolution());
        if (value < bestValue) {
            bestValue = value;
            best = GetSolution();
        } else {
            m_solution = best;
        }
    }
    if (rotations < 2)
        return ok;

    // Only the last rotation free.
    int last = -1;
    for (int i = 0; i < m_count; ++i)
        if (m_kinds[static_cast<size_t>(i)] == RotationKind)
            last = i;
    for (int i = 0; i < m_count; ++i)
        if (m_kinds[static_cast<size_t>(i)] == RotationKind && i != last)
            m_kinds[static_cast<size_t>(i)] = 2;
    std::vector<double> t(n, 0.0);
    ok = RunSimplex(t);
    value = GetValue(GetSolution());
    for (int& kind : m_kinds)
        if (kind == 2)
            kind = RotationKind;
    if (value <= bestValue) {
        best = GetSolution();
    } else {
        ok = RunSimplex(w);
        value = GetValue(GetSolution());
        if (value < bestValue)
            best = GetSolution();
        else
            m_solution = best;
    }
    return ok;
}

} // namespace GDTAnalysis
