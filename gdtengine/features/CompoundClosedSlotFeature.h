#pragma once
// A compound closed slot in space: a closed slot assembled from two flank faces and two end
// faces (planes for square ends, cylinders for rounded ones) and fitted to their comparison
// points; its depth runs from a reference feature to its first bounding plane.

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/ClosedSlotFeature.h"
#include "gdtengine/features/ComponentLinks.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/DatumLabelSupport.h"
#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/features/ShapePositionSupports.h"
#include "gdtengine/features/ShapeProfileSupports.h"
#include "gdtengine/features/ShapeSymmetrySupport.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/SlotFeatureOfSize.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/Prismatic.h"

#include <vector>

namespace GDTAnalysis
{

class CGDTCompoundClosedSlot3D;

// Depth from the reference feature to the first bounding plane of a solved compound slot.
class CCompoundSlotDepthSupport : public CFeatureSupport<CGDTCompoundClosedSlot3D, GDTIds::DepthType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Error 9 without a reference feature or a nominal first bounding plane.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Error 10 while unsolved; no status on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// The components, bounding planes and fit settings; every component is linked to it.
class IGDTCompoundClosedSlot3D : public IGDTSimpleClosedSlot
{
public:
    IGDTCompoundClosedSlot3D() = default;
    // Keeps the settings and bounding planes; links the copy to the side features and to end
    // features that measure points; no reference feature.
    IGDTCompoundClosedSlot3D(const IGDTCompoundClosedSlot3D& other);
    IGDTCompoundClosedSlot3D& operator=(const IGDTCompoundClosedSlot3D&) = delete;
    // Unlinks itself from its components.
    ~IGDTCompoundClosedSlot3D() override;
    virtual IGDTObject* GetFirstSideFeature() { return m_firstSide; }
    virtual IGDTObject* GetSecondSideFeature() { return m_secondSide; }
    virtual IGDTFeature* GetFirstEndFeature() { return m_firstEnd; }
    virtual IGDTFeature* GetSecondEndFeature() { return m_secondEnd; }
    virtual IGDTObject* GetReferenceFeature() { return m_reference; }
    virtual CPlane GetNominalFirstBoundPlane() { return m_nominalFirst; }
    virtual CPlane GetNominalSecondBoundPlane() { return m_nominalSecond; }
    virtual CPlane GetActualFirstBoundPlane() { return m_actualFirst; }
    virtual CPlane GetActualSecondBoundPlane() { return m_actualSecond; }
    virtual int GetFitMethod() { return m_fitMethod; }
    virtual int GetAppliedFitMethod() { return m_appliedFitMethod; }
    virtual int GetFitStatus() { return m_fitStatus; }
    virtual void SetInternal(bool internal) { m_internal = internal; }
    virtual void SetAuxiliaryFlag(bool flag) { m_auxiliary = flag; }
    virtual void SetFirstSideFeature(IGDTObject* feature) { RelinkComponent(*this, m_firstSide, feature); }
    virtual void SetSecondSideFeature(IGDTObject* feature) { RelinkComponent(*this, m_secondSide, feature); }
    // Take the feature (interface 600) of the object; null when it answers none.
    virtual void SetFirstEndFeature(IGDTObject* feature) { RelinkFeature(m_firstEnd, feature); }
    virtual void SetSecondEndFeature(IGDTObject* feature) { RelinkFeature(m_secondEnd, feature); }
    virtual void SetReferenceFeature(IGDTObject* feature) { RelinkComponent(*this, m_reference, feature); }
    virtual void SetNominalFirstBoundPlane(const CPlane& plane) { m_nominalFirst = plane; }
    virtual void SetNominalSecondBoundPlane(const CPlane& plane) { m_nominalSecond = plane; }
    virtual void SetActualFirstBoundPlane(const CPlane& plane) { m_actualFirst = plane; }
    virtual void SetActualSecondBoundPlane(const CPlane& plane) { m_actualSecond = plane; }
    virtual void SetFitMethod(int method) { m_fitMethod = method; }
    virtual void SetAppliedFitMethod(int method) { m_appliedFitMethod = method; }
    virtual void SetFitStatus(int status) { m_fitStatus = status; }
    // Pass 1 solves; any other builds the nominal slot from the components' nominals.
    virtual bool ComputeFromComponents(int pass) = 0;

    bool IsInternal() const { return m_internal; }
    bool GetAuxiliaryFlag() const { return m_auxiliary; }

    // From the reference feature to the first bounding plane (the actual one when valid, for
    // `which` 1); errors 106 and 10.
    bool ComputeDepth(int which, double& value);
    // The comparison points of the side and end features, in that order.
    void GetComponentPoints(std::vector<CCompPt>& out);
    // A least-squares slot through the points from the nominal slot, status 8; with no points or a
    // failed fit a default (invalid) slot and status 0. The method is not read. Always true.
    bool FitLeastSquares(const std::vector<CPoint>& points, int method, CClosedSlot& slot, int& status);
    // The components rebuild their comparison points, then the slot is fitted to them. Always true.
    bool RefitFromComponents();
    // The farthest and nearest component points along `slot`'s normal from its centre.
    bool GetMeasuredAxisExtent(const CClosedSlot& slot, CPoint& p1, CPoint& p2);
    // The ends of `slot`'s axis: the measured extent (unless `usePlanes`), else the cuts with the
    // actual, then the nominal bounding planes; the centre twice when nothing else is known.
    bool GetAxisEndPoints(const CClosedSlot& slot, bool usePlanes, CPoint& p1, CPoint& p2);

protected:
    template <class Compound> friend bool SolveFromComponents(Compound& feature);
    // Fits the actual slot to the gathered points; false when no valid slot comes out.
    virtual bool FitToComponents() = 0;
    std::vector<CPoint> GatheredPoints();
    void ForgetComponent(IGDTObject* dying);
    void CollectComponents(std::vector<IGDTObject*>& out);

private:
    void RelinkFeature(IGDTFeature*& stored, IGDTObject* feature);

    bool m_internal = true;
    bool m_auxiliary = false;
    IGDTObject* m_firstSide = nullptr;
    IGDTObject* m_secondSide = nullptr;
    IGDTFeature* m_firstEnd = nullptr;
    IGDTFeature* m_secondEnd = nullptr;
    IGDTObject* m_reference = nullptr;
    CPlane m_nominalFirst;
    CPlane m_nominalSecond;
    CPlane m_actualFirst;
    CPlane m_actualSecond;
    int m_fitMethod = 0;
    int m_appliedFitMethod = 0;
    int m_fitStatus = 0;
};

// Answers 0, 600 and 1063 with itself, the size, line- and plane-reducible interfaces and the
// supports of its tolerances, which are its bases in order; no measured points of its own.
class CGDTCompoundClosedSlot3D : public IGDTCompoundClosedSlot3D,
                                 public IGDTPrismatic,
                                 public ISupportDatumPlane,
                                 public IGDTConstructPoints,
                                 public CSlotFeatureOfSize<CGDTCompoundClosedSlot3D, SlotShiftSizes::WidthOnly>,
                                 public ISupportLineReducible,
                                 public ISupportPlaneReducible,
                                 public CSlotSizeSupport<CGDTCompoundClosedSlot3D, GDTIds::WidthType>,
                                 public CSlotLengthSupport<CGDTCompoundClosedSlot3D>,
                                 public CDatumLabelSupport<CGDTCompoundClosedSlot3D>,
                                 public CShapePositionSupport<CGDTCompoundClosedSlot3D, ShapePositionZones::AllButSpherical>,
                                 public CShapeCompositePositionSupport<CGDTCompoundClosedSlot3D>,
                                 public CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::AngularityType>,
                                 public CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::PerpendicularityType>,
                                 public CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::ParallelismType>,
                                 public CShapeSymmetrySupport<CGDTCompoundClosedSlot3D>,
                                 public CShapeLineProfileSupport<CGDTCompoundClosedSlot3D>,
                                 public CShapeSurfaceProfileSupport<CGDTCompoundClosedSlot3D>,
                                 public CShapeCompositeLineProfileSupport<CGDTCompoundClosedSlot3D>,
                                 public CShapeCompositeSurfaceProfileSupport<CGDTCompoundClosedSlot3D>,
                                 public CCorTolSupport<CGDTCompoundClosedSlot3D>,
                                 public CDistanceBetweenSupport<CGDTCompoundClosedSlot3D>,
                                 public CDistanceOriginSupport<CGDTCompoundClosedSlot3D>,
                                 public CAngleBetweenSupport<CGDTCompoundClosedSlot3D>,
                                 public CAngleOriginSupport<CGDTCompoundClosedSlot3D>,
                                 public CCompoundSlotDepthSupport,
                                 public CSurfaceFinishSupport<CGDTCompoundClosedSlot3D>
{
public:
    CGDTCompoundClosedSlot3D() : CGDTCompoundClosedSlot3D(Supports{}) {}
    // A copy answers with supports of its own.
    CGDTCompoundClosedSlot3D(const CGDTCompoundClosedSlot3D& other)
        : IGDTCompoundClosedSlot3D(other), IGDTPrismatic(other), ISupportDatumPlane(other),
          IGDTConstructPoints(other), CSlotFeatureOfSize(other), ISupportLineReducible(other),
          ISupportPlaneReducible(other), CSlotSizeSupport<CGDTCompoundClosedSlot3D, GDTIds::WidthType>(*this),
          CSlotLengthSupport(*this),
          CDatumLabelSupport(*this), CShapePositionSupport(*this), CShapeCompositePositionSupport(*this),
          CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::AngularityType>(*this),
          CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::PerpendicularityType>(*this),
          CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::ParallelismType>(*this),
          CShapeSymmetrySupport(*this), CShapeLineProfileSupport(*this), CShapeSurfaceProfileSupport(*this),
          CShapeCompositeLineProfileSupport(*this), CShapeCompositeSurfaceProfileSupport(*this), CCorTolSupport(*this),
          CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this), CAngleBetweenSupport(*this),
          CAngleOriginSupport(*this), CCompoundSlotDepthSupport(*this), CSurfaceFinishSupport(*this)
    {
    }
    CGDTCompoundClosedSlot3D& operator=(const CGDTCompoundClosedSlot3D&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::CompoundClosedSlot3DType; }
    // The origin of a distance between: the centre of the actual (which 1) or nominal slot, its
    // normal as the direction; half the width when the direction given lies across the nominal
    // centre plane (within 1 degree), half the length when it lies in it, else 0. False when that
    // slot is invalid.
    bool GetDistanceOrigin(int which, int* kind, CPoint* point, CUnitVector* direction, double* halfSize);
    // The same, with the ends of that slot's axis appended to the points.
    bool GetDistanceBetweenOrigin(int which, CPoint* point, std::vector<CPoint>& points, int* kind,
                                  CUnitVector* direction, double* halfSize);
    // Forgets the fit; the nominal, bounding planes and components stay.
    bool Reset() override;
    void ReleaseObject(IGDTObject* dying) override { ForgetComponent(dying); }
    void CollectReferences(std::vector<IGDTObject*>& out) override { CollectComponents(out); }
    // Fits the actual slot to the components' comparison points (rebuilt when there are none);
    // errors 7 and 6.
    bool Solve() override;
    bool ComputeFromComponents(int pass) override;
    // Four points of the centre plane at the ends of the axis; errors 10 (actual) and 9 (nominal).
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;

    // The centre plane, built without a validity check.
    CPlane GetNominalPlane() override { return ShapeCentrePlane(GetNominalSlot()); }
    CPlane GetActualPlane() override { return ShapeCentrePlane(GetActualSlot()); }
    // The bounds of the component points along the actual normal and length axis, on the centre plane.
    bool GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4) override;
    // Through the centre with the normal unit(a x b), agreeing with the nominal centre-plane normal.
    CPlane GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& a, const CVector& b) override;
    // The centre plane turned to contain w, agreeing with the centre-plane normal.
    CPlane GetSecondaryDatumPlane(const CPlane&, const CVector& w) override;

    // The axis: through the centre along the normal.
    bool GetNominalLine(CLine& line) override { return ShapeAxisLine(GetNominalSlot(), line); }
    bool GetActualLine(CLine& line) override { return ShapeAxisLine(GetActualSlot(), line); }
    bool GetNominalPlane(CPlane& plane) override { return ShapeCentrePlane(GetNominalSlot(), plane); }
    bool GetActualPlane(CPlane& plane) override { return ShapeCentrePlane(GetActualSlot(), plane); }

    // What the profile supports judge: the components' comparison points.
    std::vector<CCompPt> ProfilePoints();
    bool HasNominalShape() { return GetNominalSlot().IsValid(); }
    bool HasActualShape() { return GetActualSlot().IsValid(); }
    bool SymmetryEnds(bool actual, CPoint& first, CPoint& second)
    {
        return GetAxisEndPoints(actual ? GetActualSlot() : GetNominalSlot(), false, first, second);
    }
    bool NominalSymmetryAlignment(CPoint& point, CVector& direction)
    {
        CPlane centre;
        if (!GetNominalPlane(centre))
            return false;
        point = centre.GetPoint();
        direction = centre.GetNormal();
        return true;
    }

protected:
    bool FitToComponents() override;

private:
    struct Supports {
    };
    explicit CGDTCompoundClosedSlot3D(Supports)
        : CSlotSizeSupport<CGDTCompoundClosedSlot3D, GDTIds::WidthType>(*this), CSlotLengthSupport(*this),
          CDatumLabelSupport(*this), CShapePositionSupport(*this),
          CShapeCompositePositionSupport(*this),
          CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::AngularityType>(*this),
          CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::PerpendicularityType>(*this),
          CShapeOrientationSupport<CGDTCompoundClosedSlot3D, GDTIds::ParallelismType>(*this),
          CShapeSymmetrySupport(*this), CShapeLineProfileSupport(*this), CShapeSurfaceProfileSupport(*this),
          CShapeCompositeLineProfileSupport(*this), CShapeCompositeSurfaceProfileSupport(*this), CCorTolSupport(*this),
          CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this), CAngleBetweenSupport(*this),
          CAngleOriginSupport(*this), CCompoundSlotDepthSupport(*this), CSurfaceFinishSupport(*this)
    {
    }
};
} // namespace GDTAnalysis
