#pragma once
// A notch: a U-shaped groove cut into a part from a reference face down to an end plane, fitted
// from probe points compensated for the probe radius.

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/DatumLabelSupport.h"
#include "gdtengine/features/NotchSupports.h"
#include "gdtengine/features/ShapeAxes.h"
#include "gdtengine/features/ShapePositionSupports.h"
#include "gdtengine/features/ShapeProfileSupports.h"
#include "gdtengine/features/ShapeSymmetrySupport.h"
#include "gdtengine/features/SlotFeatureOfSize.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/BoundedFeatures.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/Prismatic.h"

#include <vector>

namespace GDTAnalysis
{

// The nominal and actual notch of a notch or compound notch.
class IGDTSimpleNotch : public IGDTFeature
{
public:
    virtual CNotch GetNominalNotch() { return m_nominal; }
    virtual CNotch GetActualNotch() { return m_actual; }
    virtual void SetNominalNotch(const CNotch& notch) { m_nominal = notch; }
    // The feature is solved exactly when the stored notch is valid.
    virtual void SetActualNotch(const CNotch& notch)
    {
        m_actual = notch;
        SetSolved(notch.IsValid());
    }
    // The notches under the names the supports shared with the slots read.
    CNotch GetNominalGeometry() { return GetNominalNotch(); }
    CNotch GetFittedGeometry() { return GetActualNotch(); }

private:
    CNotch m_nominal;
    CNotch m_actual;
};

// The notch's end plane, reference features and fit settings. Fit status 10 follows a successful
// least-squares fit. The reference features are neither owned nor linked.
class IGDTNotch : public IGDTSimpleNotch
{
public:
    std::vector<IGDTObject*> GetComponentFeatures() override;

    virtual CPlane GetNominalEndPlane() { return m_nominalEnd; }
    virtual CPlane GetActualEndPlane() { return m_actualEnd; }
    virtual IGDTFeature* GetReferenceFeature() { return m_reference; }
    virtual IGDTFeature* GetSecondReferenceFeature() { return m_secondReference; }
    virtual int GetFitMethod() { return m_fitMethod; }
    virtual int GetAppliedFitMethod() { return m_appliedFitMethod; }
    virtual int GetFitStatus() { return m_fitStatus; }
    // Set (the default) for a groove whose maximum material is its smallest width.
    virtual void SetInternal(bool internal) { m_internal = internal; }
    virtual void SetReferenceFeature(IGDTFeature* feature) { m_reference = feature; }
    virtual void SetSecondReferenceFeature(IGDTFeature* feature) { m_secondReference = feature; }
    virtual void SetNominalEndPlane(const CPlane& plane) { m_nominalEnd = plane; }
    virtual void SetActualEndPlane(const CPlane& plane) { m_actualEnd = plane; }
    virtual void SetFitMethod(int method) { m_fitMethod = method; }
    virtual void SetAppliedFitMethod(int method) { m_appliedFitMethod = method; }
    virtual void SetFitStatus(int status) { m_fitStatus = status; }
    bool IsInternal() const { return m_internal; }

    // The distance along the end plane's normal from the reference feature to the nominal (0) or
    // actual (1) end plane; errors 106 (no reference or end plane) and 10.
    bool ComputeDepth(int which, double& value);
    // The ends of `notch`'s axis: from the reference feature to the end plane (with `usePlanes` or
    // without measured points), else the extent of the measured points along the axis.
    bool GetAxisEndPoints(const CNotch& notch, bool usePlanes, CPoint& p1, CPoint& p2);
    // The farthest and nearest measured points along `notch`'s axis, on the axis.
    bool GetMeasuredAxisExtent(const CNotch& notch, CPoint& p1, CPoint& p2);
    // Least squares from the nominal notch (status 10); an invalid notch when it fails. Always true.
    bool FitLeastSquares(const std::vector<CPoint>& points, int method, CNotch& notch, int& status);

protected:
    // The measured points of the feature's comparison points (interface MeasurePoints); none for a
    // feature without them.
    std::vector<CPoint> MeasuredPoints();

private:
    bool m_internal = true;
    IGDTFeature* m_reference = nullptr;
    IGDTFeature* m_secondReference = nullptr;
    CPlane m_nominalEnd;
    CPlane m_actualEnd;
    int m_fitMethod = 0;
    int m_appliedFitMethod = 0;
    int m_fitStatus = 0;
};

// The support interfaces of a notch.
namespace NotchSupports
{
using Width = CSlotSizeSupport<CGDTNotch, GDTIds::WidthType>;
using Length = CSlotLengthSupport<CGDTNotch>;
using Datum = CDatumLabelSupport<CGDTNotch>;
using Position = CShapePositionSupport<CGDTNotch>;
using CompositePosition = CShapeCompositePositionSupport<CGDTNotch>;
using Angularity = CShapeOrientationSupport<CGDTNotch, GDTIds::AngularityType>;
using Perpendicularity = CShapeOrientationSupport<CGDTNotch, GDTIds::PerpendicularityType>;
using Parallelism = CShapeOrientationSupport<CGDTNotch, GDTIds::ParallelismType>;
using Symmetry = CShapeSymmetrySupport<CGDTNotch>;
using LineProfile = CShapeLineProfileSupport<CGDTNotch>;
using SurfaceProfile = CShapeSurfaceProfileSupport<CGDTNotch>;
using CompositeLineProfile = CShapeCompositeLineProfileSupport<CGDTNotch>;
using CompositeSurfaceProfile = CShapeCompositeSurfaceProfileSupport<CGDTNotch>;
using CorTol = CCorTolSupport<CGDTNotch>;
using Between = CBetweenSupports<CGDTNotch>;
using Depth = CNotchDepthSupport;
using SurfaceFinish = CSurfaceFinishSupport<CGDTNotch>;
} // namespace NotchSupports

// The notch's support interfaces in their order, each answering for the notch.
class CNotchSupports : public NotchSupports::Width,
                       public NotchSupports::Length,
                       public NotchSupports::Datum,
                       public NotchSupports::Position,
                       public NotchSupports::CompositePosition,
                       public NotchSupports::Angularity,
                       public NotchSupports::Perpendicularity,
                       public NotchSupports::Parallelism,
                       public NotchSupports::Symmetry,
                       public NotchSupports::LineProfile,
                       public NotchSupports::SurfaceProfile,
                       public NotchSupports::CompositeLineProfile,
                       public NotchSupports::CompositeSurfaceProfile,
                       public NotchSupports::CorTol,
                       public NotchSupports::Between,
                       public NotchSupports::Depth,
                       public NotchSupports::SurfaceFinish
{
public:
    explicit CNotchSupports(CGDTNotch& notch);
};

// Answers 0, 600 and 1059 with itself, the datum-plane, construct-point, size, line- and
// plane-reducible interfaces and the supports of its tolerances.
class CGDTNotch : public IGDTNotch,
                  public IMeasurePoints,
                  public IGDTPrismatic,
                  public ISupportDatumPlane,
                  public IGDTConstructPoints,
                  public CSlotFeatureOfSize<CGDTNotch>,
                  public ISupportLineReducible,
                  public ISupportPlaneReducible,
                  public CNotchSupports
{
public:
    CGDTNotch();
    CGDTNotch(const CGDTNotch&) = delete;
    CGDTNotch& operator=(const CGDTNotch&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override { return GDTIds::NotchType; }
    // Forgets the fit and the comparison points; the nominal notch, end planes, references, fit
    // method and probe points stay.
    bool Reset() override;
    void ReleaseObject(IGDTObject* dying) override;
    void CollectReferences(std::vector<IGDTObject*>& out) override;
    // Fits the actual notch to the comparison points (made from the probe points when there are
    // none); errors 7 and 6.
    bool Solve() override;
    // Probe contacts compensated against the wall normal of the fitted notch, refitted until two
    // fits agree.
    bool BuildComparisonPoints() override;
    // Four points of the centre plane at the ends of the axis; errors 10 (actual) and 9 (nominal).
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;
    // Fills the nominal side from the nominal notch, the measured points carried into its frame.
    bool UpdateComparisonPoints(std::vector<CCompPt>& points);

    // The centre plane.
    CPlane GetNominalPlane() override { return ShapeCentrePlane(GetNominalNotch()); }
    CPlane GetActualPlane() override { return ShapeCentrePlane(GetActualNotch()); }
    // The bounds of the measured points along the axis and the length axis, on the centre plane.
    bool GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4) override;
    // Through the centre with the normal unit(a x b), agreeing with the nominal axis.
    CPlane GetTertiaryDatumPlane(const CPlane&, const CPlane&, const CVector& a, const CVector& b) override;
    // The centre plane turned to contain w, agreeing with the centre plane normal.
    CPlane GetSecondaryDatumPlane(const CPlane&, const CVector& w) override;

    bool GetNominalLine(CLine& line) override { return ShapeAxisLine(GetNominalNotch(), line); }
    bool GetActualLine(CLine& line) override { return ShapeAxisLine(GetActualNotch(), line); }
    bool GetNominalPlane(CPlane& plane) override { return ShapeCentrePlane(GetNominalNotch(), plane); }
    bool GetActualPlane(CPlane& plane) override { return ShapeCentrePlane(GetActualNotch(), plane); }

    // What the profile and composite-position supports judge.
    std::vector<CCompPt> ProfilePoints() { return GetComparisonPoints(); }
    bool HasNominalShape() { return GetNominalNotch().IsValid(); }
    bool HasActualShape() { return GetActualNotch().IsValid(); }
    // What the symmetry support judges: the axis ends of the actual or nominal notch.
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
    // Residuals of the points against the notch, negated for an internal notch.
    std::vector<double> Residuals(const std::vector<CPoint>& points, const CNotch& notch);
};
} // namespace GDTAnalysis
