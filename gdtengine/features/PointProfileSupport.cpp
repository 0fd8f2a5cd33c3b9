#include "gdtengine/features/PointProfileSupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

bool CPointSurfaceProfileSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CPointSurfaceProfileSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CPointSurfaceProfileSupport::Check(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    return tolerance && tolerance->CheckDatums(false);
}

bool CPointSurfaceProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    if (tolerance && !m_owner.GetActualVector().IsValid())
        m_owner.Solve();
    if (!tolerance || !m_owner.GetNominalVector().IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::ProfileIncompleteDefinition, m_owner.GetName());
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluateSurfaceProfile(tolerance))
        return true;
    if (tolerance->GetStatus() != 0)
        tolerance->SetStatus(3);
    return false;
}

bool CPointSurfaceProfileSupport::GetZoneCount(IGDTProfile*, int& count)
{
    count = m_owner.GetNominalVector().IsValid() ? static_cast<int>(m_owner.GetComparisonPoints().size()) : 0;
    return true;
}

bool CPointSurfaceProfileSupport::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones)
{
    if (!tolerance || !evaluator || !m_owner.GetNominalVector().IsValid())
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    const double lower = tolerance->GetLowerOffset(), upper = tolerance->GetUpperOffset();
    for (const CCompPt& point : m_owner.GetComparisonPoints()) {
        const CCompPt inFrames(
            point.GetPoint1().InverseTransform(frame1), CUnitVector(point.GetNormal1().InverseTransform(frame1)),
            point.GetPoint2().InverseTransform(frame0), CUnitVector(point.GetNormal2().InverseTransform(frame0)));
        const CPlane plane(inFrames.GetPoint2(), inFrames.GetNormal2());
        zones.push_back(std::make_unique<CProfileZonePlanar>(plane, inFrames, &m_owner, lower, upper,
                                                             tolerance->GetDeviationMode()));
    }
    return true;
}
} // namespace GDTAnalysis
