#include "gdtengine/features/LineProfileSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NoPlanarDirection = 79;

IGDTLineProfile* AsLineProfile(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTLineProfile>(tolerance, GDTIds::LineProfileType);
}

bool CheckLineProfile(IGDTLineProfile* tolerance)
{
    if (!tolerance)
        return false;
    const bool framed = tolerance->CheckDatums(false);
    if (!tolerance->GetPlanarDirection().IsValid()) {
        GetErrorList()->emplace_back(NoPlanarDirection, tolerance->GetName());
        return false;
    }
    return framed;
}

} // namespace

ISupportGDTLineProfile* LineProfileSupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SupportFor(GDTIds::LineProfileType), &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTLineProfile*>(static_cast<ISupportGDTBase*>(out));
}

template <class Feature> bool CLineProfileSupport<Feature>::Check(IGDTAnnotation* tolerance)
{
    return CheckLineProfile(AsLineProfile(tolerance));
}

template <class Feature> bool CLineProfileSupport<Feature>::Evaluate(IGDTAnnotation* annotation)
{
    IGDTLineProfile* tolerance = AsLineProfile(annotation);
    return EvaluateProfileOn(this->m_owner, tolerance,
                             [&](CFittingGDT& fitting) { return fitting.EvaluateLineProfile(tolerance); });
}

template <class Feature> bool CLineProfileSupport<Feature>::GetZoneCount(IGDTProfile* tolerance, int& count)
{
    ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(&this->m_owner);
    return surface && surface->GetZoneCount(tolerance, count);
}

template <class Feature>
bool CLineProfileSupport<Feature>::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones)
{
    ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(&this->m_owner);
    return surface && surface->CreateZones(tolerance, evaluator, zones);
}

template <class Feature> bool CCompositeLineProfileSupport<Feature>::Check(IGDTAnnotation* tolerance)
{
    return CheckLineProfile(AsLineProfile(tolerance));
}

template <class Feature> bool CCompositeLineProfileSupport<Feature>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCompositeLineProfile>(annotation, GDTIds::CompositeLineProfileType);
    return EvaluateProfileOn(this->m_owner, tolerance,
                             [&](CFittingGDT& fitting) { return fitting.EvaluateCompositeLineProfile(tolerance); });
}

template class CLineProfileSupport<CGDTPlane>;
template class CCompositeLineProfileSupport<CGDTPlane>;
template class CLineProfileSupport<CGDTPoint>;
template class CCompositeLineProfileSupport<CGDTPoint>;
template class CLineProfileSupport<CGDTCircle>;
template class CCompositeLineProfileSupport<CGDTCircle>;
template class CLineProfileSupport<CGDTCylinder>;
template class CCompositeLineProfileSupport<CGDTCylinder>;
template class CLineProfileSupport<CGDTSurface>;
template class CCompositeLineProfileSupport<CGDTSurface>;
} // namespace GDTAnalysis
