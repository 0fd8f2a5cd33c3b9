#pragma once

#include "gdtengine/evaluation/DatumMotionObjective.h"

#include <vector>

namespace GDTAnalysis
{

// The datum shift a rigid motion of the part needs, as the value to lower: 0 while every datum
// feature of size stays within its allowance and every motion within its limits.
class CDatumShiftObjective : public CDatumMotionObjective
{
public:
    explicit CDatumShiftObjective(CDatumEvaluator* evaluator)
        : CDatumMotionObjective(evaluator, 0.0, {}), m_evaluator(evaluator)
    {
    }

    double Evaluate(const double* parameters) override;
    // The motion of a solution, as the shift measure sees it (it may re-clock the motion).
    CTransform GetTransform(const std::vector<double>& solution);

private:
    CDatumEvaluator* m_evaluator;
};
} // namespace GDTAnalysis
