// Tarvo: solving the network, the best fit of its instruments, trimming and the Monte Carlo clouds.
#include "uncertainty/network/Tarvo.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

#include <chrono>

// Loads the instruments' current parameters as the start, solves, and puts the result back into
// instruments and points. It neither fixes nor releases the first instrument; the callers do that
// around it. Hooke-Jeeves runs only if it is switched on and the caller has not asked for least
// squares.
bool Tarvo::RunSolver(int mode, bool leastSquaresOnly)
{
    // The sizes follow the mobility: a change since the last preparation sizes the solver again.
    if (system.GetParameterCount() != CountParameters() && !PrepareSystem())
        return false;
    PutInstrumentParameters(system, false);
    system.SetParameters(parameters, 0);
    parameters.Debug("Tarvo solve");
    system.m_showProgress = mode;
    const bool solved = (useHookeJeeves && !leastSquaresOnly ? system.SolveHookeAndJeeves() : system.Solve()) != 0;
    // The solver's last evaluation may have been a rejected trial: instruments and points go to the
    // parameters it kept.
    GetInstrumentParameters(system, false);
    RecomputePoints();
    return solved;
}

// Fixing and releasing the first instrument belong together, and the release happens whether or
// not the solve succeeds. RemoveDatumShift later reads datumWasFree, which always describes the
// latest solve.
bool Tarvo::Solve(int mode)
{
    datumWasFree = instruments.FixFirstForSolve();
    const bool solved = RunSolver(mode, false);
    instruments.ReleaseFirstAfterSolve();
    return solved;
}

// Best fit, least-squares solve, one trim without removal, and a second solve if the trim changed
// something; the result is then that of the second solve. BestFitInstruments has its own fix and
// release, so it must be finished before the first instrument is fixed here.
bool Tarvo::AutoSolve(CStringArray& lines, int mode)
{
    BestFitInstruments();
    datumWasFree = instruments.FixFirstForSolve();
    bool solved = RunSolver(mode, true);
    if (TrimOutliers(100.0, false, lines, false)) {
        // Called outright because RunSolver compares only the number of parameters and would not
        // notice a change among the residuals.
        PrepareSystem();
        solved = RunSolver(mode, true);
    }
    instruments.ReleaseFirstAfterSolve();
    return solved;
}

bool Tarvo::TrimOutliers(double percent, bool byPoint, CStringArray& lines, bool remove)
{
    const bool trimmed = points.Trim(percent, byPoint, lines, remove);
    // Removed points may have been the ends of bars.
    if (trimmed && remove)
        RebuildScaleBars();
    return trimmed;
}

// Starts from the initial placements and fits each moving position instrument to those before it
// in the order, by their common points. With one fixed F and moving M1 and M2, both are fitted to
// F, then M2 to M1. The last successful fit stands. Instruments of weight 0 take no part on either
// side.
bool Tarvo::BestFitInstruments()
{
    instruments.FixFirstForSolve();
    instruments.RestoreInitialAll();
    BKWProgress progress(BKWLang.Get("Best Fitting instruments using common points..."));
    CDWordArray order;
    instruments.GetFixedThenMovingOrder(order);
    const int n = int(order.GetSize());
    for (int i = 0; i + 1 < n; ++i) {
        TarvoInstrument* a = instruments.GetAt(int(order[i]));
        if (!a->IsPositionInstrument() || a->weightFactor == 0.0)
            continue;
        for (int j = i + 1; j < n; ++j) {
            TarvoInstrument* b = instruments.GetAt(int(order[j]));
            if (!b->IsPositionInstrument() || !b->moving || b->weightFactor == 0.0)
                continue;
            Transform previous;
            double previousScale = 1.0;
            // The fit result replaces the whole adjustment, so it must be computed with b in its
            // initial placement. The adjustment from an earlier partner is kept to fall back on.
            b->GetAdjustment(previous, previousScale);
            b->RestoreInitial();
            PointBestFitMatrix fit(document->m_optimizationParameters);
            points.AddCommonPoints(a, b, fit);
            // Fewer than three common points can't determine a rotation in space. A successful fit
            // sets the scale to 1.
            if (fit.GetPointCount() >= 3 && fit.Solve())
                b->SetAdjustment(fit.GetTransform(), 1.0);
            else
                b->SetAdjustment(previous, previousScale);
        }
        progress.Update(i + 1, n);
    }
    // The points still reflect the placements from before the fits.
    RecomputePoints();
    instruments.ReleaseFirstAfterSolve();
    return true;
}

// Fits the solved points back to the positions stored by SavePositions, so these must have been
// saved first. Does nothing and returns false if the datum was not free in the latest solve.
bool Tarvo::RemoveDatumShift()
{
    if (!datumWasFree)
        return false;
    points.FitToSavedPositions();
    return true;
}

namespace
{
// Ends a simulation on every exit: saved positions, observations and solver tolerances come back.
class SimulationScope
{
public:
    // The copy of the parameters is taken before the body loosens the two tolerances tenfold, for
    // example from 0.001 to 0.01, which lets the many solves stop earlier.
    explicit SimulationScope(Tarvo& network) : m_network(network), m_parameters(network.parameters)
    {
        network.parameters.m_lengthTolerance *= 10.0;
        network.parameters.m_angularTolerance *= 10.0;
    }
    // Separate from the constructor because the unperturbed solve has to come in between: its
    // positions are the ones saved here as reference.
    void Begin()
    {
        m_network.points.ClearUncertaintyFields();
        m_network.points.SavePositions();
        m_network.instruments.BeginSimulationAll();
        m_network.scaleBars.BeginSimulation();
        m_begun = true;
    }
    // Undoes the effects of Begin only if it was reached, but puts the tolerances back in any
    // case.
    ~SimulationScope()
    {
        if (m_begun) {
            m_network.points.RestorePositions();
            m_network.instruments.EndSimulationAll();
            m_network.scaleBars.EndSimulation();
        }
        m_network.parameters.m_lengthTolerance = m_parameters.m_lengthTolerance;
        m_network.parameters.m_angularTolerance = m_parameters.m_angularTolerance;
    }

private:
    Tarvo& m_network;
    const OptimizationParameters m_parameters;
    bool m_begun = false;
};
} // namespace

// Solves once with the real observations, then repeatedly with perturbed ones, and adds the
// resulting point positions as samples. A run stopped before its samples are added leaves none.
// Uncertainty fields from earlier simulations are cleared at Begin.
bool Tarvo::ComputeUncertaintyClouds(int runs, double minutes)
{
    BKWProgress progress(BKWLang.Get("Solving Network to Form Uncertainty Clouds..."));
    {
        SimulationScope simulation(*this);
        Solve(0);
        progress.Update(1, runs + 2);
        simulation.Begin();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            if (StopNow)
                break;
            instruments.PerturbObservationsAll();
            scaleBars.PerturbLengths();
            Solve(0);
            progress.Update(i + 1, runs + 2);
            if (StopNow)
                break;
            // Must come before the samples are added, or the free movement of the whole network
            // would be counted as uncertainty of the points.
            RemoveDatumShift();
            ProcessWaitingMessages();
            if (StopNow)
                break;
            points.AddUncertaintySamples();
            const double elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // The limit is tested after the samples are added, so the run that exceeds it still
            // counts. Zero or negative minutes mean no limit.
            if (minutes > 0 && elapsed / 1000.0 / 60.0 > minutes)
                break;
            if ((i + 1) % refreshInterval == 0)
                RefreshDisplay();
        }
        StopNow = 0;
    }
    // Runs after the scope has closed, so it works with the real observations and the original
    // tolerances and leaves the network in its unperturbed solution.
    Solve(0);
    // Only a stop during that last solve counts: the runs' own stop was cleared before it.
    return !StopNow;
}
