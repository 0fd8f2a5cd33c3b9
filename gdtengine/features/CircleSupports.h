#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCircle;

// The diameter (or radius) of the fitted circle judged against the tolerance's limits.
template <int ToleranceType> class CCircleSizeSupport : public CFeatureSupport<CGDTCircle, ToleranceType>
{
public:
    using CFeatureSupport<CGDTCircle, ToleranceType>::CFeatureSupport;
    // The tolerance must give its limits.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
using CCircleDiameterSupport = CCircleSizeSupport<GDTIds::DiameterType>;
using CCircleRadiusSupport = CCircleSizeSupport<GDTIds::RadiusType>;

// A datum label on a circle needs nothing of it.
class CCircleDatumSupport : public CFeatureSupport<CGDTCircle, GDTIds::DatumType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation*) override { return true; }
};
} // namespace GDTAnalysis
