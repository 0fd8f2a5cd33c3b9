#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/PositionObjectives.h"
#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/evaluation/SimultaneousObjective.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/numerics/Minimizer.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace GDTAnalysis
{

namespace
{
constexpr double SimultaneousAllowance = 1e-12;

// The first of the kinds that take part which the tolerance answers, composites first; 0 for none.
int SimultaneousKind(IGDTAnnotation* tolerance)
{
    for (int kind :
         {GDTIds::CompositePositionType, GDTIds::CompositeLineProfileType, GDTIds::CompositeSurfaceProfileType,
          GDTIds::PositionType, GDTIds::LineProfileType, GDTIds::SurfaceProfileType}) {
        void* out = nullptr;
        if (tolerance && tolerance->QueryInterface(kind, &out) && out)
            return kind;
    }
    return 0;
}

bool IsPositionKind(int kind)
{
    return kind == GDTIds::PositionType || kind == GDTIds::CompositePositionType;
}

// The datum-shift flag stays once set; otherwise it tells whether the fit needs datum shift.
void MarkDatumShift(IGDTWithDatums& tolerance, CDatumEvaluator& evaluator, CTransform fit)
{
    tolerance.SetDatumShiftFlag(tolerance.GetDatumShiftFlag() || evaluator.GetDatumShift(fit) > 0.0);
}
} // namespace

bool CFittingGDT::CreateObjectiveFunction(IGDTAnnotation* tolerance, CDatumEvaluator* evaluator,
                                          CObjectiveFunction** out, bool flag)
{
    const int kind = SimultaneousKind(tolerance);
    if (IsPositionKind(kind)) {
        CPositionObjectiveFunction* position = nullptr;
        if (!CreatePositionObjectiveFunction(ToleranceOfKind<IGDTPosition>(tolerance, kind), evaluator, &position,
                                             flag))
            return false;
        *out = position;
        return true;
    }
    CProfileObjectiveFunction* profile = nullptr;
    bool made = false;
    if (kind == GDTIds::CompositeLineProfileType || kind == GDTIds::LineProfileType)
        made = CreateLineProfileObjectiveFunction(ToleranceOfKind<IGDTLineProfile>(tolerance, kind), evaluator,
                                                  &profile, flag, true);
    else if (kind == GDTIds::CompositeSurfaceProfileType || kind == GDTIds::SurfaceProfileType)
        made = CreateSurfaceProfileObjectiveFunction(ToleranceOfKind<IGDTProfile>(tolerance, kind), evaluator, &profile,
                                                     flag, true);
    if (made)
        *out = profile;
    return made;
}

void CFittingGDT::FillSimultaneousResults(IGDTAnnotation* tolerance, CDatumEvaluator* evaluator,
                                          CObjectiveFunction* objective, const std::vector<double>& solution,
                                          int status)
{
    const int kind = SimultaneousKind(tolerance);
    if (IsPositionKind(kind))
        FillSimultaneousPositionResults(ToleranceOfKind<IGDTPosition>(tolerance, kind), evaluator,
                                        static_cast<CPositionObjectiveFunction*>(objective), solution, status);
    else if (kind != 0)
        FillSimultaneousProfileResults(ToleranceOfKind<IGDTProfile>(tolerance, kind), evaluator,
                                       static_cast<CProfileObjectiveFunction*>(objective), solution, status);
}

bool CFittingGDT::EvaluateLowerTier(IGDTAnnotation* tolerance, CDatumEvaluator* evaluator,
                                    CObjectiveFunction* objective)
{
    switch (SimultaneousKind(tolerance)) {
    case GDTIds::CompositePositionType:
        return CompositePositionLowerTier(
            ToleranceOfKind<IGDTCompositePosition>(tolerance, GDTIds::CompositePositionType), evaluator,
            static_cast<CPositionObjectiveFunction*>(objective));
    case GDTIds::CompositeLineProfileType:
        return CompositeLineProfileLowerTier(
            ToleranceOfKind<IGDTCompositeLineProfile>(tolerance, GDTIds::CompositeLineProfileType), evaluator,
            static_cast<CProfileObjectiveFunction*>(objective));
    case GDTIds::CompositeSurfaceProfileType:
        return CompositeSurfaceProfileLowerTier(
            ToleranceOfKind<IGDTCompositeSurfaceProfile>(tolerance, GDTIds::CompositeSurfaceProfileType), evaluator,
            static_cast<CProfileObjectiveFunction*>(objective));
    case GDTIds::PositionType:
    case GDTIds::LineProfileType:
    case GDTIds::SurfaceProfileType:
        return true;
    default:
        return false;
    }
}

void CFittingGDT::FillSimultaneousPositionResults(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                  CPositionObjectiveFunction* objective,
                                                  const std::vector<double>& solution, int status)
{
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    CTransform fit;
    std::vector<CPositionResult> results;
    double value = 0.0;
    objective->FillResults(solution, results, value, fit, frame1);
    tolerance->SetMeasuredValue(value);
    tolerance->SetStatus(status);
    tolerance->SetResults(results);
    tolerance->SetNominalDatumFrame(frame0);
    tolerance->SetActualDatumFrame(frame1);
    tolerance->SetBestFitTransform(fit);
    MarkDatumShift(*tolerance, *evaluator, fit);
}

void CFittingGDT::FillSimultaneousProfileResults(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                                 CProfileObjectiveFunction* objective,
                                                 const std::vector<double>& solution, int status)
{
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    CTransform fit;
    std::vector<IGDTFeature*> features;
    std::vector<double> deviations, widths;
    objective->FillResults(solution, fit, features, deviations, widths);
    double measured = -HugeValue;
    std::vector<CProfileResult> results;
    for (size_t i = 0; i < widths.size(); ++i) {
        measured = std::max(measured, widths[i]);
        results.emplace_back(features[i], widths[i], deviations[i]);
    }
    tolerance->SetNominalDatumFrame(frame0);
    tolerance->SetActualDatumFrame(frame1);
    tolerance->SetBestFitTransform(fit);
    MarkDatumShift(*tolerance, *evaluator, fit);
    tolerance->SetResults(results);
    tolerance->SetMeasuredValue(measured);
    tolerance->SetStatus(status);
}

bool CFittingGDT::EvaluateSimultaneous(const std::vector<IGDTAnnotation*>& tolerances)
{
    if (tolerances.empty())
        return false;
    CDatumEvaluator evaluator;
    auto* first = ToleranceOfKind<IGDTWithDatums>(tolerances.front(), GDTIds::WithDatums);
    if (!first || !first->SetUpDatumEvaluator(evaluator))
        return false;
    for (int pass : {0, 1}) {
        if (!evaluator.EvaluatePass(pass))
            return false;
        if (!(pass == 0 ? evaluator.IsPass0Done() : evaluator.IsPass1Done()))
            return true;
    }
    if (!evaluator.EvaluateTolerance(*first))
        return false;

    std::vector<std::unique_ptr<CObjectiveFunction>> owned;
    std::vector<CObjectiveFunction*> members;
    for (IGDTAnnotation* tolerance : tolerances) {
        CObjectiveFunction* made = nullptr;
        if (!CreateObjectiveFunction(tolerance, &evaluator, &made, false))
            return false;
        owned.emplace_back(made);
        members.push_back(made);
    }
    CSimultaneousObjectiveFunction combined(&evaluator, static_cast<int>(members.size()), members.data());
    std::vector<int> kinds;
    int count = 0;
    combined.Initialise(count, kinds);
    CMinimizeFunction minimiser(count, kinds, &combined);
    if (!minimiser.Minimize())
        return false;
    const std::vector<double> solution = minimiser.GetSolution();
    const int status = minimiser.GetValue(solution) > SimultaneousAllowance ? 2 : 1;
    for (size_t i = 0; i < tolerances.size(); ++i)
        FillSimultaneousResults(tolerances[i], &evaluator, members[i], solution, status);
    for (size_t i = 0; i < tolerances.size(); ++i)
        if (!EvaluateLowerTier(tolerances[i], &evaluator, members[i]))
            return false;
    return true;
}
} // namespace GDTAnalysis
