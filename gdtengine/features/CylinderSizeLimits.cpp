#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"

namespace GDTAnalysis
{

namespace
{
IGDTSizeTolerance* AnswersSize(IGDTObject* object)
{
    void* out = nullptr;
    if (!object || !object->QueryInterface(GDTIds::SizeTolerance, &out) || !out)
        return nullptr;
    return static_cast<IGDTSizeTolerance*>(out);
}

constexpr double Eps = 1e-12;
} // namespace

bool CGDTCylinder::FindSizeLimits(double& lower, double& upper)
{
    bool found = false;
    const auto take = [&](IGDTSizeTolerance* size, bool useSize, double nominal) {
        double l = 0.0, u = 0.0;
        if (!size || !size->GetSizeLimits(l, u, useSize, nominal))
            return;
        if (found) {
            GetErrorList()->emplace_back(17, GetName());
            return;
        }
        found = true;
        lower = l;
        upper = u;
    };
    for (IGDTObject* link : GetLinks()) {
        if (link->IsExcluded())
            continue;
        take(AnswersSize(link), false, 0.0);
        void* pattern = nullptr;
        if (link->QueryInterface(GDTIds::PatternType, &pattern) && pattern)
            for (IGDTObject* annotation : static_cast<CGDTPattern*>(pattern)->GetLinks())
                if (!annotation->IsExcluded())
                    take(AnswersSize(annotation), true, GetNominalCylinder().GetDiameter());
    }
    if (!found)
        GetErrorList()->emplace_back(18, GetName());
    return found;
}

bool CGDTCylinder::GetMMCSize(double& size)
{
    if (!GetNominalSize(size, 0, 0.0))
        return false;
    double lower = 0.0, upper = 0.0;
    if (IsDepthGiven())
        return true;
    if (!FindSizeLimits(lower, upper))
        return false;
    size = IsInternal() ? lower : upper;
    return true;
}

bool CGDTCylinder::GetLMCSize(double& size)
{
    if (!GetNominalSize(size, 0, 0.0))
        return false;
    double lower = 0.0, upper = 0.0;
    if (IsDepthGiven())
        return true;
    if (!FindSizeLimits(lower, upper))
        return false;
    size = IsInternal() ? upper : lower;
    return true;
}

bool CGDTCylinder::GetBonusTolerance(int materialCondition, double* bonus, bool, double)
{
    if (!GetActualCylinder().IsValid())
        return false;
    *bonus = 0.0;
    if (materialCondition == 0 || materialCondition == 3 || IsDepthGiven())
        return true;
    double lower = 0.0, upper = 0.0;
    if (!FindSizeLimits(lower, upper))
        return false;
    const double a = GetActualCylinder().GetDiameter();
    // The condition's own size is the lower limit for a hole at MMC or a pin at LMC.
    const bool ownIsLower = IsInternal() == (materialCondition == 1);
    if (a >= lower - Eps && a <= upper + Eps)
        *bonus = ownIsLower ? a - lower : upper - a;
    else if (ownIsLower ? a > upper + Eps : a < lower - Eps)
        *bonus = upper - lower;
    return true;
}
} // namespace GDTAnalysis
