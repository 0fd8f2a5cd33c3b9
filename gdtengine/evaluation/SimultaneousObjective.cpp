#include "gdtengine/evaluation/SimultaneousObjective.h"

#include <algorithm>

namespace GDTAnalysis
{

CSimultaneousObjectiveFunction::CSimultaneousObjectiveFunction(CDatumEvaluator* evaluator, int memberCount,
                                                               CObjectiveFunction* const* members)
    : m_evaluator(evaluator), m_memberCount(members && memberCount > 0 ? memberCount : 0),
      m_members(members, members + m_memberCount)
{
    for (CObjectiveFunction* member : m_members)
        m_commonTolerance = std::max(m_commonTolerance, member->GetTolerance());
    for (CObjectiveFunction* member : m_members)
        member->SetTolerance(m_commonTolerance);
}

void CSimultaneousObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    CDatumMotionObjective::Initialise(count, kinds);
    bool flags[6];
    std::copy(m_free.begin(), m_free.end(), flags);
    for (CObjectiveFunction* member : m_members)
        member->SetDatumFrame(m_count, flags);
}

double CSimultaneousObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    double worst = -HugeValue;
    for (CObjectiveFunction* member : m_members)
        worst = std::max(worst, member->EvaluateAtTransform(transform));
    return worst;
}
} // namespace GDTAnalysis
