#pragma once
// A fillet: a rounded edge known through its probe contacts and its design radius.

#include "gdtengine/features/ContactFeature.h"
#include "gdtengine/features/FilletSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"

#include <vector>

namespace GDTAnalysis
{

class IGDTFillet : public IGDTFeature
{
public:
    // Stored and copied; nothing in the engine reads it.
    virtual void SetOptionFlag(bool flag) { m_optionFlag = flag; }
    virtual void SetNominalRadius(double radius) { m_nominalRadius = radius; }
    bool GetOptionFlag() const { return m_optionFlag; }
    double GetNominalRadius() const { return m_nominalRadius; }

private:
    bool m_optionFlag = true;
    double m_nominalRadius = 0.0;
};

// Answers 0, 600 and 1053 with itself, 1 with its measured points and the supports of its
// tolerances.
class CGDTFillet : public CContactFeature<IGDTFillet>
{
public:
    CGDTFillet() = default;
    CGDTFillet(const CGDTFillet&) = delete;
    CGDTFillet& operator=(const CGDTFillet&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::FilletType; }
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}

private:
    CFilletRadiusSupport m_radius{*this};
    CFilletLineProfileSupport m_lineProfile{*this};
    CFilletSurfaceProfileSupport m_surfaceProfile{*this};
    CFilletCompositeLineProfileSupport m_compositeLineProfile{*this};
    CFilletCompositeSurfaceProfileSupport m_compositeSurfaceProfile{*this};
    CSurfaceFinishSupport<CGDTFillet> m_surfaceFinish{*this};
};

// The fillet a feature is, or null.
IGDTFillet* AsFillet(IGDTObject* feature);
} // namespace GDTAnalysis
