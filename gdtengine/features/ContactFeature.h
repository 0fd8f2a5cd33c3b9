#pragma once
// A feature known only through its probe contacts: it has no geometry of its own to fit and is solved
// as soon as it has comparison points.

#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/FeatureAspects.h"

namespace GDTAnalysis
{

template <class Interface>
class CContactFeature : public Interface, public IMeasurePoints
{
public:
    // Forgets the comparison points; the probe points stay.
    bool Reset() override
    {
        SetComparisonPoints({});
        this->SetSolved(false);
        return true;
    }
    // One comparison point per probe contact: the probe centre moved back by the radius along the unit
    // probe direction, paired with the nominal point and unit nominal normal.
    bool BuildComparisonPoints() override
    {
        SetComparisonPoints(ProbeCompensatedContacts(GetProbePoints()));
        return true;
    }
    // Solved once there are comparison points; error 7 without any.
    bool Solve() override
    {
        GetErrorList()->clear();
        this->SetSolved(false);
        if (GetComparisonPoints().empty())
            BuildComparisonPoints();
        if (GetComparisonPoints().empty()) {
            GetErrorList()->emplace_back(ErrorCodes::InvalidNumberOfPoints, this->GetName());
            return false;
        }
        this->SetSolved(true);
        return true;
    }
};
} // namespace GDTAnalysis
