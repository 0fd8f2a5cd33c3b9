#include "gdtengine/features/SurfaceFeature.h"

#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis
{

bool CGDTSurface::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::SurfaceType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case CLineProfileSupport<CGDTSurface>::Id:
        *out = m_lineProfile.AsAnswer();
        return true;
    case CSurfaceSurfaceProfileSupport::Id:
        *out = m_surfaceProfile.AsAnswer();
        return true;
    case CCompositeLineProfileSupport<CGDTSurface>::Id:
        *out = m_compositeLineProfile.AsAnswer();
        return true;
    case CCompositeProfileSupport<CGDTSurface>::Id:
        *out = m_compositeProfile.AsAnswer();
        return true;
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        *out = m_surfaceFinish.AsAnswer();
        return true;
    default:
        return false;
    }
}

int CGDTSurface::GetTypeId()
{
    return GDTIds::SurfaceType;
}

} // namespace GDTAnalysis
