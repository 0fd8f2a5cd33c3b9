#pragma once
// An extrude: a profile swept along a direction, made of component features, closed by an end
// feature and measured from a reference feature. Its profile tolerances gather the zones of its
// components.

#include "gdtengine/features/ComponentLinks.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/tolerances/PositionSupport.h"
#include "gdtengine/tolerances/ProfileSupport.h"

#include <vector>

namespace GDTAnalysis
{

class CGDTExtrude;

// The end feature is only kept; the reference, second and third features are linked.
class IGDTExtrude : public IGDTFeature
{
public:
    IGDTExtrude() = default;
    // Keeps the flags, the end feature, the direction and the value; the linked features are not
    // taken over.
    IGDTExtrude(const IGDTExtrude& other);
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
    virtual void SetReferenceFeature(IGDTFeature* feature) { RelinkComponent(*this, m_reference, feature); }
    virtual void SetFlag1(bool flag) { m_flag1 = flag; }
    virtual void SetThirdFeature(IGDTFeature* feature) { RelinkComponent(*this, m_third, feature); }
    virtual void SetSecondFeature(IGDTFeature* feature) { RelinkComponent(*this, m_second, feature); }
    virtual void SetDirection(const CUnitVector& direction) { m_direction = direction; }
    virtual void SetValue(double value) { m_value = value; }
    virtual void SetFlag2(bool flag) { m_flag2 = flag; }
    bool GetFlag1() const { return m_flag1; }
    bool GetFlag2() const { return m_flag2; }
    // |n . (P1 - P2)| from the first (end) feature's point P1 to the second (reference) feature's
    // point P2, n the second's (else the first's) plane normal, of their actual definitions or their
    // nominal ones; errors 106 and 10, the depth then not written.
    bool GetDepth(bool actual, double& depth);

protected:
    // Drops the pointers to the object without calling back into it.
    void Forget(IGDTObject* dying);

private:
    bool m_flag1 = false;
    IGDTFeature* m_end = nullptr;
    IGDTFeature* m_reference = nullptr;
    IGDTFeature* m_second = nullptr;
    IGDTFeature* m_third = nullptr;
    CUnitVector m_direction;
    double m_value = 0.0;
    bool m_flag2 = true;
};

// A position or profile tolerance on the whole extrude. Check: the datums can form the nominal
// frame; a line profile also needs its direction (79); a position takes only the zone between
// planes (26, 48, 49), no material condition (50) and, unless composite, no projected zone (130).
// Evaluate: solves the extrude first and hands it to the shared body; error 27 while unsolved,
// status 3 on failure.
template <int ToleranceType, class Interface = ISupportGDT<ToleranceType>>
class CExtrudeSupport : public CFeatureSupport<CGDTExtrude, ToleranceType, Interface>
{
public:
    using CFeatureSupport<CGDTExtrude, ToleranceType, Interface>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// A profile tolerance whose zones are those of the extrude's components, in order.
template <int ToleranceType, class Interface>
class CExtrudeProfileSupport : public CExtrudeSupport<ToleranceType, Interface>
{
public:
    using CExtrudeSupport<ToleranceType, Interface>::CExtrudeSupport;
    // The components' counts; false unsolved, without components or when a component fails.
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;
};

// Position of the extrude by the planar zones of its components.
class CExtrudePositionSupport : public CExtrudeSupport<GDTIds::PositionType, ISupportGDTPosition>
{
public:
    using CExtrudeSupport::CExtrudeSupport;
    bool GetCylindricalZoneData(IGDTPosition*, CDatumEvaluator*, std::vector<IGDTFeature*>&, std::vector<CPoint>&,
                                std::vector<CVector>&, std::vector<CPoint>&, std::vector<CPoint>&,
                                std::vector<double>&) override
    {
        return false;
    }
    bool GetSphericalZoneData(IGDTPosition*, CDatumEvaluator*, std::vector<IGDTFeature*>&, std::vector<CPoint>&,
                              std::vector<CPoint>&, std::vector<double>&) override
    {
        return false;
    }
    // A plane component gives its own planar zones; any other component with a surface profile
    // gives one entry per profile zone: its nominal point and normal, its measured point as all
    // four actual points, the tolerance as zone size. False when no plane component answered.
    bool GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector& direction,
                           std::vector<IGDTFeature*>& features, std::vector<CPoint>& points,
                           std::vector<CVector>& directions, std::vector<CPoint>& pointsA,
                           std::vector<CPoint>& pointsB, std::vector<CPoint>& pointsC,
                           std::vector<CPoint>& pointsD, std::vector<double>& tolerances) override;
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

// Answers 0, 600 and 1058 with itself, 4 with its member list and the supports of its position,
// profile and depth tolerances.
class CGDTExtrude : public IGDTExtrude, public IGDTSubFeatures
{
public:
    CGDTExtrude() = default;
    // A copy answers with supports of its own and, like the linked features, takes over no
    // members.
    CGDTExtrude(const CGDTExtrude& other) : IGDTExtrude(other) {}
    CGDTExtrude& operator=(const CGDTExtrude&) = delete;
    ~CGDTExtrude() override;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::ExtrudeType; }
    bool Reset() override { SetSolved(false); return true; }
    void ReleaseObject(IGDTObject* dying) override;
    // The members, then the end, reference, second and third features, each when set.
    void CollectReferences(std::vector<IGDTObject*>& out) override;
    // Solves every member not solved yet; solved when all of them are.
    bool Solve() override;


private:
    CExtrudePositionSupport m_position{*this};
    CExtrudeSupport<GDTIds::CompositePositionType> m_compositePosition{*this};
    CExtrudeProfileSupport<GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile> m_surfaceProfile{*this};
    CExtrudeProfileSupport<GDTIds::LineProfileType, ISupportGDTLineProfile> m_lineProfile{*this};
    CExtrudeSupport<GDTIds::CompositeSurfaceProfileType> m_compositeSurfaceProfile{*this};
    CExtrudeSupport<GDTIds::CompositeLineProfileType> m_compositeLineProfile{*this};
    CExtrudeDepthSupport m_depth{*this};
};
} // namespace GDTAnalysis
