#pragma once

#include "gdtengine/features/BetweenSupports.h"
#include "gdtengine/features/CompositeProfileSupport.h"
#include "gdtengine/features/CorTolSupport.h"
#include "gdtengine/features/LineProfileSupports.h"
#include "gdtengine/features/PlanarZoneProfileSupport.h"
#include "gdtengine/features/PointCentreSupports.h"
#include "gdtengine/features/PointPositionSupports.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/Prismatic.h"

#include <vector>

namespace GDTAnalysis
{

// A design point with its outward direction, and the measured point.
class IGDTSimplePoint : public IGDTFeature
{
public:
    virtual CPoint GetNominalPoint() { return m_nominalPoint; }
    virtual CPoint GetActualPoint() { return m_actualPoint; }
    virtual CUnitVector GetNominalVector() { return m_nominalVector; }
    virtual CUnitVector GetActualVector() { return m_actualVector; }
    virtual void SetNominalPoint(const CPoint& point) { m_nominalPoint = point; }
    virtual void SetActualPoint(const CPoint& point) { m_actualPoint = point; }
    // A valid vector makes the feature solved, an invalid one unsolved; returns which.
    virtual bool SetActualVector(const CUnitVector& vector);
    virtual void SetNominalVector(const CUnitVector& vector) { m_nominalVector = vector; }

private:
    CPoint m_nominalPoint;
    CPoint m_actualPoint;
    CUnitVector m_nominalVector;
    CUnitVector m_actualVector;
};

// Point mode 1: the actual point is the highest measured point along the nominal vector;
// otherwise the centroid. Fit kind 6 after a point fit, 0 with nothing to fit.
class IGDTPoint : public IGDTSimplePoint
{
public:
    static constexpr int HighestPointMode = 1;
    static constexpr int PointFit = 6;

    virtual int GetPointMode() { return m_pointMode; }
    virtual int GetPointModeUsed() { return m_pointModeUsed; }
    virtual int GetFitKind() { return m_fitKind; }
    virtual void SetPointMode(int mode) { m_pointMode = mode; }
    virtual void SetPointModeUsed(int mode) { m_pointModeUsed = mode; }
    virtual void SetFitKind(int kind) { m_fitKind = kind; }

private:
    int m_pointMode = 0;
    int m_pointModeUsed = 0;
    int m_fitKind = 0;
};

// A point feature measured by one or more probe contacts, compensated along its nominal vector.
class CGDTPoint : public IGDTPoint,
                  public IMeasurePoints,
                  public IGDTPrismatic,
                  public ISupportDatumPoint,
                  public IGDTConstructPoints,
                  public ISupportPointReducible,
                  public CPointDatumSupport,
                  public CPointPositionSupport,
                  public CPointCompositePositionSupport,
                  public CPointConcentricitySupport,
                  public CPointSymmetrySupport,
                  public CLineProfileSupport<CGDTPoint>,
                  public CPointSurfaceProfileSupport,
                  public CCompositeLineProfileSupport<CGDTPoint>,
                  public CPointCompositeProfileSupport,
                  public CCorTolSupport<CGDTPoint>,
                  public CDistanceBetweenSupport<CGDTPoint>,
                  public CDistanceOriginSupport<CGDTPoint>,
                  public CSurfaceFinishSupport<CGDTPoint>
{
public:
    CGDTPoint()
        : CPointDatumSupport(*this), CPointPositionSupport(*this), CPointCompositePositionSupport(*this),
          CPointConcentricitySupport(*this), CPointSymmetrySupport(*this), CLineProfileSupport(*this),
          CPointSurfaceProfileSupport(*this), CCompositeLineProfileSupport(*this), CPointCompositeProfileSupport(*this),
          CCorTolSupport(*this), CDistanceBetweenSupport(*this), CDistanceOriginSupport(*this),
          CSurfaceFinishSupport(*this)
    {
    }
    CGDTPoint(const CGDTPoint&) = delete;
    CGDTPoint& operator=(const CGDTPoint&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // Forgets the measured point and the comparison points; the probe points stay.
    bool Reset() override;
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
    bool Solve() override;
    bool BuildComparisonPoints() override;

    CPoint GetNominalDatumPoint() override { return IGDTSimplePoint::GetNominalPoint(); }
    CPoint GetActualDatumPoint() override { return IGDTSimplePoint::GetActualPoint(); }
    bool HasNominalDatumPoint() override { return GetNominalVector().IsValid(); }
    bool HasActualDatumPoint() override { return GetActualVector().IsValid(); }

    // Errors 10 (actual) or 9 (nominal) without that definition.
    bool ConstructPoints(bool actual, std::vector<CPoint>& out) override;

    using IGDTSimplePoint::GetActualPoint;
    using IGDTSimplePoint::GetNominalPoint;
    bool GetNominalPoint(CPoint& point, CUnitVector& direction) override;
    bool GetActualPoint(CPoint& point, CUnitVector& direction) override;

    // The centroid of the points, or with mode 1 the highest point along the nominal vector
    // projected onto the centroid's line; `fitKind` 6, or 0 (and the origin) without points.
    // Always true.
    bool ComputeActualPoint(const std::vector<CPoint>& points, int mode, CPoint& result, int& fitKind);
    // Gives every comparison point the feature's nominal point and vector; false without them.
    bool SetNominalSides(std::vector<CCompPt>& points);

private:
    // Count, spread and range (the largest distance) of the points about the actual point.
    void RecordDistances(const std::vector<CPoint>& points, const CPoint& centre);
};
} // namespace GDTAnalysis
