#include "gdtengine/features/PlaneProfileSupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

ISupportGDTSurfaceProfile* SurfaceProfileSupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SupportFor(GDTIds::SurfaceProfileType), &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTSurfaceProfile*>(static_cast<ISupportGDTBase*>(out));
}

bool CPlaneSurfaceProfileSupport::QueryInterface(int id, void** out)
{
    return m_owner.QueryInterface(id, out);
}

int CPlaneSurfaceProfileSupport::GetTypeId()
{
    return m_owner.GetTypeId();
}

bool CPlaneSurfaceProfileSupport::Check(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    return tolerance && tolerance->CheckDatums(false);
}

bool CPlaneSurfaceProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    if (tolerance && !m_owner.GetActualPlane().IsValid())
        m_owner.Solve();
    if (!tolerance || !m_owner.GetNominalPlane().IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::ProfileIncompleteDefinition, m_owner.GetName());
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (fitting.EvaluateSurfaceProfile(tolerance))
        return true;
    // A tolerance the datums could not frame stays not evaluated.
    if (tolerance->GetStatus() != 0)
        tolerance->SetStatus(3);
    return false;
}

bool CPlaneSurfaceProfileSupport::GetZoneCount(IGDTProfile*, int& count)
{
    count = m_owner.GetNominalPlane().IsValid() ? static_cast<int>(m_owner.GetComparisonPoints().size()) : 0;
    return true;
}

bool CPlaneSurfaceProfileSupport::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones)
{
    if (!tolerance || !evaluator || !m_owner.GetNominalPlane().IsValid())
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
