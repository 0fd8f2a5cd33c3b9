#include "gdtengine/model/DimensionTolerance.h"

#include "gdtengine/tolerances/AngularDimensions.h"
#include "gdtengine/tolerances/BetweenTolerances.h"
#include "gdtengine/tolerances/CompoundDimensions.h"

namespace GDTAnalysis
{

namespace
{
// This tolerance as the kind of type `typeId`, or null when it is of another kind.
template <class Kind> Kind* AsKind(IGDTDimensionTolerance& tolerance, int typeId)
{
    void* answer = nullptr;
    if (!tolerance.QueryInterface(typeId, &answer) || !answer)
        return nullptr;
    return static_cast<Kind*>(static_cast<IGDTAnnotation*>(answer));
}
} // namespace

double IGDTDimensionTolerance::GeneralTolerance(double value)
{
    // The angular kinds look their tolerance up along their reference length, found even when
    // there is no block; the length's result is not read.
    double length = 0.0;
    bool angular = true;
    IGDTChamferDimension* chamfer = AsKind<IGDTChamferDimension>(*this, GDTIds::ChamferDimensionType);
    if (auto* angle = AsKind<IGDTAngleBetween>(*this, GDTIds::AngleBetweenType))
        angle->ComputeReferenceLength(&length);
    else if (auto* cone = AsKind<IGDTConeAngle>(*this, GDTIds::ConeAngleType))
        cone->GetNominalLegLength(length);
    else if (auto* sink = AsKind<IGDTCounterSinkAngle>(*this, GDTIds::CounterSinkAngleType))
        sink->GetNominalLegLength(length);
    else if (chamfer && chamfer->GetChamferKind() == 1)
        chamfer->GetNominalLegLength(length);
    else
        angular = false;
    if (!m_block)
        return 0.0;
    if (angular)
        return m_block->LookUpAngularTolerance(m_precision, length);
    void* radius = nullptr;
    const bool edge = chamfer || QueryInterface(GDTIds::RadiusType, &radius);
    return m_block->LookUpLinearTolerance(m_precision, value, edge);
}
} // namespace GDTAnalysis
