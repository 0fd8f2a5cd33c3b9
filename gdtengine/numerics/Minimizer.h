#pragma once

#include "gdtengine/numerics/ObjectiveFunction.h"

#include <vector>

namespace GDTAnalysis
{

// The Nelder-Mead downhill simplex on a caller-owned simplex of n+1 rows.
class CAmoeba
{
public:
    CAmoeba(int n, double tolerance, CObjectiveFunction* objective)
        : m_objective(objective), m_n(n), m_tolerance(tolerance)
    {
    }
    virtual ~CAmoeba() = default;

    bool Minimize(std::vector<std::vector<double>>& p, std::vector<double>& values, int* counter);
    // True when converged, false when the evaluation limit was reached.
    static bool Search(std::vector<std::vector<double>>& p, std::vector<double>& values, int n, double tolerance,
                       CObjectiveFunction* objective, int* counter);
    // One trial along the line from the worst vertex through the opposite face.
    static double TryPoint(std::vector<double>& sum, std::vector<std::vector<double>>& p, std::vector<double>& values,
                           int n, CObjectiveFunction* objective, int worst, double factor);

private:
    CObjectiveFunction* m_objective;
    int m_n;
    double m_tolerance;
};

// The staged, restarted simplex search: first with rotations held still, then freed.
class CMinimizeFunction
{
public:
    CMinimizeFunction(int count, const std::vector<int>& kinds, CObjectiveFunction* objective);
    virtual ~CMinimizeFunction() = default;

    void SetConvergenceTolerance(double tolerance) { m_tolerance = tolerance; }
    void SetSingleRun(bool single) { m_singleRun = single; }
    bool Minimize();
    std::vector<double> GetSolution() const { return m_solution; }
    double GetValue(const std::vector<double>& parameters) const;
    // Three restarted simplex searches from x; x holds the result.
    bool RunSimplex(std::vector<double>& x);
    int GetEvaluationCount() const { return m_evaluations; }
    bool IsSolved() const { return m_solved; }
    bool HasTooFewKinds() const { return m_tooFewKinds; }

private:
    double StartStep(int kind) const;

    CObjectiveFunction* m_objective;
    int m_count;
    double m_tolerance = 1e-7;
    std::vector<int> m_kinds;
    bool m_solved = false;
    int m_evaluations = 0;
    std::vector<double> m_solution;
    bool m_tooFewKinds;
    double m_rotationStep = 0.1;
    double m_translationStep = 0.05;
    bool m_singleRun = false;
};

} // namespace GDTAnalysis
