#pragma once
// The distance and the angle between a toleranced feature and a second, origin feature, judged
// against a dimension. The origin is linked both ways like the feature.
#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/Transform.h"
#include "gdtengine/model/Vector.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <vector>

namespace GDTAnalysis
{

class CCircle;

// The distance between: how it is measured (along a direction, in a plane or in space, from
// which sides of the two features, over every point) and, for a pattern, through its pitch circle.
class IGDTDistanceBetween : public IGDTDimensionTolerance
{
public:
    static constexpr int InvalidFeatureError = 90;

    IGDTDistanceBetween() = default;
    // Links the copy to the same origin.
    IGDTDistanceBetween(const IGDTDistanceBetween& other);
    IGDTDistanceBetween& operator=(const IGDTDistanceBetween&) = delete;
    // Unlinks the origin.
    ~IGDTDistanceBetween() override;

    // Distance kinds.
    static constexpr int AlongDirection = 0;
    static constexpr int InPlane = 1;
    static constexpr int InSpace = 2;

    virtual void SetResults(const std::vector<CDistanceBetweenResult>& results) { m_results = results; }
    virtual void SetNominalFrame(const CTransform& frame) { m_nominalFrame = frame; }
    virtual void SetActualFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetDirectionMode(int mode) { m_directionMode = mode; }
    // The origin's link list holds the tolerance while it is set.
    virtual void SetOriginFeature(IGDTFeature* origin);
    virtual void SetDistanceKind(int kind) { m_distanceKind = kind; }
    virtual void SetExtremeDistances(int extreme) { m_extremeDistances = extreme; }
    // Copies the components and the valid flag.
    virtual void SetDirection(const CUnitVector& direction) { m_direction = direction; }
    virtual void SetFeatureAlignedDirection(bool aligned) { m_featureAligned = aligned; }
    // 0 the feature's point, 1 its side nearer the other feature, 2 its side farther from it.
    virtual void SetOriginSide(int side) { m_originSide = side; }
    virtual void SetFeatureSide(int side) { m_featureSide = side; }
    virtual void SetPatternCircle(int flag) { m_patternCircle = flag; }
    virtual std::vector<CDistanceBetweenResult> GetResults() { return m_results; }
    virtual CTransform GetNominalFrame() { return m_nominalFrame; }
    virtual CTransform GetActualFrame() { return m_actualFrame; }
    virtual int GetDirectionMode() { return m_directionMode; }
    virtual IGDTFeature* GetOriginFeature() { return m_origin; }
    virtual int GetDistanceKind() { return m_distanceKind; }
    virtual int GetExtremeDistances() { return m_extremeDistances; }
    virtual CUnitVector GetDirection() { return m_direction; }
    virtual int GetOriginSide() { return m_originSide; }
    virtual int GetFeatureSide() { return m_featureSide; }
    virtual int GetPatternCircle() { return m_patternCircle; }
    // Mode 1 the X axis, 2 Y, 3 Z, 4 the stored direction's components; otherwise zero.
    virtual CVector GetMeasuringDirection();
    bool IsFeatureAlignedDirection() const { return m_featureAligned; }

    // The limits by the dimension type; distances are never doubled.
    bool ComputeLimits(double* lower, double* upper) override;
    // The nominal distance: the stated nominal, or measured on the nominal geometry.
    bool ComputeNominal(double* nominal) override;

    // Error 121 without a feature, 122 without an origin, then the feature's support's check;
    // fails silently when either is excluded.
    bool Validate() override;
    // Both features solved when they are not, then the support's evaluation.
    bool Evaluate() override;
    bool Prepare(int a, int b) override;
    void ReleaseObject(IGDTObject* dying) override;
    // The feature, then the origin.
    void CollectReferences(std::vector<IGDTObject*>& out) override;

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    // The nominal pass's distance of this tolerance on `feature` (its midpoint when it gives two).
    bool NominalDistanceOn(IGDTFeature* feature, double& distance);
    // The feature's pitch circle; error 90, or the not-circular-pattern one, on the feature otherwise.
    bool PatternPitchCircle(IGDTFeature& feature, CCircle& pitch);
    bool PatternCircleNominal(double& distance);

    std::vector<CDistanceBetweenResult> m_results;
    CTransform m_nominalFrame;
    CTransform m_actualFrame;
    int m_directionMode = 0;
    IGDTFeature* m_origin = nullptr;
    int m_distanceKind = InSpace;
    bool m_featureAligned = true;
    int m_extremeDistances = 0;
    CUnitVector m_direction;
    int m_originSide = 0;
    int m_featureSide = 0;
    int m_patternCircle = 0;
};

// The angle between the feature's direction and the origin's: in space (the three-dimensional
// flag not 0) or projected into the plane of the projection normal (0), or its supplement.
class IGDTAngleBetween : public IGDTDimensionTolerance
{
public:
    static constexpr int InvalidFeatureError = 92;

    IGDTAngleBetween() = default;
    // Links the copy to the same origin.
    IGDTAngleBetween(const IGDTAngleBetween& other);
    IGDTAngleBetween& operator=(const IGDTAngleBetween&) = delete;
    // Unlinks the origin.
    ~IGDTAngleBetween() override;

    virtual void SetResults(const std::vector<CAngleBetweenResult>& results) { m_results = results; }
    // Applied to both directions before a projected angle is taken: the nominal one in the
    // nominal pass, the actual one in the measured pass.
    virtual void SetNominalTransform(const CTransform& transform) { m_nominalTransform = transform; }
    virtual void SetActualTransform(const CTransform& transform) { m_actualTransform = transform; }
    virtual void SetProjectionPlane(int plane) { m_projectionPlane = plane; }
    // The origin's link list holds the tolerance while it is set.
    virtual void SetOriginFeature(IGDTFeature* origin);
    // Not 0: the angle in space; 0: projected.
    virtual void SetThreeDimensional(int mode) { m_threeDimensional = mode; }
    // Copies the components and the valid flag.
    virtual void SetDirection(const CUnitVector& direction) { m_direction = direction; }
    virtual void SetSupplementFlag(bool supplement) { m_supplement = supplement; }
    virtual std::vector<CAngleBetweenResult> GetResults() { return m_results; }
    virtual CTransform GetNominalTransform() { return m_nominalTransform; }
    virtual CTransform GetActualTransform() { return m_actualTransform; }
    virtual int GetProjectionPlane() { return m_projectionPlane; }
    virtual IGDTFeature* GetOriginFeature() { return m_origin; }
    virtual int GetThreeDimensional() { return m_threeDimensional; }
    virtual CUnitVector GetDirection() { return m_direction; }
    // The normal of the plane a projected angle is taken in, by the projection plane: 0 the X
    // axis, 1 Y, 2 Z, 3 the direction; otherwise Z.
    virtual CVector GetProjectionNormal();
    // The feature's nominal extent across the angle, for the general angular tolerance; a
    // pattern of one member type takes its first member's.
    virtual bool ComputeReferenceLength(double* length);
    bool GetSupplementFlag() const { return m_supplement; }

    // The limits by the dimension type; the general tolerance is the angular one along the
    // reference length, none without the drawing's general tolerances.
    bool ComputeLimits(double* lower, double* upper) override;
    // The stated nominal, or the angle of the nominal geometry: for a pattern of one member type
    // the members' common angle (error 92 on the pattern when they differ by more than 0.00001).
    bool ComputeNominal(double* nominal) override;

    // As the distance between's.
    bool Validate() override;
    bool Evaluate() override;
    bool Prepare(int a, int b) override;
    void ReleaseObject(IGDTObject* dying) override;
    void CollectReferences(std::vector<IGDTObject*>& out) override;

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    // Error 121 without the toleranced feature, else 122.
    bool RefuseMissingFeatures();
    // The nominal pass's angle and extent of this tolerance on `feature`.
    bool MeasureNominal(IGDTFeature* feature, double* angle, double* length);
    // The members of a pattern whose members share one type (`isPattern`), else nothing.
    std::vector<IGDTFeature*> SameTypeMembers(bool& isPattern);

    std::vector<CAngleBetweenResult> m_results;
    CTransform m_nominalTransform;
    CTransform m_actualTransform;
    int m_projectionPlane = 0;
    IGDTFeature* m_origin = nullptr;
    int m_threeDimensional = 1;
    CUnitVector m_direction;
    bool m_supplement = false;
};

class CGDTDistanceBetween final
    : public CGDTToleranceKind<IGDTDistanceBetween, GDTIds::DistanceBetweenType, GDTIds::DimensionTolerance>
{
public:
    CGDTDistanceBetween() = default;
    CGDTDistanceBetween(const CGDTDistanceBetween&) = default;
    ~CGDTDistanceBetween() override { SetOriginFeature(nullptr); }
};

class CGDTAngleBetween final
    : public CGDTToleranceKind<IGDTAngleBetween, GDTIds::AngleBetweenType, GDTIds::DimensionTolerance>
{
public:
    CGDTAngleBetween() = default;
    CGDTAngleBetween(const CGDTAngleBetween&) = default;
    ~CGDTAngleBetween() override { SetOriginFeature(nullptr); }
};
} // namespace GDTAnalysis
