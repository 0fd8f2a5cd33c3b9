#pragma once

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/CompositeProfileSupport.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/DatumLabelSupport.h"
#include "gdtengine/features/LineProfileSupports.h"
#include "gdtengine/features/OrientationSupports.h"
#include "gdtengine/features/PlanarZoneProfileSupport.h"
#include "gdtengine/features/PlanePositionSupports.h"
#include "gdtengine/features/PlaneRunoutSupports.h"
#include "gdtengine/features/PlaneSupports.h"
#include "gdtengine/features/PlaneSymmetrySupport.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/features/TangencySupports.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/Prismatic.h"

#include <vector>

namespace GDTAnalysis
{

// The plane data of a planar feature: nominal and fitted plane and the face's outline.
class IGDTSimplePlane : public IGDTFeature
{
public:
    IGDTSimplePlane() = default;
    // A copy has the planes; its outline starts empty.
    IGDTSimplePlane(const IGDTSimplePlane& other)
        : IGDTFeature(other), m_nominal(other.m_nominal), m_actual(other.m_actual)
    {
    }
    IGDTSimplePlane& operator=(const IGDTSimplePlane&) = delete;
    virtual CPlane GetNominalPlane() { return m_nominal; }
    virtual CPlane GetActualPlane() { return m_actual; }
    // Both the nominal and the actual plane are known.
    bool IsComplete() { return GetNominalPlane().IsValid() && GetActualPlane().IsValid(); }
    virtual std::vector<CPoint> GetBoundaryPoints() { return m_boundary; }
    virtual void SetNominalPlane(const CPlane& plane) { m_nominal = plane; }
    // A valid plane makes the feature solved, an invalid one unsolved.
    virtual void SetActualPlane(const CPlane& plane);
    // Keeps the face's outline; with `computeExtent`, three or more points and a nominal plane,
    // the extent rectangle becomes the outline's bounding rectangle in the nominal plane along
    // its principal direction (for four points of a square, along their first side).
    virtual void SetBoundaryPoints(const std::vector<CPoint>& points, bool computeExtent);
    virtual void SetExtentDirection(const CUnitVector& direction) = 0;
    virtual void SetExtentCentre(const CPoint& centre) = 0;
    virtual void SetExtentLength(double length) = 0;
    virtual void SetExtentWidth(double width) = 0;

private:
    CPlane m_nominal;
    CPlane m_actual;
    std::vector<CPoint> m_boundary;
};

// Fit types: 0 least squares (and every value above 3), 1 minimum zone, 2 high point,
// 3 least squares moved to the outermost point. Fitted shapes: 4 plane, 5 plane through a
// fitted line, 6 plane through a fitted point.
class IGDTPlane : public IGDTSimplePlane
{
public:
    void SetExtentDirection(const CUnitVector& direction) override { m_extentDirection = direction; }
    void SetExtentCentre(const CPoint& centre) override { m_extentCentre = centre; }
    void SetExtentLength(double length) override { m_extentLength = length; }
    void SetExtentWidth(double width) override { m_extentWidth = width; }
    virtual CUnitVector GetExtentDirection() { return m_extentDirection; }
    virtual CPoint GetExtentCentre() { return m_extentCentre; }
    virtual double GetExtentLength() { return m_extentLength; }
    virtual double GetExtentWidth() { return m_extentWidth; }
    virtual int GetFitType() { return m_fitType; }
    virtual int GetFitTypeUsed() { return m_fitTypeUsed; }
    virtual int GetFittedShape() { return m_fittedShape; }
    virtual void SetFitType(int type) { m_fitType = type; }
    virtual void SetFitTypeUsed(int type) { m_fitTypeUsed = type; }
    virtual void SetFittedShape(int shape) { m_fittedShape = shape; }
    // What the face is to a datum built from several faces (2: faces the datum plane touches).
    virtual int GetPlaneKind() { return m_planeKind; }
    virtual void SetPlaneKind(int kind) { m_planeKind = kind; }
    virtual bool Fit(bool keepNominalNormal) = 0;

private:
    CUnitVector m_extentDirection;
    CPoint m_extentCentre;
    double m_extentLength = 0.0;
    double m_extentWidth = 0.0;
    int m_fitType = 0;
    int m_fitTypeUsed = 0;
    int m_fittedShape = 0;
    int m_planeKind = 0;
};

// A planar face fitted from probe points compensated for the probe radius. Its tolerance supports
// are bases that keep only their way back to the plane, which answers their identity questions.
class CGDTPlane : public IGDTPlane,
                  public IMeasurePoints,
                  public IGDTPrismatic,
                  public ISupportDatumPlane,
                  public IGDTConstructPoints,
                  public ISupportPlaneReducible,
                  public CPlaneFlatnessSupport,
                  public CDatumLabelSupport<CGDTPlane>,
                  public CPlanePositionSupport,
                  public CPlaneCompositePositionSupport,
                  public CPlaneAngularitySupport,
                  public CPlanePerpendicularitySupport,
                  public CPlaneParallelismSupport,
                  public CPlaneStraightnessSupport,
                  public CPlaneCircularRunoutSupport,
                  public CPlaneTotalRunoutSupport,
                  public CPlaneSymmetrySupport,
                  public CPlaneLineProfileSupport,
                  public CPlaneSurfaceProfileSupport,
                  public CPlaneCompositeLineProfileSupport,
                  public CPlaneCompositeProfileSupport,
                  public CCorTolSupport<CGDTPlane>,
                  public CDistanceBetweenSupport<CGDTPlane>,
                  public CDistanceOriginSupport<CGDTPlane>,
                  public CAngleBetweenSupport<CGDTPlane>,
                  public CAngleOriginSupport<CGDTPlane>,
                  public CSurfaceFinishSupport<CGDTPlane>,
                  public CPlaneTangencySupport
{
public:
    CGDTPlane()
        : CPlaneFlatnessSupport(*this), CDatumLabelSupport(*this), CPlanePositionSupport(*this),
          CPlaneCompositePositionSupport(*this), CPlaneAngularitySupport(*this), CPlanePerpendicularitySupport(*this),
          CPlaneParallelismSupport(*this), CPlaneStraightnessSupport(*this), CPlaneCircularRunoutSupport(*this),
          CPlaneTotalRunoutSupport(*this), CPlaneSymmetrySupport(*this), CPlaneLineProfileSupport(*this),
          CPlaneSurfaceProfileSupport(*this), CPlaneCompositeLineProfileSupport(*this),
          CPlaneCompositeProfileSupport(*this), CCorTolSupport(*this), CDistanceBetweenSupport(*this),
          CDistanceOriginSupport(*this), CAngleBetweenSupport(*this), CAngleOriginSupport(*this),
          CSurfaceFinishSupport(*this), CPlaneTangencySupport(*this)
    {
    }
    // A copy answers with supports of its own.
    CGDTPlane(const CGDTPlane& other)
        : IGDTPlane(other), IMeasurePoints(other), IGDTPrismatic(other), ISupportDatumPlane(other),
          IGDTConstructPoints(other), ISupportPlaneReducible(other), CPlaneFlatnessSupport(*this),
          CDatumLabelSupport(*this), CPlanePositionSupport(*this), CPlaneCompositePositionSupport(*this),
          CPlaneAngularitySupport(*this), CPlanePerpendicularitySupport(*this), CPlaneParallelismSupport(*this),
          CPlaneStraightnessSupport(*this), CPlaneCircularRunoutSupport(*this), CPlaneTotalRunoutSupport(*this),
          CPlaneSymmetrySupport(*this), CPlaneLineProfileSupport(*this), CPlaneSurfaceProfileSupport(*this),
          CPlaneCompositeLineProfileSupport(*this), CPlaneCompositeProfileSupport(*this), CCorTolSupport(*this),
          CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this), CAngleBetweenSupport(*this),
          CAngleOriginSupport(*this), CSurfaceFinishSupport(*this), CPlaneTangencySupport(*this)
    {
    }

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // Forgets the fit; the comparison points are rebuilt by the next fit.
    bool Reset() override;
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override { return Fit(false); }
    bool Fit(bool keepNominalNormal) override;
    bool BuildComparisonPoints() override;

    // The nominal (actual) plane, valid or not.
    CPlane GetNominalPlane() override { return IGDTSimplePlane::GetNominalPlane(); }
    CPlane GetActualPlane() override { return IGDTSimplePlane::GetActualPlane(); }
    // The corners of the measured points' rectangle in the actual plane, in turn; each the actual
    // plane's point without comparison points; false unsolved.
    bool GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4) override;
    // The tertiary datum plane of normal a x b through the measured points carried along a onto
    // `first` and along b onto `second`, reduced by the fit type to one point; without them
    // through the actual plane's point, else the nominal one's.
    CPlane GetTertiaryDatumPlane(const CPlane& first, const CPlane& second, const CVector& a,
                                 const CVector& b) override;
    // The secondary datum plane containing w through the measured points carried along w onto
    // `plane`, reduced by the fit type to a line or a point; without them through the actual
    // plane's point, else the nominal one's.
    CPlane GetSecondaryDatumPlane(const CPlane& plane, const CVector& w) override;
    // The extent rectangle's corners on the actual plane (the points' bounding corners when it has
    // points or no extent; error 10 unsolved), or on the nominal plane about its point (a unit
    // square without an extent direction; error 9 without a nominal plane).
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;
    // The nominal (actual) plane; false, `plane` untouched, when it is invalid.
    bool GetNominalPlane(CPlane& plane) override;
    bool GetActualPlane(CPlane& plane) override;

private:
    // Fits a plane, else a plane through a fitted line, else through a fitted point; `plane`
    // comes in as the start plane, `shape` as the most complex shape allowed and goes out as the one found.
    void FitPlaneFromPoints(const std::vector<CPoint>& points, int fitType, CPlane& plane, int& shape, bool keepNormal);
    // Fills the nominal side of every comparison point; false without a nominal plane.
    bool UpdateNominalSides(std::vector<CCompPt>& points);
    // Points the normal the same way as the first probe point's normal (else the reference).
    CUnitVector Oriented(const CUnitVector& normal, const CUnitVector& reference);
    void RecordResiduals(const std::vector<CPoint>& points, const CPlane& plane);
};
} // namespace GDTAnalysis
