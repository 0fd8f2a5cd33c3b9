/*
 * Answers interface ids for a fillet: the object ids give the fillet itself, the others its points
 * interface or the support member for one tolerance kind. Those supports send their own id
 * questions back here. The answer is an untyped pointer, so a caller must cast it back through the
 * type it was stored as.
 */
#include "gdtengine/features/FilletFeature.h"

namespace GDTAnalysis
{

bool CGDTFillet::QueryInterface(int id, void** out)
{
    switch (id) {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::FilletType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case CFilletRadiusSupport::Id:
        *out = m_radius.AsAnswer();
        return true;
    case CFilletLineProfileSupport::Id:
        *out = m_lineProfile.AsAnswer();
        return true;
    case CFilletSurfaceProfileSupport::Id:
        *out = m_surfaceProfile.AsAnswer();
        return true;
    case CFilletCompositeLineProfileSupport::Id:
        *out = m_compositeLineProfile.AsAnswer();
        return true;
    case CFilletCompositeSurfaceProfileSupport::Id:
        *out = m_compositeSurfaceProfile.AsAnswer();
        return true;
    case CSurfaceFinishSupport<CGDTFillet>::Id:
        *out = m_surfaceFinish.AsAnswer();
        return true;
    default:
        return false;
    }
}

IGDTFillet* AsFillet(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::FilletType, &out) || !out)
        return nullptr;
    // Back to IGDTObject first, the type stored under this id; the run-time cast then gives null
    // for any other class.
    return dynamic_cast<IGDTFillet*>(static_cast<IGDTObject*>(out));
}
} // namespace GDTAnalysis
