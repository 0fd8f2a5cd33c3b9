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
        return AnswerWith<CLineProfileSupport<CGDTSurface>>(*this, out);
    case CSurfaceSurfaceProfileSupport::Id:
        return AnswerWith<CSurfaceSurfaceProfileSupport>(*this, out);
    case CCompositeLineProfileSupport<CGDTSurface>::Id:
        return AnswerWith<CCompositeLineProfileSupport<CGDTSurface>>(*this, out);
    case CCompositeProfileSupport<CGDTSurface>::Id:
        return AnswerWith<CCompositeProfileSupport<CGDTSurface>>(*this, out);
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        return AnswerWith<CSurfaceFinishSupport<CGDTSurface>>(*this, out);
    default:
        return false;
    }
}

int CGDTSurface::GetTypeId()
{
    return GDTIds::SurfaceType;
}

} // namespace GDTAnalysis
