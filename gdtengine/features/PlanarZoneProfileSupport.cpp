#include "gdtengine/features/PlanarZoneProfileSupport.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/ProfileSupport.h"
#include "gdtengine/features/SurfaceFeature.h"

#include <type_traits>

namespace GDTAnalysis
{

bool HasNominalGeometry(CGDTPlane& plane)
{
    return plane.GetNominalPlane().IsValid();
}

bool HasNominalGeometry(CGDTPoint& point)
{
    return point.GetNominalVector().IsValid();
}

bool HasNominalGeometry(CGDTSurface& surface)
{
    return !surface.GetComparisonPoints().empty();
}

bool HasActualGeometry(CGDTPlane& plane)
{
    return plane.GetActualPlane().IsValid();
}

bool HasActualGeometry(CGDTPoint& point)
{
    return point.GetActualVector().IsValid();
}

bool HasActualGeometry(CGDTSurface& surface)
{
    return !surface.GetComparisonPoints().empty();
}

void ReportMissingProfileGeometry(CGDTSurface&, IGDTAnnotation* tolerance)
{
    GetErrorList()->emplace_back(ErrorCodes::InvalidNumberOfPointsForTolerance,
                                 tolerance ? tolerance->GetName() : CMyString());
}

namespace
{
// A face's zones lie on its nominal plane; a point's or a surface's on the tangent plane at the
// contact's nominal side (`inFrame0`, already in frame 0).
template <class Feature> CPlane ZonePlane(Feature&, const CCompPt& inFrame0, const CTransform&)
{
    return CPlane(inFrame0.GetPoint2(), inFrame0.GetNormal2());
}

CPlane ZonePlane(CGDTPlane& face, const CCompPt&, const CTransform& frame0)
{
    const CPlane nominal = face.GetNominalPlane();
    return CPlane(nominal.GetPoint().InverseTransform(frame0), nominal.GetNormal().InverseTransform(frame0));
}
} // namespace

ISupportGDTSurfaceProfile* SurfaceProfileSupportOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SupportFor(GDTIds::SurfaceProfileType), &out) || !out)
        return nullptr;
    return static_cast<ISupportGDTSurfaceProfile*>(static_cast<ISupportGDTBase*>(out));
}

template <class Feature> bool CPlanarZoneProfileSupport<Feature>::Check(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    return tolerance && tolerance->CheckDatums(false);
}

template <class Feature> bool CPlanarZoneProfileSupport<Feature>::Evaluate(IGDTAnnotation* annotation)
{
    IGDTProfile* tolerance = AsSurfaceProfile(annotation);
    return EvaluateProfileOn(this->m_owner, tolerance,
                             [&](CFittingGDT& fitting) { return fitting.EvaluateSurfaceProfile(tolerance); });
}

template <class Feature> bool CPlanarZoneProfileSupport<Feature>::GetZoneCount(IGDTProfile*, int& count)
{
    count = HasNominalGeometry(this->m_owner) ? static_cast<int>(this->m_owner.GetComparisonPoints().size()) : 0;
    return true;
}

template <class Feature>
bool CPlanarZoneProfileSupport<Feature>::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                                     ProfileZones& zones)
{
    if (!tolerance || !evaluator || !HasNominalGeometry(this->m_owner))
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    const double lower = tolerance->GetLowerOffset(), upper = tolerance->GetUpperOffset();
    for (const CCompPt& point : this->m_owner.GetComparisonPoints()) {
        const CCompPt inFrames(
            point.GetPoint1().InverseTransform(frame1), CUnitVector(point.GetNormal1().InverseTransform(frame1)),
            point.GetPoint2().InverseTransform(frame0), CUnitVector(point.GetNormal2().InverseTransform(frame0)));
        zones.push_back(std::make_unique<CProfileZonePlanar>(ZonePlane(this->m_owner, inFrames, frame0), inFrames,
                                                             &this->m_owner, lower, upper,
                                                             tolerance->GetDeviationMode()));
    }
    // A face's callers read the zones, not the answer.
    return !std::is_same_v<Feature, CGDTPlane>;
}

template class CPlanarZoneProfileSupport<CGDTPlane>;
template class CPlanarZoneProfileSupport<CGDTPoint>;
template class CPlanarZoneProfileSupport<CGDTSurface>;
} // namespace GDTAnalysis
