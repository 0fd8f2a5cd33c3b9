#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/ConcentricityObjective.h"
#include "gdtengine/evaluation/DatumSequence.h"
#include "gdtengine/evaluation/FeatureZones.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

namespace GDTAnalysis
{

namespace
{
// The datum axis in the datum system.
const CLine DatumAxis(CPoint(), CVector(0, 0, 1));
} // namespace

ISupportGDTConcentricity* ConcentricitySupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTConcentricity::Id, &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTConcentricity*>(static_cast<ISupportGDTBase*>(out));
}

bool CFittingGDT::EvaluateConcentricity(IGDTConcentricity* tolerance, const std::vector<IGDTFeature*>& features)
{
    if (!tolerance)
        return false;
    CDatumEvaluator evaluator;
    if (!EstablishDatumFrames(*tolerance, evaluator))
        return false;
    std::vector<CPoint> points;
    std::vector<double> diameters;
    std::vector<IGDTFeature*> owners;
    bool collected = true;
    for (IGDTFeature* feature : features) {
        ISupportGDTConcentricity* support = ConcentricitySupportOf(feature);
        collected = support && support->GetEvaluationPoints(tolerance, &evaluator, points, diameters);
        owners.resize(points.size(), feature);
        if (!collected)
            break;
    }
    const CTransform frame0 = evaluator.GetFrame0(), frame1 = evaluator.GetFrame1();
    if (points.empty()) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        if (!collected)
            tolerance->SetStatus(3);
        return collected;
    }

    // The points are in the datum frame: its Z axis is the datum axis.
    CConcentricityObjectiveFunction objective(&evaluator, points, CLine(CPoint(), CVector(0, 0, 1)), diameters);
    const auto storeFrames = [&](const CTransform& fit) {
        tolerance->SetNominalDatumFrame(frame0);
        tolerance->SetActualDatumFrame(frame1);
        tolerance->SetBestFitTransform(fit);
    };
    return MinimiseFeatureZones<CConcentricityResult>(objective, *tolerance, evaluator, owners, storeFrames);
}

bool CFittingGDT::ComputeSectionCentres(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                        const std::vector<CCompPt>& points, std::vector<CPoint>& centres, double value,
                                        std::vector<double>& values)
{
    if (!tolerance || !evaluator)
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    std::vector<CCompPt> inDatums;
    for (const CCompPt& p : points)
        inDatums.emplace_back(p.GetPoint1().InverseTransform(frame1), CUnitVector(p.GetNormal1().InverseTransform(frame1)),
                              p.GetPoint2().InverseTransform(frame0),
                              CUnitVector(p.GetNormal2().InverseTransform(frame0)));
    Sections sections;
    CreateSections(inDatums, sections, AlongLine, tolerance->GetSectionWidth(), DatumAxis, CVector());
    bool result = false;
    for (const Section& section : sections)
        if (section.size() <= 2)
            tolerance->SetTooFewPoints(true);
        else
            result = true;
    for (const Section& section : sections) {
        if (section.size() < 3)
            continue;
        const CPlane cut(section.front().GetPoint1(), CVector(0, 0, 1));
        std::vector<CPoint> projected;
        for (const CCompPt& p : section)
            for (const CPoint& foot : ProjectPointOnPlane(p.GetPoint1(), cut))
                projected.push_back(foot);
        CLeastSquares fit;
        CCircle circle;
        if (!fit.FitCircle(projected, circle, false, false)) {
            tolerance->SetTooFewPoints(true);
            result = false;
            continue;
        }
        centres.push_back(circle.GetCenter());
        values.push_back(value);
    }
    return result;
}
} // namespace GDTAnalysis
