#include "gdtengine/features/NotchSupports.h"

#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/DepthEvaluation.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NotchNoIntersection = 100;
} // namespace

bool CNotchDepthSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    double lower = 0.0, upper = 0.0;
    bool ok = tolerance && tolerance->ComputeLimits(&lower, &upper);
    if (!m_owner.GetNominalEndPlane().IsValid())
        ok = Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    if (!m_owner.GetReferenceFeature())
        return Refuse(ErrorCodes::NoReferenceFeature, m_owner);
    return ok;
}

bool CNotchDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    if (!tolerance)
        return false;
    double lower = 0.0, upper = 0.0;
    bool ok = tolerance->ComputeLimits(&lower, &upper);
    const CNotch actual = m_owner.GetActualNotch();
    const CPlane end = m_owner.GetActualEndPlane();
    if (!end.IsValid() || !actual.IsValid())
        ok = Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    if (!ok)
        return false;
    IGDTFeature* reference = m_owner.GetReferenceFeature();
    void* out = nullptr;
    CPoint r;
    if (reference && reference->QueryInterface(GDTIds::PlaneReducible, &out) && out) {
        CPlane plane;
        if (!static_cast<ISupportPlaneReducible*>(out)->GetActualPlane(plane))
            return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
        r = plane.GetPoint();
    } else if (reference && reference->QueryInterface(GDTIds::PointReducible, &out) && out) {
        CUnitVector direction;
        static_cast<ISupportPointReducible*>(out)->GetActualPoint(r, direction);
    } else {
        return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    }
    const CLine axis(actual.GetCenter(), actual.GetNormal());
    const PointList foot = ProjectPointOnLine(r, axis), cut = IntersectLinePlane(axis, end);
    if (foot.empty() || cut.empty())
        return Refuse(NotchNoIntersection, m_owner);
    const double depth = foot.front().DistanceTo(cut.front());
    RecordDepth(*tolerance, depth, lower, upper);
    return true;
}

namespace
{
bool NotchLocation(const CNotch& notch, CPoint& location)
{
    if (!notch.IsValid())
        return false;
    location = notch.GetCenter();
    return true;
}

template <class Notch> bool NotchBetweenGeometry(Notch& feature, int side, CBetweenGeometry& geometry)
{
    const CNotch shape = side == 1 ? feature.GetActualNotch() : feature.GetNominalNotch();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Planar, shape.GetCenter(), CUnitVector(ShapeCentrePlane(shape).GetNormal()),
                shape.GetWidth() * 0.5};
    return true;
}
} // namespace

bool NominalLocation(CGDTNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetNominalNotch(), location);
}

bool ActualLocation(CGDTNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetActualNotch(), location);
}

bool NominalLocation(CGDTCompoundNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetNominalNotch(), location);
}

bool ActualLocation(CGDTCompoundNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetActualNotch(), location);
}

bool BetweenGeometryOf(CGDTNotch& notch, int side, CBetweenGeometry& geometry)
{
    return NotchBetweenGeometry(notch, side, geometry);
}

bool BetweenGeometryOf(CGDTCompoundNotch& notch, int side, CBetweenGeometry& geometry)
{
    return NotchBetweenGeometry(notch, side, geometry);
}

bool BetweenPointsOf(CGDTNotch& notch, int side, std::vector<CPoint>& points)
{
    return notch.ConstructPoints(side == 1, points);
}

bool BetweenPointsOf(CGDTCompoundNotch& notch, int side, std::vector<CPoint>& points)
{
    return notch.ConstructPoints(side == 1, points);
}
} // namespace GDTAnalysis
