#pragma once
// A compound notch: a notch assembled from other features (two flank faces, a bottom face, the
// face it opens into) and fitted to their comparison points; its depth runs from a reference
// feature to a depth feature.

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/ComponentLinks.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/DatumLabelSupport.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/NotchGeometry.h"
#include "gdtengine/features/NotchSupports.h"
#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/features/ShapePositionSupports.h"
#include "gdtengine/features/ShapeProfileSupports.h"
#include "gdtengine/features/ShapeSymmetrySupport.h"
#include "gdtengine/features/SlotFeatureOfSize.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/Prismatic.h"

#include <vector>

namespace GDTAnalysis
{

class CGDTCompoundNotch;

// Depth from the reference feature to the depth feature of a solved compound notch.
class CCompoundNotchDepthSupport : public CFeatureSupport<CGDTCompoundNotch, GDTIds::DepthType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Errors 9 (no depth feature) and 106 (no reference feature).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Error 10 while unsolved; no status on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// The components and fit settings of a compound notch. The side, bottom and depth features are
// linked to it; the reference and opening features are only kept.
class IGDTCompoundNotch : public IGDTSimpleNotch
{
public:
    IGDTCompoundNotch() = default;
    // Keeps the settings, end planes, reference and opening features; links the copy to the side
    // features and to a bottom feature that measures points; no depth feature.
    IGDTCompoundNotch(const IGDTCompoundNotch& other);
    IGDTCompoundNotch& operator=(const IGDTCompoundNotch&) = delete;
    // Unlinks itself from the components it is linked to.
    ~IGDTCompoundNotch() override;
    std::vector<IGDTObject*> GetComponentFeatures() override;

    virtual IGDTObject* GetFirstSideFeature() { return m_firstSide; }
    virtual IGDTObject* GetSecondSideFeature() { return m_secondSide; }
    virtual IGDTFeature* GetBottomFeature() { return m_bottom; }
    virtual CPlane GetNominalEndPlane() { return m_nominalEnd; }
    virtual CPlane GetActualEndPlane() { return m_actualEnd; }
    virtual IGDTFeature* GetReferenceFeature() { return m_reference; }
    virtual IGDTFeature* GetOpeningFeature() { return m_opening; }
    virtual IGDTObject* GetDepthFeature() { return m_depth; }
    virtual int GetFitMethod() { return m_fitMethod; }
    virtual int GetAppliedFitMethod() { return m_appliedFitMethod; }
    virtual int GetFitStatus() { return m_fitStatus; }
    virtual void SetInternal(bool internal) { m_internal = internal; }
    virtual void SetAuxiliaryFlag(bool flag) { m_auxiliary = flag; }
    virtual void SetFirstSideFeature(IGDTObject* feature) { RelinkComponent(*this, m_firstSide, feature); }
    virtual void SetSecondSideFeature(IGDTObject* feature) { RelinkComponent(*this, m_secondSide, feature); }
    // Takes the feature (interface 600) of the object; null when it answers none.
    virtual void SetBottomFeature(IGDTObject* feature);
    virtual void SetReferenceFeature(IGDTFeature* feature) { m_reference = feature; }
    virtual void SetOpeningFeature(IGDTFeature* feature) { m_opening = feature; }
    virtual void SetDepthFeature(IGDTObject* feature) { RelinkComponent(*this, m_depth, feature); }
    virtual void SetNominalEndPlane(const CPlane& plane) { m_nominalEnd = plane; }
    virtual void SetActualEndPlane(const CPlane& plane) { m_actualEnd = plane; }
    virtual void SetFitMethod(int method) { m_fitMethod = method; }
    virtual void SetAppliedFitMethod(int method) { m_appliedFitMethod = method; }
    virtual void SetFitStatus(int status) { m_fitStatus = status; }
    // Pass 1 solves; any other builds the nominal notch from the components' nominals.
    virtual bool ComputeFromComponents(int pass) = 0;

    bool IsInternal() const { return m_internal; }
    bool GetAuxiliaryFlag() const { return m_auxiliary; }

    // Along a plane normal from the reference to the depth feature, nominal (0) or actual;
    // errors 106 and 10.
    bool ComputeDepth(int which, double& value);
    // The comparison points of the side and bottom features, in that order.
    void GetComponentPoints(std::vector<CCompPt>& out);
    // The components rebuild their comparison points, then the notch is fitted to them. Always true.
    bool RefitFromComponents();
    // The farthest and nearest gathered points along the notch's axis, on the axis.
    bool GetMeasuredAxisExtent(const CNotch& notch, CPoint& p1, CPoint& p2);
    // Least squares from the nominal notch (status 10); an invalid notch when it fails; the
    // method is not read. Always true.
    bool FitLeastSquares(const std::vector<CPoint>& points, int method, CNotch& notch, int& status);

protected:
    template <class Compound> friend bool SolveFromComponents(Compound& feature);
    // Fits the actual notch to the gathered points, with the residual statistics of the feature's
    // fit (interface Prismatic); false when no valid notch comes out.
    bool FitToComponents();
    std::vector<CPoint> GatheredPoints();
    // Drops every pointer to the object without calling back into it.
    void ForgetComponent(IGDTObject* dying);
    void CollectComponents(std::vector<IGDTObject*>& out);

private:
    bool m_internal = true;
    bool m_auxiliary = false;
    IGDTObject* m_firstSide = nullptr;
    IGDTObject* m_secondSide = nullptr;
    IGDTFeature* m_bottom = nullptr;
    IGDTFeature* m_reference = nullptr;
    IGDTFeature* m_opening = nullptr;
    IGDTObject* m_depth = nullptr;
    CPlane m_nominalEnd;
    CPlane m_actualEnd;
    int m_fitMethod = 0;
    int m_appliedFitMethod = 0;
    int m_fitStatus = 0;
};

// The support interfaces of a compound notch.
namespace CompoundNotchSupports
{
using Width = CSlotSizeSupport<CGDTCompoundNotch, GDTIds::WidthType>;
using Length = CSlotLengthSupport<CGDTCompoundNotch>;
using Datum = CDatumLabelSupport<CGDTCompoundNotch>;
using Position = CShapePositionSupport<CGDTCompoundNotch>;
using CompositePosition = CShapeCompositePositionSupport<CGDTCompoundNotch>;
using Angularity = CShapeOrientationSupport<CGDTCompoundNotch, GDTIds::AngularityType>;
using Perpendicularity = CShapeOrientationSupport<CGDTCompoundNotch, GDTIds::PerpendicularityType>;
using Parallelism = CShapeOrientationSupport<CGDTCompoundNotch, GDTIds::ParallelismType>;
using Symmetry = CShapeSymmetrySupport<CGDTCompoundNotch>;
using LineProfile = CShapeLineProfileSupport<CGDTCompoundNotch>;
using SurfaceProfile = CShapeSurfaceProfileSupport<CGDTCompoundNotch>;
using CompositeLineProfile = CShapeCompositeLineProfileSupport<CGDTCompoundNotch>;
using CompositeSurfaceProfile = CShapeCompositeSurfaceProfileSupport<CGDTCompoundNotch>;
using CorTol = CCorTolSupport<CGDTCompoundNotch>;
using Between = CBetweenSupports<CGDTCompoundNotch>;
using Depth = CCompoundNotchDepthSupport;
using SurfaceFinish = CSurfaceFinishSupport<CGDTCompoundNotch>;
} // namespace CompoundNotchSupports

// The compound notch's support interfaces in their order, each answering for the notch.
class CCompoundNotchSupports : public CompoundNotchSupports::Width,
                               public CompoundNotchSupports::Length,
                               public CompoundNotchSupports::Datum,
                               public CompoundNotchSupports::Position,
                               public CompoundNotchSupports::CompositePosition,
                               public CompoundNotchSupports::Angularity,
                               public CompoundNotchSupports::Perpendicularity,
                               public CompoundNotchSupports::Parallelism,
                               public CompoundNotchSupports::Symmetry,
                               public CompoundNotchSupports::LineProfile,
                               public CompoundNotchSupports::SurfaceProfile,
                               public CompoundNotchSupports::CompositeLineProfile,
                               public CompoundNotchSupports::CompositeSurfaceProfile,
                               public CompoundNotchSupports::CorTol,
                               public CompoundNotchSupports::Between,
                               public CompoundNotchSupports::Depth,
                               public CompoundNotchSupports::SurfaceFinish
{
public:
    explicit CCompoundNotchSupports(CGDTCompoundNotch& notch);
};

// Answers 0, 600 and 1062 with itself, the size, line- and plane-reducible interfaces and the
// supports of its tolerances; it keeps no measured points of its own.
class CGDTCompoundNotch : public IGDTCompoundNotch,
                          public IGDTPrismatic,
                          public ISupportDatumPlane,
                          public IGDTConstructPoints,
                          public CSlotFeatureOfSize<CGDTCompoundNotch>,
                          public ISupportLineReducible,
                          public ISupportPlaneReducible,
                          public CCompoundNotchSupports
{
public:
    CGDTCompoundNotch();
    // A copy answers with supports of its own.
    CGDTCompoundNotch(const CGDTCompoundNotch& other);
    CGDTCompoundNotch& operator=(const CGDTCompoundNotch&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::CompoundNotchType; }
    // Forgets the fit; the nominal, end planes, flags and components stay.
    bool Reset() override;
    void ReleaseObject(IGDTObject* dying) override { ForgetComponent(dying); }
    void CollectReferences(std::vector<IGDTObject*>& out) override { CollectComponents(out); }
    // Fits the actual notch to the components' comparison points (rebuilt when there are none);
    // errors 7 and 6.
    bool Solve() override;
    bool ComputeFromComponents(int pass) override;
    // Four points of the centre plane at the ends of the axis; errors 10 (actual) and 9 (nominal).
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;
    // The ends of `notch`'s axis: from the reference feature to the end plane (with `usePlanes` or
    // without gathered points), else the extent of the gathered points along the axis.
    bool GetAxisEndPoints(const CNotch& notch, bool usePlanes, CPoint& p1, CPoint& p2);
    // The centre plane.
    CPlane GetNominalPlane() override { return ShapeCentrePlane(GetNominalNotch()); }
    CPlane GetActualPlane() override { return ShapeCentrePlane(GetActualNotch()); }
    // The bounds of the component points along the axis and the length axis, on the centre plane.
    bool GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4) override;
    // Through the centre with the normal unit(a x b), agreeing with the nominal axis.
    CPlane GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& a, const CVector& b) override
    {
        return NotchPlaneAcross(GetNominalNotch(), GetActualNotch(), a, b);
    }
    // The centre plane turned to contain w, agreeing with the centre plane normal.
    CPlane GetSecondaryDatumPlane(const CPlane&, const CVector& w) override
    {
        return NotchPlaneContaining(GetNominalNotch(), GetActualNotch(), w);
    }

    bool GetNominalLine(CLine& line) override { return ShapeAxisLine(GetNominalNotch(), line); }
    bool GetActualLine(CLine& line) override { return ShapeAxisLine(GetActualNotch(), line); }
    bool GetNominalPlane(CPlane& plane) override { return ShapeCentrePlane(GetNominalNotch(), plane); }
    bool GetActualPlane(CPlane& plane) override { return ShapeCentrePlane(GetActualNotch(), plane); }

    // What the profile supports judge: the components' comparison points.
    std::vector<CCompPt> ProfilePoints();
    // How many points were gathered; 0 without a valid nominal notch. Always true.
    bool GetProfilePointCount(int unused, int& count);
    bool HasNominalShape() { return GetNominalNotch().IsValid(); }
    bool HasActualShape() { return GetActualNotch().IsValid(); }
    bool SymmetryEnds(bool actual, CPoint& first, CPoint& second)
    {
        return GetAxisEndPoints(actual ? GetActualNotch() : GetNominalNotch(), false, first, second);
    }
    bool NominalSymmetryAlignment(CPoint& point, CVector& direction)
    {
        CLine axis;
        if (!GetNominalLine(axis))
            return false;
        point = axis.GetPoint();
        direction = axis.GetDirection();
        return true;
    }
};
} // namespace GDTAnalysis
