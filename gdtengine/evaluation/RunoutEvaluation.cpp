#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/CollectionEnd.h"
#include "gdtengine/evaluation/DatumSequence.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/RunoutObjectives.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/RunoutSupport.h"
#include "gdtengine/tolerances/RunoutTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidPointDistribution = 4;
constexpr int RunoutInvalidPointCount = 5;

// The datum axis in the datum system.
const CLine DatumAxis(CPoint(), CVector(0, 0, 1));

// The measured side taken in with the actual frame, the nominal side with the nominal frame.
std::vector<CCompPt> InDatumSystem(const std::vector<CCompPt>& points, const CTransform& frame0,
                                   const CTransform& frame1)
{
    std::vector<CCompPt> moved;
    moved.reserve(points.size());
    for (const CCompPt& p : points)
        moved.emplace_back(p.GetPoint1().InverseTransform(frame1), CUnitVector(p.GetNormal1().InverseTransform(frame1)),
                           p.GetPoint2().InverseTransform(frame0),
                           CUnitVector(p.GetNormal2().InverseTransform(frame0)));
    return moved;
}

// The sections (or points) that came from one feature.
template <class Item> struct FeatureBlock {
    IGDTFeature* feature;
    std::vector<Item> items;
};

// Fails the tolerance with an error naming it.
bool Refuse(IGDTAnnotation& tolerance, int code)
{
    GetErrorList()->emplace_back(code, tolerance.GetName());
    tolerance.SetStatus(3);
    return false;
}
} // namespace

ISupportGDTCircularRunout* CircularRunoutSupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTCircularRunout::Id, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTCircularRunout*>(static_cast<ISupportGDTBase*>(out));
}

ISupportGDTTotalRunout* TotalRunoutSupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTTotalRunout::Id, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTTotalRunout*>(static_cast<ISupportGDTBase*>(out));
}

bool CFittingGDT::EvaluateCircularRunout(IGDTCircularRunout* tolerance, const std::vector<IGDTFeature*>& features)
{
    if (!tolerance)
        return false;
    CDatumEvaluator evaluator;
    if (!EstablishDatumFrames(*tolerance, evaluator))
        return false;
    const CTransform frame0 = evaluator.GetFrame0(), frame1 = evaluator.GetFrame1();

    std::vector<FeatureBlock<Section>> blocks;
    Sections all;
    size_t pointCount = 0;
    for (IGDTFeature* feature : features) {
        ISupportGDTCircularRunout* support = CircularRunoutSupportOf(feature);
        std::vector<std::vector<CCompPt>> lists;
        std::vector<bool> faces;
        if (!support || !support->GetSections(lists, faces)) {
            // Judging the features before it alone could pass a pattern that is not measured.
            tolerance->SetStatus(3);
            return false;
        }
        FeatureBlock<Section> block{feature, {}};
        // Each list is sectioned its own way: in rings about the axis on a face, else across it.
        for (size_t i = 0; i < lists.size(); ++i) {
            pointCount += lists[i].size();
            const bool face = i < faces.size() && faces[i];
            CreateSections(InDatumSystem(lists[i], frame0, frame1), block.items, face ? AboutAxis : AlongLine,
                           tolerance->GetSectionWidth(), DatumAxis, CVector());
        }
        all.insert(all.end(), block.items.begin(), block.items.end());
        blocks.push_back(std::move(block));
    }
    if (pointCount < 2)
        return Refuse(*tolerance, RunoutInvalidPointCount);
    bool usable = false;
    for (const Section& section : all) {
        if (section.size() <= 1)
            tolerance->SetSparseSectionFlag(true);
        usable = usable || section.size() >= 2;
    }
    if (!usable)
        return Refuse(*tolerance, InvalidPointDistribution);

    CCircularRunoutObjectiveFunction objective(&evaluator, all, DatumAxis, tolerance->IsRadialMeasurement(),
                                               tolerance->GetTolerance());
    const ZoneSolution solution = MinimiseZone(objective);
    if (!solution.solved) {
        tolerance->SetStatus(3);
        return false;
    }
    CTransform fit;
    std::vector<double> runouts;
    objective.FillResults(solution.parameters, fit, runouts);
    // Each feature's elements measured its own way, under the common fit.
    std::vector<CCircularRunoutResult> results;
    for (const FeatureBlock<Section>& block : blocks) {
        CCircularRunoutObjectiveFunction own(&evaluator, block.items, DatumAxis, tolerance->IsRadialMeasurement(),
                                             tolerance->GetTolerance());
        own.ElementRunouts(fit, runouts);
        for (double runout : runouts)
            results.emplace_back(block.feature, runout);
    }
    tolerance->SetDatumFrame(frame0);
    tolerance->SetSecondDatumFrame(frame1);
    tolerance->SetFitTransform(fit);
    tolerance->SetDatumShiftFlag(tolerance->GetDatumShiftFlag() || evaluator.GetDatumShift(fit) > 0.0);
    tolerance->SetResults(results);
    tolerance->SetMeasuredValue(solution.value);
    tolerance->SetStatus(solution.value > tolerance->GetTolerance() + PassAllowance ? 2 : 1);
    return true;
}

bool CFittingGDT::EvaluateTotalRunout(IGDTTotalRunout* tolerance, const std::vector<IGDTFeature*>& features)
{
    if (!tolerance)
        return false;
    CDatumEvaluator evaluator;
    if (!EstablishDatumFrames(*tolerance, evaluator))
        return false;
    const CTransform frame0 = evaluator.GetFrame0(), frame1 = evaluator.GetFrame1();

    std::vector<FeatureBlock<CCompPt>> blocks;
    std::vector<CCompPt> all;
    bool collected = true;
    for (IGDTFeature* feature : features) {
        ISupportGDTTotalRunout* support = TotalRunoutSupportOf(feature);
        std::vector<std::vector<CCompPt>> lists;
        if (!support || !support->GetSections(lists)) {
            collected = false;
            break;
        }
        std::vector<CCompPt> points;
        for (const std::vector<CCompPt>& list : lists)
            points.insert(points.end(), list.begin(), list.end());
        blocks.push_back({feature, InDatumSystem(points, frame0, frame1)});
        all.insert(all.end(), blocks.back().items.begin(), blocks.back().items.end());
    }
    if (const auto ended = EndOfCollection(*tolerance, collected, all.size() >= 2, RunoutInvalidPointCount))
        return *ended;

    CTotalRunoutObjectiveFunction objective(&evaluator, all, DatumAxis, tolerance->GetTolerance());
    const ZoneSolution solution = MinimiseZone(objective);
    if (!solution.solved) {
        tolerance->SetStatus(3);
        return false;
    }
    CTransform fit;
    double value = 0.0;
    objective.FillResults(solution.parameters, fit, value);
    std::vector<CTotalRunoutResult> results;
    for (const FeatureBlock<CCompPt>& block : blocks) {
        if (block.items.empty())
            continue;
        CTotalRunoutObjectiveFunction own(&evaluator, block.items, DatumAxis, tolerance->GetTolerance());
        results.emplace_back(block.feature, own.EvaluateAtTransform(fit));
    }
    tolerance->SetDatumFrame(frame0);
    tolerance->SetSecondDatumFrame(frame1);
    tolerance->SetFitTransform(fit);
    tolerance->SetDatumShiftFlag(tolerance->GetDatumShiftFlag() || evaluator.GetDatumShift(fit) > 0.0);
    tolerance->SetResults(results);
    tolerance->SetMeasuredValue(solution.value);
    tolerance->SetStatus(solution.value > tolerance->GetTolerance() + PassAllowance ? 2 : 1);
    return true;
}
} // namespace GDTAnalysis
