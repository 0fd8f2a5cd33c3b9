#pragma once

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/features/CircleConcentricitySupport.h"
#include "gdtengine/features/CircleFormSupports.h"
#include "gdtengine/features/CircularitySupport.h"
#include "gdtengine/features/CirclePositionSupport.h"
#include "gdtengine/features/CircleProfileSupport.h"
#include "gdtengine/features/CircleRunoutSupports.h"
#include "gdtengine/features/CircleSupports.h"
#include "gdtengine/features/CircleSymmetrySupport.h"
#include "gdtengine/features/CompositePositionSupports.h"
#include "gdtengine/features/CompositeProfileSupport.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/LineProfileSupports.h"
#include "gdtengine/features/SizeAllowances.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/MyString.h"
#include "gdtengine/model/Prismatic.h"
#include "gdtengine/model/SimpleCircle.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <vector>

namespace GDTAnalysis
{

// Fit types: 0 least squares (and every unknown value), 1 minimum circumscribed, 2 maximum
// inscribed, 3 minimum zone, 4 least squares with the extreme point's radius. The fitted shape
// is 3 (circle) after a successful fit.
class IGDTCircle : public IGDTSimpleCircle
{
public:
    virtual int GetFitType() { return m_fitType; }
    virtual int GetFitTypeUsed() { return m_fitTypeUsed; }
    virtual int GetFittedShape() { return m_fittedShape; }
    virtual CMyString GetText() { return m_text; }
    // True for a hole (residuals positive inside), false for a boss.
    virtual void SetInternal(bool internal) { m_internal = internal; }
    virtual void SetFitType(int type) { m_fitType = type; }
    virtual void SetFitTypeUsed(int type) { m_fitTypeUsed = type; }
    virtual void SetFittedShape(int shape) { m_fittedShape = shape; }
    // Fixed size: the circle has no material-condition sizes.
    virtual void SetSecondFlag(bool fixedSize) { m_secondFlag = fixedSize; }
    virtual void SetText(const CMyString& text) { m_text = text; }
    virtual bool Fit(bool keepRadius, bool keepCentre) = 0;

    bool IsInternal() const { return m_internal; }
    bool GetSecondFlag() const { return m_secondFlag; }

private:
    bool m_internal = true;
    bool m_secondFlag = false;
    int m_fitType = 0;
    int m_fitTypeUsed = 0;
    int m_fittedShape = 0;
    CMyString m_text;
};

// Two planes onto which a feature's measured points are projected before a fit; the second
// takes precedence when valid.
class IGDTProjectionPlane : public CGDTSupports
{
public:
    virtual CPlane GetFirstPlane() { return m_firstPlane; }
    virtual CPlane GetSecondPlane() { return m_secondPlane; }
    virtual void SetFirstPlane(const CPlane& plane) { m_firstPlane = plane; }
    virtual void SetSecondPlane(const CPlane& plane) { m_secondPlane = plane; }

    // `p` on the plane in force, or `p` itself when neither plane is valid.
    CPoint Project(const CPoint& p) const;

private:
    CPlane m_firstPlane;
    CPlane m_secondPlane;
};

// A circle fitted from probe points compensated for the probe radius, or given directly (the
// pitch circle of a pattern). Its tolerance supports are bases that keep only their way back to
// the circle, which answers their identity questions.
class CGDTCircle : public IGDTCircle,
                   public IMeasurePoints,
                   public IGDTPrismatic,
                   public ISupportDatumLine,
                   public IGDTConstructPoints,
                   public IGDTFeatureOfSize,
                   public IGDTProjectionPlane,
                   public ISupportPointReducible,
                   public CCircleDiameterSupport,
                   public CCircleRadiusSupport,
                   public CCircleDatumSupport,
                   public CCirclePositionSupport,
                   public CCircleCompositePositionSupport,
                   public CCircleCircularitySupport,
                   public CCircleCircularRunoutSupport,
                   public CCircleTotalRunoutSupport,
                   public CCircleConcentricitySupport,
                   public CCircleSymmetrySupport,
                   public CLineProfileSupport<CGDTCircle>,
                   public CCircleSurfaceProfileSupport,
                   public CCompositeLineProfileSupport<CGDTCircle>,
                   public CCompositeProfileSupport<CGDTCircle>,
                   public CCorTolSupport<CGDTCircle>,
                   public CDistanceBetweenSupport<CGDTCircle>,
                   public CDistanceOriginSupport<CGDTCircle>,
                   public CCircleCylindricitySupport,
                   public CAngleBetweenSupport<CGDTCircle>,
                   public CAngleOriginSupport<CGDTCircle>,
                   public CSurfaceFinishSupport<CGDTCircle>
{
public:
    CGDTCircle()
        : CCircleDiameterSupport(*this), CCircleRadiusSupport(*this), CCircleDatumSupport(*this),
          CCirclePositionSupport(*this), CCircleCompositePositionSupport(*this), CCircleCircularitySupport(*this),
          CCircleCircularRunoutSupport(*this), CCircleTotalRunoutSupport(*this), CCircleConcentricitySupport(*this),
          CCircleSymmetrySupport(*this), CLineProfileSupport(*this), CCircleSurfaceProfileSupport(*this),
          CCompositeLineProfileSupport(*this), CCompositeProfileSupport(*this), CCorTolSupport(*this),
          CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this), CCircleCylindricitySupport(*this),
          CAngleBetweenSupport(*this), CAngleOriginSupport(*this), CSurfaceFinishSupport(*this)
    {
    }
    // A copy answers with supports of its own.
    CGDTCircle(const CGDTCircle& other)
        : IGDTCircle(other), IMeasurePoints(other), IGDTPrismatic(other), ISupportDatumLine(other),
          IGDTConstructPoints(other), IGDTFeatureOfSize(other), IGDTProjectionPlane(other),
          ISupportPointReducible(other), CCircleDiameterSupport(*this), CCircleRadiusSupport(*this),
          CCircleDatumSupport(*this), CCirclePositionSupport(*this), CCircleCompositePositionSupport(*this),
          CCircleCircularitySupport(*this), CCircleCircularRunoutSupport(*this), CCircleTotalRunoutSupport(*this),
          CCircleConcentricitySupport(*this), CCircleSymmetrySupport(*this), CLineProfileSupport(*this),
          CCircleSurfaceProfileSupport(*this), CCompositeLineProfileSupport(*this), CCompositeProfileSupport(*this),
          CCorTolSupport(*this), CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this),
          CCircleCylindricitySupport(*this), CAngleBetweenSupport(*this), CAngleOriginSupport(*this),
          CSurfaceFinishSupport(*this)
    {
    }
    CLine GetNominalAxis() override;
    CLine GetActualAxis() override;
    // The actual circle's axis ends.
    bool GetAxisEndPoints(CPoint& first, CPoint& second) override;
    // A circle has no axial extent: both ends of the given circle's axis are its centre; false
    // when the feature is unsolved. The int is not used.
    bool GetAxisExtent(const CCircle& circle, int, CPoint* start, CPoint* end);
    // The centre of the actual (nominal) circle; errors 10 (9) without it.
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;
    // The nominal diameter; error 9 without a nominal circle.
    bool GetNominalSize(double* size, int kind, double value) override;
    // From the size tolerance found on the circle or on its pattern (a hole's MMC size is its
    // lower limit); a fixed-size circle has only its nominal size.
    bool GetMMCSize(double* size, int, double) override;
    bool GetLMCSize(double* size, int, double) override;
    // The size bonus at the condition; false while the circle is not solved.
    bool GetBonusTolerance(int materialCondition, double* bonus, bool flag, double value) override;
    // The bonus plus the smallest tolerance locating the circle to `tolerance`'s primary datums.
    bool GetDatumShift(IGDTWithDatums* tolerance, bool sameDatumsOnly, int materialCondition, double* shift) override;
    // The measured points seen along u, fitted again: their centre line along u.
    CLine SimulateAxis(const CVector& u) override;
    // Centre and normal of the nominal (actual) circle; false when it is invalid.
    bool GetNominalPoint(CPoint& point, CUnitVector& direction) override;
    bool GetActualPoint(CPoint& point, CUnitVector& direction) override;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // Forgets the fit and the comparison points; the statistics keep count and mean.
    bool Reset() override;
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override { return Fit(false, false); }
    bool Fit(bool keepRadius, bool keepCentre) override;
    bool BuildComparisonPoints() override;

    // Fits a circle of the fit type; `circle` comes in as the start and held values and goes out
    // as the result (invalid when nothing fits). Always true.
    bool FitByKind(const std::vector<CPoint>& points, int fitType, CCircle& circle, int& shape, bool keepRadius,
                   bool keepCentre);
    // Fills the nominal side of every comparison point; false without a nominal circle.
    bool SetNominalSides(std::vector<CCompPt>& points);

private:
    // Residuals positive on the air side.
    void RecordResiduals(const std::vector<CPoint>& points, const CCircle& circle);
    FeatureSize SizeOf();
    // The MMC (1) or LMC size.
    bool MaterialSize(int condition, double& size);
};
} // namespace GDTAnalysis
