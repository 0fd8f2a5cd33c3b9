#pragma once
// The tolerances a fillet carries: its radius, fitted as a circle through the measured points;
// its line, surface and composite profiles, one planar zone per comparison point; its finish.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ProfileSupport.h"

namespace GDTAnalysis
{

class CGDTFillet;

class CFilletRadiusSupport : public CFeatureSupport<CGDTFillet, GDTIds::RadiusType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // The tolerance is a size tolerance whose limits can be formed.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Fits a circle through the measured points and judges twice its radius against the size
    // limits; status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

class CFilletSurfaceProfileSupport
    : public CFeatureSupport<CGDTFillet, GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // The datums can form the nominal frame.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    // One planar zone per comparison point, on the plane through its nominal side.
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;
};

class CFilletLineProfileSupport
    : public CFeatureSupport<CGDTFillet, GDTIds::LineProfileType, ISupportGDTLineProfile>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // The datums can form the nominal frame and the planar direction is set (79).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;
};

class CFilletCompositeLineProfileSupport : public CFeatureSupport<CGDTFillet, GDTIds::CompositeLineProfileType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

class CFilletCompositeSurfaceProfileSupport
    : public CFeatureSupport<CGDTFillet, GDTIds::CompositeSurfaceProfileType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
