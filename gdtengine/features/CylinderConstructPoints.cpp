#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"

namespace GDTAnalysis
{

bool CGDTCylinder::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    if (actual) {
        CPoint first, second;
        if (!GetAxisExtent(GetActualCylinder(), false, first, second)) {
            GetErrorList()->emplace_back(ErrorCodes::FeatureNotEvaluated, GetName());
            return false;
        }
        out.push_back(first);
        out.push_back(second);
        return true;
    }
    const CCylinder nominal = GetNominalCylinder();
    if (!nominal.IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::NoNominalDefinition, GetName());
        return false;
    }
    const CPlane bound1 = GetNominalBoundingPlane1(), bound2 = GetNominalBoundingPlane2();
    if (!bound1.IsValid() || !bound2.IsValid()) {
        out.push_back(nominal.GetAxisPoint());
        return true;
    }
    for (const CPlane& bound : {bound1, bound2})
        for (const CPoint& p : IntersectLinePlane(nominal.GetAxisLine(), bound))
            out.push_back(p);
    return true;
}
} // namespace GDTAnalysis
