#pragma once
// A solver system that can also be minimised without derivatives: the Hooke and Jeeves pattern search
// over the same parameters and residuals. Steps start at kStartSteps perturbations per parameter, halve
// when no exploratory move improves, and the search ends once every step is below kEndSteps
// perturbations (a parameter with perturbation 0 is held).
#include "olmarek/SystemSolver.h"

class SystemWithHookeJeeves : public SystemSolver
{
public:
    static constexpr double kStartSteps = 1000.0;
    static constexpr double kEndSteps = 1e-3;

    bool Prepare(int residualCount, int parameterCount) override;
    virtual ~SystemWithHookeJeeves();
    // Nonzero when the steps shrank to their end; 0 when StopNow, Update, the round limit (20 per
    // iteration of the limit) or residuals that cannot be evaluated ended it. The parameters hold the best
    // point found, and the last evaluation of the residuals is theirs.
    virtual int SolveHookeAndJeeves();

private:
    // Tries each parameter one step up, then down, keeping what lowers the sum; returns the sum reached.
    double Explore(double sum);

    std::vector<double> m_steps;
};
