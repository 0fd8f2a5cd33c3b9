#pragma once

#include "gdtengine/features/CompositePositionSupports.h"
#include "gdtengine/features/PatternAngleBetweenSupport.h"
#include "gdtengine/features/PatternCompositeDistanceSupport.h"
#include "gdtengine/features/PatternConcentricitySupport.h"
#include "gdtengine/features/PatternDimensionSupports.h"
#include "gdtengine/features/PatternOrientationSupport.h"
#include "gdtengine/features/PatternPositionSupport.h"
#include "gdtengine/features/PatternProfileSupport.h"
#include "gdtengine/features/PatternSupport.h"
#include "gdtengine/features/PatternWholeSupports.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"

#include <vector>

namespace GDTAnalysis
{

// A feature made of member features (not owned); everything it answers is derived from them.
class IGDTPattern : public IGDTFeature
{
public:
    // Appends, through nested patterns, the members that are not excluded and answer `id`.
    virtual bool GetMembersSupporting(int id, std::vector<IGDTObject*>& out) = 0;
    // Appends the linked objects that are not excluded and answer `id`.
    virtual bool GetLinksSupporting(int id, std::vector<IGDTObject*>& out);
    // Appends the members with nested patterns flattened, excluded members included.
    virtual bool GetLeafFeatures(std::vector<IGDTFeature*>& out) = 0;
    // The type id every member shares, or the pattern's own when they differ.
    virtual int GetMemberTypeId() = 0;
    // The nominal circle through a circular pattern of parallel axes, its normal along the
    // first member's axis; false for anything else.
    virtual bool GetMemberCircle(CCircle& circle) = 0;
};

// The pattern serving as one datum: it reduces its members to a datum point, axis or plane.
class ISupportDatumPattern : public CGDTSupports
{
public:
    // Whether every point and axis member has its nominal (actual) definition.
    virtual bool IsNominalValid() = 0;
    virtual bool IsActualValid() = 0;
    // Coinciding points.
    virtual bool IsPointPattern() = 0;
    // Collinear points, or axes.
    virtual bool IsLinePattern() = 0;
    // Three or more points on a plane.
    virtual bool IsPlanePattern() = 0;
    // The centroid of the members' points; the origin when a member gives none.
    virtual CPoint GetNominalDatumPoint() = 0;
    virtual CPoint GetActualDatumPoint() = 0;
    // The nominal axis: a fitted line through the members' axis points and points.
    virtual CLine GetNominalDatumAxis() = 0;
    // The actual axis: through the ends of coaxial axes, or the nominal axis carried by the best
    // fit of the nominal member positions onto the actual ones; it points the nominal way.
    virtual CLine GetActualDatumAxis() = 0;
    // The actual plane turned about its own point to the normal unit(d1 x d2), or to its normal
    // made perpendicular to d, agreeing with the measured normal; invalid without a measured plane.
    // The planes and the reference are not used.
    virtual CPlane GetTertiaryDatumPlane(const CPlane& planeA, const CPlane& planeB, const CVector& d1,
                                         const CVector& d2) = 0;
    virtual CPlane GetSecondaryDatumPlane(const CPlane& reference, const CVector& d) = 0;
    // The measured axis as it is: a pattern's axis is not refit to a direction.
    virtual CLine SimulateAxis(const CVector& direction) = 0;
    // Whether every member is an axis and, then, whether they are parallel and coaxial.
    virtual void ClassifyAxes(bool* allAxes, bool* parallel, bool* coaxial) = 0;
    virtual CPlane GetNominalDatumPlane() = 0;
    virtual CPlane GetActualDatumPlane() = 0;
};

// A pattern's tolerance supports are bases that hold no data; the pattern answers their identity
// questions (QueryInterface, GetTypeId) for them.
class CGDTPattern : public IGDTPattern,
                    public IGDTSubFeatures,
                    public ISupportDatumPattern,
                    public CPatternFlatnessSupport,
                    public CPatternCylindricitySupport,
                    public CPatternDiameterSupport,
                    public CPatternRadiusSupport,
                    public CPatternPositionSupport,
                    public CPatternCompositePositionSupport,
                    public CPatternAngularitySupport,
                    public CPatternPerpendicularitySupport,
                    public CPatternParallelismSupport,
                    public CPatternStraightnessSupport,
                    public CPatternCircularitySupport,
                    public CPatternCircularRunoutSupport,
                    public CPatternTotalRunoutSupport,
                    public CPatternConcentricitySupport,
                    public CPatternSymmetrySupport,
                    public CPatternLineProfileSupport,
                    public CPatternSurfaceProfileSupport,
                    public CPatternCompositeLineProfileSupport,
                    public CPatternCompositeSurfaceProfileSupport,
                    public CPatternCorTolSupport,
                    public CPatternDistanceBetweenSupport,
                    public CPatternAngleBetweenSupport,
                    public CPatternConeAngleSupport,
                    public CPatternCounterBoreSupport,
                    public CPatternCounterSinkAngleSupport,
                    public CPatternCounterSinkDiameterSupport,
                    public CPatternDepthSupport,
                    public CPatternChamferDimensionSupport,
                    public CPatternLengthSupport,
                    public CPatternWidthSupport,
                    public CPatternCompositeDistanceSupport,
                    public CPatternSurfaceFinishSupport,
                    public CPatternNeighbourAngleSupport
{
public:
    CGDTPattern() = default;
    CGDTPattern(const CGDTPattern&) = delete;
    CGDTPattern& operator=(const CGDTPattern&) = delete;
    // Unlinks the members, which would otherwise keep pointing at the pattern.
    ~CGDTPattern() override { SetSubFeatures({}); }

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    bool Reset() override { SetSolved(false); return true; }
    void ReleaseObject(IGDTObject* dying) override { RemoveSubFeature(dying); }
    void CollectReferences(std::vector<IGDTObject*>& out) override;
    // Solves every unsolved member, also after one fails.
    bool Solve() override;

    bool GetMembersSupporting(int id, std::vector<IGDTObject*>& out) override;
    bool GetLeafFeatures(std::vector<IGDTFeature*>& out) override;
    int GetMemberTypeId() override;
    // Also the pattern-angle-between support's member circle.
    bool GetMemberCircle(CCircle& circle) override;
    // The actual circle through the members' axis points, not oriented.
    bool FitActualMemberCircle(CCircle& circle);

    bool IsNominalValid() override { return MembersValid(false); }
    bool IsActualValid() override { return MembersValid(true); }
    bool IsPointPattern() override;
    bool IsLinePattern() override;
    bool IsPlanePattern() override;
    CPoint GetNominalDatumPoint() override { return DatumPoint(false); }
    CPoint GetActualDatumPoint() override { return DatumPoint(true); }
    CLine GetNominalDatumAxis() override;
    CLine GetActualDatumAxis() override;
    CPlane GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& d1, const CVector& d2) override;
    CPlane GetSecondaryDatumPlane(const CPlane&, const CVector& d) override;
    CLine SimulateAxis(const CVector&) override { return GetActualDatumAxis(); }
    void ClassifyAxes(bool* allAxes, bool* parallel, bool* coaxial) override;
    CPlane GetNominalDatumPlane() override;
    CPlane GetActualDatumPlane() override;

private:
    bool MembersValid(bool actual);
    CPoint DatumPoint(bool actual);
    std::vector<IGDTObject*> PlaneMembers();
    // Every member is a face, and there is one.
    bool AllPlanes();
    // The actual plane of faces: their extent corners, each brought to the nominal level, fitted
    // (touching them when every face is a tangent face) and refined; false without corners.
    bool FacesPlane(const CPlane& nominal, CPlane& result);
    // The datum points of the point members, nominal or actual; empty unless every member is one.
    std::vector<CPoint> AllPoints(bool actual);
};

// The pattern a feature is, or null.
IGDTPattern* AsPattern(IGDTObject* feature);

template <int ToleranceType, class Interface> CGDTPattern& CPatternSupport<ToleranceType, Interface>::Pattern()
{
    return static_cast<CGDTPattern&>(*this);
}
} // namespace GDTAnalysis
