#include "gdtengine/features/CompositeProfileSupport.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

namespace GDTAnalysis
{

namespace
{
IGDTCompositeSurfaceProfile* AsCompositeProfile(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTCompositeSurfaceProfile>(tolerance, GDTIds::CompositeSurfaceProfileType);
}
} // namespace

template <class Feature> bool CCompositeProfileSupport<Feature>::Check(IGDTAnnotation* annotation)
{
    IGDTCompositeSurfaceProfile* tolerance = AsCompositeProfile(annotation);
    return tolerance && tolerance->CheckDatums(false);
}

template <class Feature> bool CCompositeProfileSupport<Feature>::Evaluate(IGDTAnnotation* annotation)
{
    IGDTCompositeSurfaceProfile* tolerance = AsCompositeProfile(annotation);
    return EvaluateProfileOn(this->m_owner, tolerance,
                             [&](CFittingGDT& fitting) { return fitting.EvaluateCompositeSurfaceProfile(tolerance); });
}

template class CCompositeProfileSupport<CGDTPlane>;
template class CCompositeProfileSupport<CGDTPoint>;
template class CCompositeProfileSupport<CGDTCircle>;
template class CCompositeProfileSupport<CGDTCylinder>;
template class CCompositeProfileSupport<CGDTSurface>;
} // namespace GDTAnalysis
