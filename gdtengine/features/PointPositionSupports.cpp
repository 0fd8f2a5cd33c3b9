#include "gdtengine/features/PointPositionSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int PointPositionNeedsDefinitions = 27;
constexpr int PointHasNoSize = 50;

IGDTPosition* AsPointPosition(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTPosition>(tolerance, GDTIds::PositionType);
}

// Datums, not a datum itself, and no material condition on a feature without size.
bool CheckPointPosition(CGDTPoint& point, IGDTPosition* tolerance)
{
    if (!tolerance)
        return false;
    const bool datums = tolerance->CheckDatums(false);
    const bool result = tolerance->CheckNotDatum(&point) && datums;
    const int condition = tolerance->GetMaterialCondition();
    if (condition == 1 || condition == 2) {
        GetErrorList()->emplace_back(PointHasNoSize, tolerance->GetName());
        return false;
    }
    return result;
}

bool PointComplete(CGDTPoint& point)
{
    return point.GetActualVector().IsValid() && point.GetNominalVector().IsValid();
}

// Solves the point when it has no measured point, refuses it without both definitions (27), then
// runs `body`; status 3 on failure.
template <class Body> bool EvaluatePointPosition(CGDTPoint& point, IGDTPosition* tolerance, Body body)
{
    if (tolerance && !point.GetActualVector().IsValid())
        point.Solve();
    if (!tolerance || !PointComplete(point)) {
        GetErrorList()->emplace_back(PointPositionNeedsDefinitions, point.GetName());
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}
} // namespace

bool CPointPositionSupport::Check(IGDTAnnotation* tolerance)
{
    return CheckPointPosition(m_owner, AsPointPosition(tolerance));
}

bool CPointPositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTPosition* tolerance = AsPointPosition(annotation);
    return EvaluatePointPosition(m_owner, tolerance,
                                 [&](CFittingGDT& fitting) { return fitting.EvaluatePosition(tolerance); });
}

bool CPointPositionSupport::GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                   std::vector<IGDTFeature*>& features, std::vector<CPoint>& axisPoints,
                                                   std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
                                                   std::vector<CPoint>& secondEnds, std::vector<double>& tolerances)
{
    if (!tolerance || !evaluator || !PointComplete(m_owner))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    axisPoints.push_back(m_owner.GetNominalPoint().InverseTransform(frame0));
    directions.push_back(m_owner.GetNominalVector().InverseTransform(frame0));
    firstEnds.push_back(m_owner.GetActualPoint().InverseTransform(frame1));
    secondEnds.push_back(m_owner.GetActualPoint().InverseTransform(frame1));
    tolerances.push_back(tolerance->GetTolerance());
    features.push_back(&m_owner);
    return true;
}

bool CPointPositionSupport::GetSphericalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                 std::vector<IGDTFeature*>& features,
                                                 std::vector<CPoint>& nominalCentres,
                                                 std::vector<CPoint>& measuredCentres, std::vector<double>& tolerances)
{
    if (!tolerance || !evaluator || !PointComplete(m_owner))
        return false;
    nominalCentres.push_back(m_owner.GetNominalPoint().InverseTransform(evaluator->GetFrame0()));
    measuredCentres.push_back(m_owner.GetActualPoint().InverseTransform(evaluator->GetFrame1()));
    tolerances.push_back(tolerance->GetTolerance());
    features.push_back(&m_owner);
    return true;
}

bool CPointPositionSupport::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                              const CVector& direction, std::vector<IGDTFeature*>& features,
                                              std::vector<CPoint>& points, std::vector<CVector>& directions,
                                              std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                                              std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                                              std::vector<double>& tolerances)
{
    if (!tolerance || !evaluator || !PointComplete(m_owner))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    points.push_back(m_owner.GetNominalPoint().InverseTransform(frame0));
    directions.push_back(direction.InverseTransform(frame0));
    const CPoint measured = m_owner.GetActualPoint().InverseTransform(frame1);
    for (std::vector<CPoint>* list : {&pointsA, &pointsB, &pointsC, &pointsD})
        list->push_back(measured);
    tolerances.push_back(tolerance->GetTolerance());
    features.push_back(&m_owner);
    return true;
}

bool CPointCompositePositionSupport::Check(IGDTAnnotation* tolerance)
{
    return CheckPointPosition(m_owner, AsPointPosition(tolerance));
}

bool CPointCompositePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCompositePosition>(annotation, GDTIds::CompositePositionType);
    return EvaluatePointPosition(m_owner, tolerance,
                                 [&](CFittingGDT& fitting) { return fitting.EvaluateCompositePosition(tolerance); });
}
} // namespace GDTAnalysis
