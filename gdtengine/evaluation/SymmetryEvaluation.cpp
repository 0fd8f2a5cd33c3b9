#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/CollectionEnd.h"
#include "gdtengine/evaluation/DatumSequence.h"
#include "gdtengine/evaluation/FeatureZones.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/SymmetryObjective.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/SymmetrySupport.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int SymmetryInvalidPointCount = 5;
} // namespace

ISupportGDTSymmetry* SymmetrySupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTSymmetry::Id, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTSymmetry*>(static_cast<ISupportGDTBase*>(out));
}

bool CFittingGDT::EvaluateSymmetry(IGDTSymmetry* tolerance, const std::vector<IGDTFeature*>& features)
{
    if (!tolerance)
        return false;
    CDatumEvaluator evaluator;
    if (!EstablishDatumFrames(*tolerance, evaluator))
        return false;
    const CTransform frame0 = evaluator.GetFrame0(), frame1 = evaluator.GetFrame1();
    const CUnitVector direction(CVector(tolerance->GetZoneDirection()).InverseTransform(frame0));

    // Each list keeps the feature it came from, so a dropped empty list shifts no result.
    std::vector<std::vector<CCompPt>> groups;
    std::vector<double> zones;
    std::vector<IGDTFeature*> owners;
    bool collected = true;
    for (IGDTFeature* feature : features) {
        ISupportGDTSymmetry* support = SymmetrySupportOf(feature);
        std::vector<std::vector<CCompPt>> lists;
        std::vector<double> values;
        if (!support || !support->GetEvaluationPoints(tolerance, lists, values)) {
            collected = false;
            break;
        }
        for (size_t j = 0; j < lists.size() && j < values.size(); ++j) {
            std::vector<CCompPt> group;
            for (const CCompPt& p : lists[j])
                group.emplace_back(p.GetPoint1().InverseTransform(frame1),
                                   CUnitVector(p.GetNormal1().InverseTransform(frame1)),
                                   p.GetPoint2().InverseTransform(frame0), direction);
            if (group.empty())
                continue;
            groups.push_back(std::move(group));
            zones.push_back(values[j]);
            owners.push_back(feature);
        }
    }
    if (const auto ended = EndOfCollection(*tolerance, collected, !groups.empty(), SymmetryInvalidPointCount))
        return *ended;

    CSymmetryObjectiveFunction objective(&evaluator, groups, CLine(CPoint(), CVector(0, 0, 1)), zones);
    const auto storeFrames = [&](const CTransform& fit) {
        tolerance->SetDatumFrame(frame0);
        tolerance->SetSecondDatumFrame(frame1);
        tolerance->SetFitTransform(fit);
    };
    return MinimiseFeatureZones<CSymmetryResult>(objective, *tolerance, evaluator, owners, storeFrames);
}
} // namespace GDTAnalysis
