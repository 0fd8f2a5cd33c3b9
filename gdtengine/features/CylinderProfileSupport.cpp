#include "gdtengine/features/CylinderProfileSupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ProfileSupport.h"

namespace GDTAnalysis
{

bool CCylinderSurfaceProfileSupport::Check(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    return tolerance && tolerance->CheckDatums(false);
}

bool CCylinderSurfaceProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    return tolerance && EvaluateProfileOn(m_owner, tolerance, [&](CFittingGDT& fitting) {
               return fitting.EvaluateSurfaceProfile(tolerance);
           });
}

bool CCylinderSurfaceProfileSupport::GetZoneCount(IGDTProfile*, int& count)
{
    count = m_owner.GetNominalCylinder().IsValid() ? static_cast<int>(m_owner.GetComparisonPoints().size()) : 0;
    return true;
}

bool CCylinderSurfaceProfileSupport::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                                 ProfileZones& zones)
{
    const CCylinder nominal = m_owner.GetNominalCylinder();
    if (!tolerance || !evaluator || !nominal.IsValid())
        return false;
    const CTransform frame0 = evaluator->GetFrame0();
    AppendCylindricalZones(m_owner,
                           CCylinder(nominal.GetAxisPoint().InverseTransform(frame0),
                                     nominal.GetAxis().InverseTransform(frame0), nominal.GetRadius()),
                           *tolerance, *evaluator, zones);
    // Callers read the zones, not the answer.
    return false;
}

bool HasNominalGeometry(CGDTCylinder& cylinder)
{
    return cylinder.GetNominalCylinder().IsValid();
}

bool HasActualGeometry(CGDTCylinder& cylinder)
{
    return cylinder.GetActualCylinder().IsValid();
}
} // namespace GDTAnalysis
