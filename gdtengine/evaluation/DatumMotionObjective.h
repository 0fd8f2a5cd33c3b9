#pragma once

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/TrialMotion.h"
#include "gdtengine/numerics/ObjectiveFunction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GDTAnalysis
{

// An objective over a rigid motion of the nominal side within the freedoms a datum frame leaves:
// the zone value the motion needs, plus a penalty when it takes the datums beyond their shift.
// Freedoms that move neither the zone nor the datum shift are dropped.
//
// `Derived` keeps, among its own members in its own order, the datum evaluator (`m_evaluator`),
// the six free-motion flags Tx, Ty, Tz, Rx, Ry, Rz (`m_free`) and the parameter count (`m_count`),
// and may give the tolerance the penalty scales with (`PenaltyTolerance`, 0 by default) and the
// freedoms it never searches, before the probe (`DropBeforeProbe`) or after it (`DropAfterProbe`).
template <class Derived> class CDatumMotionObjective : public CObjectiveFunction
{
public:
    double Evaluate(const double* parameters) override
    {
        CTransform transform = MakeTransform(parameters);
        double penalty = 0.0;
        if (CDatumEvaluator* evaluator = Self().m_evaluator) {
            const double shift = evaluator->GetDatumShift(transform);
            if (shift > 0.0) {
                const double t = Self().PenaltyTolerance();
                const double slope = t > 0.0 ? std::max(25.0, 2.5 / t) : 25.0;
                penalty = std::max(1.0, t) + shift * slope;
            }
        }
        return EvaluateAtTransform(transform) + penalty;
    }

    void Initialise(int& count, std::vector<int>& kinds) override
    {
        Derived& self = Self();
        kinds.clear();
        bool shiftInPlay = false;
        if (self.m_evaluator) {
            bool flags[6];
            self.m_evaluator->GetDOFFlags(flags);
            std::copy(flags, flags + 6, self.m_free.begin());
            shiftInPlay = self.m_evaluator->CanFitDatumShift();
        }
        self.DropBeforeProbe(self.m_free);
        for (int j = 0; j < 6; ++j) {
            if (!self.m_free[static_cast<size_t>(j)])
                continue;
            CTransform t[3] = {CTransform(), TrialMotion(j, 0.1), TrialMotion(j, 0.2)};
            double g[3] = {0, 0, 0};
            if (shiftInPlay)
                for (int i = 0; i < 3; ++i)
                    g[i] = self.m_evaluator->GetDatumShift(t[i]);
            if (Same(g[0], g[1], g[2]) &&
                Same(EvaluateAtTransform(t[0]), EvaluateAtTransform(t[1]), EvaluateAtTransform(t[2])))
                self.m_free[static_cast<size_t>(j)] = false;
        }
        self.DropAfterProbe(self.m_free);
        self.m_count = AppendFreeKinds(self.m_free, kinds);
        count = self.m_count;
    }

    // The datum frame comes from the evaluator.
    void SetDatumFrame(int, const bool*) override {}

protected:
    // The motion of the free parameters, in the order Tx, Ty, Tz, Rx, Ry, Rz.
    CTransform MakeTransform(const double* parameters) const { return FreeMotion(Self().m_free, parameters); }
    // The freedoms Initialise kept as parameters.
    const FreedomFlags& FreeFlags() const { return Self().m_free; }

    double PenaltyTolerance() const { return 0.0; }
    void DropBeforeProbe(FreedomFlags&) const {}
    void DropAfterProbe(FreedomFlags&) const {}

private:
    static bool Same(double a, double b, double c)
    {
        return std::fabs(a - b) < TrialUnchanged && std::fabs(b - c) < TrialUnchanged;
    }
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};
} // namespace GDTAnalysis
