#include "gdtengine/features/CirclePositionSupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/ToleranceWithBonus.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NoSphericalZone = 26;
constexpr int PositionNeedsDefinitions = 27;
constexpr int PlanarZoneNeedsDirection = 109;
} // namespace

bool CCirclePositionSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CCirclePositionSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CheckCirclePosition(CGDTCircle& circle, IGDTPosition& tolerance, bool planarZoneNeedsDirection)
{
    const bool datums = tolerance.CheckDatums(false);
    bool result = tolerance.CheckNotDatum(&circle) && datums;
    if (tolerance.GetZoneType() == 2) {
        GetErrorList()->emplace_back(NoSphericalZone, circle.GetName());
        result = false;
    }
    if (planarZoneNeedsDirection && tolerance.GetZoneType() == 1 && tolerance.GetZoneDirection().Length() == 0.0) {
        GetErrorList()->emplace_back(PlanarZoneNeedsDirection, tolerance.GetName());
        result = false;
    }
    double size = 0.0;
    if (tolerance.GetMaterialCondition() == 1 && !circle.GetMMCSize(&size, 0, 0.0))
        result = false;
    if (tolerance.GetMaterialCondition() == 2 && !circle.GetLMCSize(&size, 0, 0.0))
        return false;
    return result;
}

bool CCirclePositionSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    return tolerance && CheckCirclePosition(m_owner, *tolerance, true);
}

bool CCirclePositionSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    if (!m_owner.GetActualCircle().IsValid())
        m_owner.Solve();
    if (!m_owner.GetActualCircle().IsValid() || !m_owner.GetNominalCircle().IsValid()) {
        GetErrorList()->emplace_back(PositionNeedsDefinitions, m_owner.GetName());
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluatePosition(tolerance))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

bool CCirclePositionSupport::CentreSegment(IGDTPosition& tolerance, CPoint& first, CPoint& second)
{
    if (!m_owner.GetAxisExtent(m_owner.GetActualCircle(), 0, &first, &second))
        return false;
    if (tolerance.IsProjectedZone()) {
        second = first;
        first = first + CUnitVector(m_owner.GetActualCircle().GetNormal()) * tolerance.GetProjectedZoneHeight();
    }
    return true;
}

bool CCirclePositionSupport::GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                    std::vector<IGDTFeature*>& features,
                                                    std::vector<CPoint>& axisPoints, std::vector<CVector>& directions,
                                                    std::vector<CPoint>& firstEnds, std::vector<CPoint>& secondEnds,
                                                    std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !CentreSegment(*tolerance, first, second))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    const CCircle nominal = m_owner.GetNominalCircle();
    axisPoints.push_back(nominal.GetCenter().InverseTransform(frame0));
    directions.push_back(nominal.GetNormal().InverseTransform(frame0));
    firstEnds.push_back(first.InverseTransform(frame1));
    secondEnds.push_back(second.InverseTransform(frame1));
    double total = 0.0;
    const bool found = ToleranceWithBonus(m_owner, *tolerance, total);
    tolerances.push_back(total);
    features.push_back(&m_owner);
    return found;
}

bool CCirclePositionSupport::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                               const CVector& direction, std::vector<IGDTFeature*>& features,
                                               std::vector<CPoint>& points, std::vector<CVector>& directions,
                                               std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                                               std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                                               std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !CentreSegment(*tolerance, first, second))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    points.push_back(m_owner.GetNominalCircle().GetCenter().InverseTransform(frame0));
    directions.push_back(direction.InverseTransform(frame0));
    pointsA.push_back(first.InverseTransform(frame1));
    pointsB.push_back(first.InverseTransform(frame1));
    pointsC.push_back(second.InverseTransform(frame1));
    pointsD.push_back(second.InverseTransform(frame1));
    double total = 0.0;
    const bool found = ToleranceWithBonus(m_owner, *tolerance, total);
    tolerances.push_back(total);
    features.push_back(&m_owner);
    return found;
}
} // namespace GDTAnalysis
