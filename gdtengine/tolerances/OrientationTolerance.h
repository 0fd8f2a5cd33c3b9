#pragma once

#include "gdtengine/model/Vector.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <vector>

namespace GDTAnalysis
{

// The orientation error of one feature, its excess over the tolerance (positive when out) and the
// tolerance that applied.
class COrientationResult
{
public:
    COrientationResult() = default;
    COrientationResult(IGDTFeature* feature, double zone, double excess, double tolerance)
        : m_feature(feature), m_zone(zone), m_excess(excess), m_tolerance(tolerance)
    {
    }
    virtual ~COrientationResult() = default;
    COrientationResult(const COrientationResult&) = default;
    COrientationResult& operator=(const COrientationResult&) = default;

    // Not owned.
    IGDTFeature* GetFeature() const { return m_feature; }
    double GetZone() const { return m_zone; }
    double GetExcess() const { return m_excess; }
    double GetTolerance() const { return m_tolerance; }

private:
    IGDTFeature* m_feature = nullptr;
    double m_zone = 0.0;
    double m_excess = 0.0;
    double m_tolerance = 0.0;
};

// Base of angularity, perpendicularity and parallelism (answers 504): the zone, between two
// parallel planes (zone type 1, across the direction for an axis) or cylindrical (0), in the
// datum reference frame; the evaluation's results and frames.
class IGDTOrientation : public IGDTWithDatums
{
public:
    virtual void SetZoneType(int type) { m_zoneType = type; }
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    // 0 none, 1 MMC, 2 LMC, 3 RFS.
    virtual void SetMaterialCondition(int condition) { m_materialCondition = condition; }
    virtual void SetProjectedZone(bool projected, double height);
    virtual void SetResults(const std::vector<COrientationResult>& results) { m_results = results; }
    virtual void SetNominalDatumFrame(const CTransform& frame) { m_nominalFrame = frame; }
    virtual void SetActualDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetFitTransform(const CTransform& fit) { m_fit = fit; }
    // Invalid for a zero vector.
    virtual void SetDirection(const CVector& direction) { m_direction = direction; }
    // The zone applies to the feature's tangent plane.
    virtual void SetTangentPlane(bool tangent) { m_tangentPlane = tangent; }
    virtual void SetMaxToleranceFlag(bool flag) { m_hasMaxTolerance = flag; }
    virtual void SetMaxTolerance(double tolerance) { m_maxTolerance = tolerance; }
    virtual int GetZoneType() { return m_zoneType; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual int GetMaterialCondition() { return m_materialCondition; }
    virtual double GetProjectedHeight() { return m_projectedHeight; }
    virtual std::vector<COrientationResult> GetResults() { return m_results; }
    virtual CTransform GetNominalDatumFrame() { return m_nominalFrame; }
    virtual CTransform GetActualDatumFrame() { return m_actualFrame; }
    virtual CTransform GetFitTransform() { return m_fit; }
    virtual CVector GetDirection() { return m_direction; }
    virtual double GetMaxTolerance() { return m_maxTolerance; }

    bool IsProjectedZone() const { return m_projected; }
    bool IsTangentPlane() const { return m_tangentPlane; }
    bool HasMaxTolerance() const { return m_hasMaxTolerance; }
    bool IsDirectionValid() const { return m_direction.IsValid(); }

    // Clears the results, the measured value, the status, the three transforms and the datum-shift
    // flag.
    bool Reset() override;

protected:
    // The feature's support `supportId` checks; a maximum tolerance needs MMC or LMC (111).
    bool ValidateOrientation(int supportId, int invalidFeatureError);

private:
    int m_zoneType = 1;
    double m_tolerance = 0.0;
    int m_materialCondition = 0;
    bool m_projected = false;
    double m_projectedHeight = 0.0;
    CUnitVector m_direction;
    std::vector<COrientationResult> m_results;
    CTransform m_nominalFrame;
    CTransform m_actualFrame;
    CTransform m_fit;
    bool m_tangentPlane = false;
    bool m_hasMaxTolerance = false;
    double m_maxTolerance = 0.0;
};

// One orientation kind: its feature's support of `TypeId` checks, prepares and evaluates it.
template <int TypeId, int InvalidFeatureError> class IGDTOrientationKind : public IGDTOrientation
{
public:
    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(TypeId)); }
    bool Validate() override { return ValidateOrientation(GDTIds::SupportFor(TypeId), InvalidFeatureError); }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(TypeId), a, b); }
};

using IGDTAngularity = IGDTOrientationKind<GDTIds::AngularityType, 51>;
using IGDTPerpendicularity = IGDTOrientationKind<GDTIds::PerpendicularityType, 56>;
using IGDTParallelism = IGDTOrientationKind<GDTIds::ParallelismType, 58>;

class CGDTAngularity
    : public CGDTToleranceKind<IGDTAngularity, GDTIds::AngularityType, GDTIds::WithDatums, GDTIds::Orientation>
{
};

class CGDTPerpendicularity : public CGDTToleranceKind<IGDTPerpendicularity, GDTIds::PerpendicularityType,
                                                      GDTIds::WithDatums, GDTIds::Orientation>
{
};

class CGDTParallelism
    : public CGDTToleranceKind<IGDTParallelism, GDTIds::ParallelismType, GDTIds::WithDatums, GDTIds::Orientation>
{
};
} // namespace GDTAnalysis
