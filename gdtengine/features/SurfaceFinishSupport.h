#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"

namespace GDTAnalysis
{

// The finish found on a feature against the largest allowed; nothing of the geometry is needed.
// Status 2 above the maximum.
template <class Owner> class CSurfaceFinishSupport : public CFeatureSupport<Owner, GDTIds::SurfaceFinishType>
{
public:
    using CFeatureSupport<Owner, GDTIds::SurfaceFinishType>::CFeatureSupport;
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* annotation) override
    {
        auto* finish = ToleranceOfKind<IGDTSurfaceFinish>(annotation, GDTIds::SurfaceFinishType);
        if (!finish)
            return false;
        const double actual = finish->GetActual(), maximum = finish->GetMaximum();
        finish->SetMeasuredValue(actual);
        finish->SetStatus(maximum + 1e-12 < actual ? 2 : 1);
        finish->SetResults({CSurfaceFinishResult(finish->GetFeature(), actual, actual - maximum)});
        return true;
    }
};
} // namespace GDTAnalysis
