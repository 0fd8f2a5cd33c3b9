#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/DatumSequence.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/ProfileGroupSolution.h"
#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"

#include <memory>

namespace GDTAnalysis
{

namespace
{
constexpr int LineProfileInvalidPointCount = 5;

// Every line element fitted on its own: the results of all, and the value and fit of the widest.
struct LineElements {
    double value = -HugeValue;
    CTransform fit;
    std::vector<CProfileResult> results;
    // Some element leaves its zone.
    bool fails = false;
    bool lastSolved = false;
};

LineElements SolveEveryElement(CProfileObjectiveFunction& objective, CDatumEvaluator& evaluator)
{
    LineElements elements;
    const int groups = static_cast<int>(objective.GetGroupSizes().size());
    for (int j = 0; j < groups; ++j) {
        objective.SelectGroup(j);
        ProfileGroupSolution group = SolveProfileGroup(objective, evaluator);
        elements.lastSolved = group.solved;
        if (!group.solved)
            continue;
        elements.fails = elements.fails || group.value > PassAllowance;
        elements.results.insert(elements.results.end(), group.results.begin(), group.results.end());
        if (group.measured > elements.value) {
            elements.value = group.measured;
            elements.fit = group.fit;
        }
    }
    return elements;
}
} // namespace

bool CFittingGDT::EvaluateLineProfile(IGDTProfile* tolerance)
{
    if (!tolerance)
        return false;
    if (auto* lineProfile = dynamic_cast<IGDTLineProfile*>(tolerance))
        return EvaluateLineProfileTiers(lineProfile, nullptr);
    tolerance->SetStatus(3);
    return false;
}

bool CFittingGDT::EvaluateCompositeLineProfile(IGDTCompositeLineProfile* tolerance)
{
    return tolerance && EvaluateLineProfileTiers(tolerance, tolerance);
}

bool CFittingGDT::EvaluateLineProfileTiers(IGDTLineProfile* tolerance, IGDTCompositeLineProfile* composite)
{
    CDatumEvaluator evaluator;
    if (!EstablishDatumFrames(*tolerance, evaluator))
        return false;
    CProfileObjectiveFunction* made = nullptr;
    if (!CreateLineProfileObjectiveFunction(tolerance, &evaluator, &made, true, false)) {
        GetErrorList()->emplace_back(LineProfileInvalidPointCount, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    const std::unique_ptr<CProfileObjectiveFunction> objective(made);
    tolerance->SetNominalDatumFrame(evaluator.GetFrame0());
    tolerance->SetActualDatumFrame(evaluator.GetFrame1());
    LineElements elements = SolveEveryElement(*objective, evaluator);
    tolerance->SetBestFitTransform(elements.fit);
    tolerance->SetDatumShiftFlag(tolerance->GetDatumShiftFlag() || evaluator.GetDatumShift(elements.fit) > 0.0);
    tolerance->SetResults(elements.results);
    tolerance->SetMeasuredValue(elements.value);
    tolerance->SetStatus(elements.fails ? 2 : 1);
    if (composite)
        CompositeLineProfileLowerTier(composite, &evaluator, objective.get());
    // A line element without a fit gives no message; only the last one fails the evaluation.
    if (!elements.lastSolved) {
        tolerance->SetStatus(3);
        return false;
    }
    return true;
}

bool CFittingGDT::CompositeLineProfileLowerTier(IGDTCompositeLineProfile* tolerance, CDatumEvaluator* evaluator,
                                                CProfileObjectiveFunction* objective)
{
    const CTransform upperFit = tolerance->GetBestFitTransform();
    evaluator->SetOrientationOnlyDatums(tolerance->GetLowerOption1(), tolerance->GetLowerOption2(),
                                        tolerance->GetLowerOption3());
    const double upper = tolerance->GetLowerZoneUpperBound(), lower = upper - tolerance->GetLowerTolerance();
    for (const auto& zone : objective->GetZones()) {
        zone->MoveIntoFrame(upperFit);
        zone->SetLimits(lower, upper);
    }
    const LineElements elements = SolveEveryElement(*objective, *evaluator);
    if (elements.fails)
        tolerance->SetStatus(2);
    tolerance->SetLowerFitTransform(elements.fit);
    tolerance->SetLowerResults(elements.results);
    return elements.lastSolved;
}
} // namespace GDTAnalysis
