#include "gdtengine/features/ExtentRectangle.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

void AppendExtentRectangle(std::vector<CPoint>& out, const CPoint& centre, const CVector& normal,
                           const CVector& direction, double length, double width)
{
    const CVector w = normal.Cross(direction);
    const CVector l = w.Cross(normal);
    for (double across : {1.0, -1.0})
        for (double along : {1.0, -1.0})
            out.push_back(centre + l * (along * length / 2.0) + w * (across * width / 2.0));
}

bool CGDTPlane::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    const CUnitVector direction = GetExtentDirection();
    const double length = GetExtentLength(), width = GetExtentWidth();
    if (!actual) {
        const CPlane nominal = GetNominalPlane();
        if (!nominal.IsValid())
            return Refuse(ErrorCodes::NoNominalDefinition, *this);
        const CVector n = nominal.GetNormal();
        if (direction.IsValid())
            AppendExtentRectangle(out, nominal.GetPoint(), n, direction, length, width);
        else
            AppendExtentRectangle(out, nominal.GetPoint(), n, n.GetPerpendicular().Cross(n), 1.0, 1.0);
        return true;
    }
    const CPlane plane = GetActualPlane();
    if (!plane.IsValid())
        return Refuse(ErrorCodes::FeatureNotEvaluated, *this);
    if (!direction.IsValid() || length == 0.0 || width == 0.0 || !GetComparisonPoints().empty()) {
        CPoint c1, c2, c3, c4;
        if (GetCornerPoints(c1, c2, c3, c4))
            out.insert(out.end(), {c1, c2, c3, c4});
        else
            out.push_back(plane.GetPoint());
        return true;
    }
    for (const CPoint& foot : ProjectPointOnPlane(GetExtentCentre(), plane))
        AppendExtentRectangle(out, foot, plane.GetNormal(), direction, length, width);
    return true;
}

bool CGDTPlane::GetNominalPlane(CPlane& plane)
{
    if (!GetNominalPlane().IsValid())
        return false;
    plane = GetNominalPlane();
    return true;
}

bool CGDTPlane::GetActualPlane(CPlane& plane)
{
    if (!GetActualPlane().IsValid())
        return false;
    plane = GetActualPlane();
    return true;
}
} // namespace GDTAnalysis
