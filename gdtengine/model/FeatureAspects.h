#pragma once

#include "gdtengine/model/GDTObject.h"
#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/Plane.h"

#include <vector>

namespace GDTAnalysis
{

// The members of a compound feature (a pattern), each with its member value.
class IGDTSubFeatures : public CGDTSupports
{
public:
    virtual std::vector<IGDTObject*> GetSubFeatures() { return m_subFeatures; }
    virtual std::vector<int> GetMemberValues() { return m_memberValues; }
    // Replaces the members and relinks them; false when the lists differ in length, a member is
    // null or the owner would contain itself.
    virtual bool SetSubFeatures(const std::vector<IGDTObject*>& features, const std::vector<int>& values);
    // Every member with value 1.
    virtual bool SetSubFeatures(const std::vector<IGDTObject*>& features);
    // Drops every entry of `obj` without calling back into it.
    virtual void RemoveSubFeature(IGDTObject* obj);

    // True when `feature` is in `features` or, through their members, in a nested compound.
    static bool ContainsFeature(IGDTObject* feature, const std::vector<IGDTObject*>& features);

private:
    std::vector<IGDTObject*> m_subFeatures;
    std::vector<int> m_memberValues;
};

// Solves every member feature not solved yet, going on after a failure; false when any failed.
bool SolveUnsolvedMembers(const std::vector<IGDTObject*>& members);

// The measured probe points of a feature and the comparison points built from them.
class IMeasurePoints : public CGDTSupports
{
public:
    virtual void SetComparisonPoints(const std::vector<CCompPt>& points) { m_comparisonPoints = points; }
    // Replaces the probe points; the owning feature forgets its fit.
    virtual void SetProbePoints(const std::vector<CProbePoint>& points);
    virtual std::vector<CCompPt> GetComparisonPoints() { return m_comparisonPoints; }
    virtual std::vector<CProbePoint> GetProbePoints() { return m_probePoints; }
    virtual bool BuildComparisonPoints() = 0;

private:
    std::vector<CProbePoint> m_probePoints;
    std::vector<CCompPt> m_comparisonPoints;
};

// Characteristic points of the fitted (actual) or nominal geometry.
class IGDTConstructPoints : public CGDTSupports
{
public:
    virtual bool ConstructPoints(bool actual, std::vector<CPoint>& out) = 0;
};

// The plane through the point with the normal turned to agree with `reference`.
CPlane PlaneAgreeing(const CPoint& point, const CVector& normal, const CVector& reference);
// The normal made perpendicular to w: (w x normal) x w.
CVector NormalAcross(const CVector& w, const CVector& normal);

// A face that can serve as a datum plane.
class ISupportDatumPlane : public CGDTSupports
{
public:
    // The nominal (actual) plane, with an invalid normal when undefined.
    virtual CPlane GetNominalPlane() = 0;
    virtual CPlane GetActualPlane() = 0;
    // The corners of the rectangle that bounds the measured points in the actual plane; false
    // without a plane or points.
    virtual bool GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4) = 0;
    // The actual plane with its normal fixed to unit(a x b), agreeing with the measured normal.
    // Without a fit of the measured points: through the actual plane's point (the nominal one
    // when there is no actual plane).
    virtual CPlane GetTertiaryDatumPlane(const CPlane& first, const CPlane& second, const CVector& a, const CVector& b);
    // The actual plane with its normal kept perpendicular to w, agreeing with the measured normal.
    virtual CPlane GetSecondaryDatumPlane(const CPlane& plane, const CVector& w);
};

// A feature that can serve as a datum axis.
class ISupportDatumLine : public CGDTSupports
{
public:
    // The nominal (actual) axis, with an invalid direction when undefined.
    virtual CLine GetNominalAxis() = 0;
    virtual CLine GetActualAxis() = 0;
    // The actual axis with its direction fixed to u.
    virtual CLine SimulateAxis(const CVector& u) = 0;
    // Two points on the actual axis that bound the feature; false when it has none.
    virtual bool GetAxisEndPoints(CPoint& first, CPoint& second) = 0;
};

// A feature that can serve as a datum point.
class ISupportDatumPoint : public CGDTSupports
{
public:
    virtual CPoint GetNominalDatumPoint() = 0;
    virtual CPoint GetActualDatumPoint() = 0;
    // Whether the nominal (actual) definition is complete.
    virtual bool HasNominalDatumPoint() = 0;
    virtual bool HasActualDatumPoint() = 0;
};

class ISupportPointReducible : public CGDTSupports
{
public:
    virtual bool GetNominalPoint(CPoint& point, CUnitVector& direction) = 0;
    virtual bool GetActualPoint(CPoint& point, CUnitVector& direction) = 0;
};

class ISupportLineReducible : public CGDTSupports
{
public:
    virtual bool GetNominalLine(CLine& line) = 0;
    virtual bool GetActualLine(CLine& line) = 0;
};

class ISupportPlaneReducible : public CGDTSupports
{
public:
    virtual bool GetNominalPlane(CPlane& plane) = 0;
    virtual bool GetActualPlane(CPlane& plane) = 0;
};

// Nominal and fitted shape of a simple feature, answered by identifiers 605 to 612.
template <class Shape>
class IGDTSimpleShape
{
public:
    virtual ~IGDTSimpleShape() = default;
    virtual Shape GetNominalGeometry() = 0;
    virtual Shape GetFittedGeometry() = 0;
};
} // namespace GDTAnalysis
