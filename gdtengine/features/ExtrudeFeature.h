#pragma once
// An extrude: a profile swept along a direction, made of component features, closed by an end
// feature and measured from a reference feature. Its profile tolerances gather the zones of its
// components.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/tolerances/ProfileSupport.h"

#include <vector>

namespace GDTAnalysis
{

class CGDTExtrude;

// The end feature is only kept; the reference, second and third features are linked.
class IGDTExtrude : public IGDTFeature, public IGDTFeatureWithDepth
{
public:
    IGDTExtrude() = default;
    IGDTExtrude(const IGDTExtrude&) = delete;
    IGDTExtrude& operator=(const IGDTExtrude&) = delete;
    // Unlinks itself from the features it is linked to.
    ~IGDTExtrude() override;
    std::vector<IGDTObject*> GetComponentFeatures() override;

    virtual IGDTFeature* GetEndFeature() { return m_end; }
    virtual IGDTFeature* GetReferenceFeature() { return m_reference; }
    virtual IGDTFeature* GetSecondFeature() { return m_second; }
    virtual IGDTFeature* GetThirdFeature() { return m_third; }
    virtual CUnitVector GetDirection() { return m_direction; }
    virtual double GetValue() { return m_value; }
    virtual void SetEndFeature(IGDTFeature* feature) { m_end = feature; }
    virtual void SetReferenceFeature(IGDTFeature* feature) { Relink(m_reference, feature); }
    virtual void SetFlag1(bool flag) { m_flag1 = flag; }
    virtual void SetThirdFeature(IGDTFeature* feature) { Relink(m_third, feature); }
    virtual void SetSecondFeature(IGDTFeature* feature) { Relink(m_second, feature); }
    virtual void SetDirection(const CUnitVector& direction) { m_direction = direction; }
    virtual void SetValue(double value) { m_value = value; }
    virtual void SetFlag2(bool flag) { m_flag2 = flag; }
    bool GetFlag1() const { return m_flag1; }
    bool GetFlag2() const { return m_flag2; }

protected:
    // Drops the pointers to the object without calling back into it.
    void Forget(IGDTObject* dying);

private:
    void Relink(IGDTFeature*& stored, IGDTFeature* feature);

    bool m_flag1 = false;
    IGDTFeature* m_end = nullptr;
    IGDTFeature* m_reference = nullptr;
    IGDTFeature* m_second = nullptr;
    IGDTFeature* m_third = nullptr;
    CUnitVector m_direction;
    double m_value = 0.0;
    bool m_flag2 = true;
};

// A profile tolerance on the whole extrude: the zones of its components, in order.
template <int ToleranceType, class Interface>
class CExtrudeProfileSupport : public CFeatureSupport<CGDTExtrude, ToleranceType, Interface>
{
public:
    using CFeatureSupport<CGDTExtrude, ToleranceType, Interface>::CFeatureSupport;
    // The datums can form the nominal frame (a line profile also needs its direction, 79).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Solves the extrude first; error 27 while unsolved, status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    // The components' counts; false unsolved, without components or when a component fails.
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;
};

// Depth from the reference feature to the end feature.
class CExtrudeDepthSupport : public CFeatureSupport<CGDTExtrude, GDTIds::DepthType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Both features are needed (error 9) and the limits.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Error 10 while unsolved.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// Answers 0, 600 and 1058 with itself and the supports of its profile and depth tolerances.
class CGDTExtrude : public IGDTExtrude
{
public:
    CGDTExtrude() = default;
    CGDTExtrude(const CGDTExtrude&) = delete;
    CGDTExtrude& operator=(const CGDTExtrude&) = delete;
    ~CGDTExtrude() override;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::ExtrudeType; }
    void Reset() override { SetSolved(false); }
    void ReleaseObject(IGDTObject* dying) override;
    // The components, then the end, reference, second and third features, each when set.
    void CollectReferences(std::vector<IGDTObject*>& out) override;
    // Solves every component not solved yet; solved when all of them are.
    bool Solve() override;

    // Appends a component (none twice); its destruction drops it.
    void AddComponent(IGDTFeature* feature);
    std::vector<IGDTFeature*> GetComponents() const { return m_components; }

    // |n . (R - E)| from the end feature's point E to the reference feature's point R, n the
    // reference's (else the end's) plane normal; errors 106 and 10.
    bool ComputeDepth(int which, double& value);
    bool GetDepth(int kind, double& depth) override { return ComputeDepth(kind, depth); }

private:
    std::vector<IGDTFeature*> m_components;
    CExtrudeProfileSupport<GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile> m_surfaceProfile{*this};
    CExtrudeProfileSupport<GDTIds::LineProfileType, ISupportGDTLineProfile> m_lineProfile{*this};
    CExtrudeDepthSupport m_depth{*this};
};
} // namespace GDTAnalysis
