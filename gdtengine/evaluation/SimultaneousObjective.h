#pragma once

#include "gdtengine/evaluation/DatumMotionObjective.h"

#include <vector>

namespace GDTAnalysis
{

// Several location and profile objectives moved as one body in one datum reference frame: the
// worst member's value plus one datum-shift penalty. The members (not owned) all judge against
// the largest of their tolerances and read the parameters as this objective does.
class CSimultaneousObjectiveFunction : public CDatumMotionObjective<CSimultaneousObjectiveFunction>
{
public:
    // `members` holds `memberCount` objectives; the pointers are copied.
    CSimultaneousObjectiveFunction(CDatumEvaluator* evaluator, int memberCount, CObjectiveFunction* const* members);

    // The probe, then every member takes the count and the freedoms, in member order.
    void Initialise(int& count, std::vector<int>& kinds) override;
    double EvaluateAtTransform(const CTransform& transform) override;

private:
    friend class CDatumMotionObjective<CSimultaneousObjectiveFunction>;
    double PenaltyTolerance() const { return m_commonTolerance; }

    CDatumEvaluator* m_evaluator;
    int m_memberCount;
    std::vector<CObjectiveFunction*> m_members;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
    double m_commonTolerance = -HugeValue;
};
} // namespace GDTAnalysis
