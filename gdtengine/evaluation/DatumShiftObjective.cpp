#include "gdtengine/evaluation/DatumShiftObjective.h"

namespace GDTAnalysis
{

double CDatumShiftObjective::Evaluate(const double* parameters)
{
    CTransform motion = MakeTransform(parameters);
    return m_evaluator->GetDatumShift(motion);
}

CTransform CDatumShiftObjective::GetTransform(const std::vector<double>& solution)
{
    CTransform motion = MakeTransform(solution.data());
    m_evaluator->GetDatumShift(motion);
    return motion;
}
} // namespace GDTAnalysis
