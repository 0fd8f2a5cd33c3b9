#pragma once

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/features/DatumLabelSupport.h"
#include "gdtengine/features/CompositePositionSupports.h"
#include "gdtengine/features/CompositeProfileSupport.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/CylinderDepthSupport.h"
#include "gdtengine/features/LineProfileSupports.h"
#include "gdtengine/features/CylinderConcentricitySupport.h"
#include "gdtengine/features/CircularitySupport.h"
#include "gdtengine/features/CylinderFormSupports.h"
#include "gdtengine/features/CylinderPositionSupport.h"
#include "gdtengine/features/CylinderProfileSupport.h"
#include "gdtengine/features/CylinderRunoutSupports.h"
#include "gdtengine/features/CylinderSymmetrySupport.h"
#include "gdtengine/features/CylinderSupports.h"
#include "gdtengine/features/CylinderTangencySupport.h"
#include "gdtengine/features/OrientationSupports.h"
#include "gdtengine/features/SizeAllowances.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/Prismatic.h"
#include "gdtengine/model/SimpleCylinder.h"

#include <vector>

namespace GDTAnalysis
{

// Fit types: 0 least squares (and every unknown value), 1 minimum circumscribed, 2 maximum
// inscribed, 3 minimum zone, 4 least squares with the extreme point's radius. Fitted shapes:
// 1 cylinder, 3 circle (coplanar points).
class IGDTCylinder : public IGDTSimpleCylinder
{
public:
    virtual CPlane GetNominalBoundingPlane1() { return m_nominalBound1; }
    virtual CPlane GetNominalBoundingPlane2() { return m_nominalBound2; }
    virtual CPlane GetActualBoundingPlane1() { return m_actualBound1; }
    virtual CPlane GetActualBoundingPlane2() { return m_actualBound2; }
    virtual int GetFitType() { return m_fitType; }
    virtual int GetFitTypeUsed() { return m_fitTypeUsed; }
    virtual int GetFittedShape() { return m_fittedShape; }
    virtual CMyString GetText() { return m_text; }
    virtual double GetDepth() { return m_depth; }
    // True for a hole (residuals positive inside), false for a pin.
    virtual void SetInternal(bool internal) { m_internal = internal; }
    virtual void SetNominalBoundingPlane1(const CPlane& plane) { m_nominalBound1 = plane; }
    virtual void SetNominalBoundingPlane2(const CPlane& plane) { m_nominalBound2 = plane; }
    virtual void SetActualBoundingPlane1(const CPlane& plane) { m_actualBound1 = plane; }
    virtual void SetActualBoundingPlane2(const CPlane& plane) { m_actualBound2 = plane; }
    virtual void SetFitType(int type) { m_fitType = type; }
    virtual void SetFitTypeUsed(int type) { m_fitTypeUsed = type; }
    virtual void SetFittedShape(int shape) { m_fittedShape = shape; }
    virtual void SetUseBoundingPlanes(bool use) { m_useBoundingPlanes = use; }
    virtual void SetDepthGiven(bool given) { m_depthGiven = given; }
    virtual void SetText(const CMyString& text) { m_text = text; }
    virtual void SetDepth(double depth) { m_depth = depth; }
    virtual bool Fit(bool keepRadius, bool keepAxis) = 0;

    bool IsInternal() const { return m_internal; }
    bool GetUseBoundingPlanes() const { return m_useBoundingPlanes; }
    bool IsDepthGiven() const { return m_depthGiven; }

private:
    bool m_internal = true;
    bool m_useBoundingPlanes = false;
    bool m_depthGiven = false;
    CPlane m_nominalBound1;
    CPlane m_nominalBound2;
    CPlane m_actualBound1;
    CPlane m_actualBound2;
    int m_fitType = 0;
    int m_fitTypeUsed = 0;
    int m_fittedShape = 0;
    CMyString m_text;
    double m_depth = 0.0;
};

// A hole or pin fitted from probe points compensated for the probe radius. Its tolerance supports
// are bases that keep only their way back to the cylinder, which answers their identity questions.
class CGDTCylinder : public IGDTCylinder,
                     public IMeasurePoints,
                     public IGDTPrismatic,
                     public ISupportDatumLine,
                     public IGDTConstructPoints,
                     public IGDTFeatureOfSize,
                     public ISupportLineReducible,
                     public ISupportPointReducible,
                     public CCylinderCylindricitySupport,
                     public CCylinderDiameterSupport,
                     public CCylinderRadiusSupport,
                     public CDatumLabelSupport<CGDTCylinder>,
                     public CCylinderPositionSupport,
                     public CCylinderCompositePositionSupport,
                     public CCylinderAngularitySupport,
                     public CCylinderPerpendicularitySupport,
                     public CCylinderParallelismSupport,
                     public CCylinderStraightnessSupport,
                     public CCylinderCircularitySupport,
                     public CCylinderCircularRunoutSupport,
                     public CCylinderTotalRunoutSupport,
                     public CCylinderConcentricitySupport,
                     public CCylinderSymmetrySupport,
                     public CLineProfileSupport<CGDTCylinder>,
                     public CCylinderSurfaceProfileSupport,
                     public CCompositeLineProfileSupport<CGDTCylinder>,
                     public CCompositeProfileSupport<CGDTCylinder>,
                     public CCorTolSupport<CGDTCylinder>,
                     public CDistanceBetweenSupport<CGDTCylinder>,
                     public CDistanceOriginSupport<CGDTCylinder>,
                     public CAngleBetweenSupport<CGDTCylinder>,
                     public CAngleOriginSupport<CGDTCylinder>,
                     public CCylinderDepthSupport,
                     public CSurfaceFinishSupport<CGDTCylinder>,
                     public CCylinderTangencySupport
{
public:
    CGDTCylinder()
        : CCylinderCylindricitySupport(*this), CCylinderDiameterSupport(*this), CCylinderRadiusSupport(*this),
          CDatumLabelSupport(*this), CCylinderPositionSupport(*this), CCylinderCompositePositionSupport(*this),
          CCylinderAngularitySupport(*this), CCylinderPerpendicularitySupport(*this),
          CCylinderParallelismSupport(*this), CCylinderStraightnessSupport(*this), CCylinderCircularitySupport(*this),
          CCylinderCircularRunoutSupport(*this), CCylinderTotalRunoutSupport(*this),
          CCylinderConcentricitySupport(*this), CCylinderSymmetrySupport(*this), CLineProfileSupport(*this),
          CCylinderSurfaceProfileSupport(*this), CCompositeLineProfileSupport(*this), CCompositeProfileSupport(*this),
          CCorTolSupport(*this), CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this),
          CAngleBetweenSupport(*this), CAngleOriginSupport(*this), CCylinderDepthSupport(*this),
          CSurfaceFinishSupport(*this), CCylinderTangencySupport(*this)
    {
    }
    // A copy answers with supports of its own.
    CGDTCylinder(const CGDTCylinder& other)
        : IGDTCylinder(other), IMeasurePoints(other), IGDTPrismatic(other), ISupportDatumLine(other),
          IGDTConstructPoints(other), IGDTFeatureOfSize(other), ISupportLineReducible(other),
          ISupportPointReducible(other), CCylinderCylindricitySupport(*this), CCylinderDiameterSupport(*this),
          CCylinderRadiusSupport(*this), CDatumLabelSupport(*this), CCylinderPositionSupport(*this),
          CCylinderCompositePositionSupport(*this), CCylinderAngularitySupport(*this),
          CCylinderPerpendicularitySupport(*this), CCylinderParallelismSupport(*this),
          CCylinderStraightnessSupport(*this), CCylinderCircularitySupport(*this),
          CCylinderCircularRunoutSupport(*this), CCylinderTotalRunoutSupport(*this),
          CCylinderConcentricitySupport(*this), CCylinderSymmetrySupport(*this), CLineProfileSupport(*this),
          CCylinderSurfaceProfileSupport(*this), CCompositeLineProfileSupport(*this), CCompositeProfileSupport(*this),
          CCorTolSupport(*this), CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this),
          CAngleBetweenSupport(*this), CAngleOriginSupport(*this), CCylinderDepthSupport(*this),
          CSurfaceFinishSupport(*this), CCylinderTangencySupport(*this)
    {
    }
    CLine GetNominalAxis() override { return GetNominalCylinder().GetAxisLine(); }
    CLine GetActualAxis() override { return GetActualCylinder().GetAxisLine(); }
    // The axis segment of the actual cylinder, or its axis point when there is none.
    bool GetAxisEndPoints(CPoint& first, CPoint& second) override;
    // The segment the feature occupies on `cylinder`'s axis: between the actual bounding planes,
    // else the nominal ones, when the measured points are not used (none, the use-bounding-planes
    // flag, or forcePlanes); else the feet of the outermost points (GetPointExtent); else the axis
    // point twice. False while the actual cylinder is invalid.
    bool GetAxisExtent(const CCylinder& cylinder, bool forcePlanes, CPoint& p1, CPoint& p2);
    // The actual axis segment a zone covers; a projected zone runs from the first end of the
    // segment between the bounding planes `height` beyond it (the first segment stays when there
    // is none).
    bool GetAxisSegment(bool projected, double height, CPoint& p1, CPoint& p2);
    // The feet on `cylinder`'s axis of the comparison points furthest along it (p1) and against it.
    bool GetPointExtent(const CCylinder& cylinder, CPoint& p1, CPoint& p2);
    // The nominal diameter; error 9 without a nominal cylinder.
    bool GetNominalSize(double* size, int kind, double value) override;
    // From the size tolerance found on the cylinder or on its pattern: a hole's MMC size is its
    // lower limit, a pin's its upper limit; with a given depth, the nominal diameter.
    bool GetMMCSize(double* size, int, double) override;
    bool GetLMCSize(double* size, int, double) override;
    // The departure of the actual diameter from the condition's size; a size beyond the far limit
    // gives the whole size tolerance, one beyond the condition's own limit nothing.
    bool GetBonusTolerance(int materialCondition, double* bonus, bool flag, double value) override;
    // The bonus plus the smallest tolerance locating the cylinder to `tolerance`'s primary datums.
    bool GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition, double* shift) override;
    // The measured points seen along u, fitted again: their centre line along u.
    CLine SimulateAxis(const CVector& u) override;
    // The ends of the measured axis (error 10 without them); the nominal axis where it meets both
    // nominal bounding planes, else its axis point (error 9 without a nominal cylinder).
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;
    // The axis line of the nominal (actual) cylinder; false when it is invalid.
    bool GetNominalLine(CLine& line) override;
    bool GetActualLine(CLine& line) override;
    // The middle of the axis between the bounding planes (the actual point between the nominal
    // planes when the actual ones are not set), and the axis direction.
    bool GetNominalPoint(CPoint& point, CUnitVector& direction) override;
    bool GetActualPoint(CPoint& point, CUnitVector& direction) override;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // Forgets the fit; the comparison points are rebuilt by the next fit.
    bool Reset() override;
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override { return Fit(false, false); }
    bool Fit(bool keepRadius, bool keepAxis) override;
    bool BuildComparisonPoints() override;

    // Fits a cylinder, or a circle when the points lie in one plane; `cylinder` comes in as the
    // start and goes out as the result (invalid when nothing fits). Always true.
    bool FitCylinder(const std::vector<CPoint>& points, int fitType, CCylinder& cylinder, int& shape, bool keepRadius,
                     bool keepAxis);
    // Fills the nominal side of every comparison point; false without a nominal cylinder.
    bool UpdateNominalSides(std::vector<CCompPt>& points);

private:
    FeatureSize SizeOf();
    // The MMC (1) or LMC size.
    bool MaterialSize(int condition, double& size);
    bool FitCircleStep(const std::vector<CPoint>& points, int fitType, const CCylinder& start, const CPlane& plane,
                       bool keepRadius, bool keepAxis, CCylinder& result);
    // Residuals positive on the air side.
    void RecordResiduals(const std::vector<CPoint>& points, const CCylinder& cylinder);
};
} // namespace GDTAnalysis
