#pragma once
// The supports of the distance-between and angle-between tolerances, one set per feature class:
// the toleranced feature's supports (3023, 3024) and the origin's interfaces (6, 7), all reading
// the feature's geometry through BetweenGeometryOf.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/BetweenSupport.h"

#include <vector>

namespace GDTAnalysis
{

class CGDTCircle;
class CGDTCylinder;
class CGDTNotch;
class CGDTCompoundNotch;
class CGDTClosedSlot;
class CGDTCompoundClosedSlot3D;
class CGDTPlane;
class CGDTPoint;

// What one side of a feature offers: kind (BetweenKind), point, direction and half size.
struct CBetweenGeometry {
    int kind = BetweenKind::PointLike;
    CPoint point;
    CUnitVector direction;
    double halfSize = 0.0;
};

// False when the feature lacks that side's definition.
bool BetweenGeometryOf(CGDTPlane& plane, int side, CBetweenGeometry& geometry);
bool BetweenGeometryOf(CGDTCylinder& cylinder, int side, CBetweenGeometry& geometry);
bool BetweenGeometryOf(CGDTCircle& circle, int side, CBetweenGeometry& geometry);
bool BetweenGeometryOf(CGDTPoint& point, int side, CBetweenGeometry& geometry);
bool BetweenGeometryOf(CGDTNotch& notch, int side, CBetweenGeometry& geometry);
bool BetweenGeometryOf(CGDTCompoundNotch& notch, int side, CBetweenGeometry& geometry);
bool BetweenGeometryOf(CGDTClosedSlot& slot, int side, CBetweenGeometry& geometry);
// Reads the caller's measuring direction from `geometry.direction` to choose its half size.
bool BetweenGeometryOf(CGDTCompoundClosedSlot3D& slot, int side, CBetweenGeometry& geometry);
// Appends the points the extreme distances are measured at; false when they cannot be made.
bool BetweenPointsOf(CGDTPlane& plane, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCylinder& cylinder, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCircle& circle, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTPoint& point, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTNotch& notch, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCompoundNotch& notch, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTClosedSlot& slot, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCompoundClosedSlot3D& slot, int side, std::vector<CPoint>& points);
// What an angle between reads: the distance geometry, unless a feature offers another direction.
template <class Owner> bool AngleGeometryOf(Owner& owner, int side, CBetweenGeometry& geometry)
{
    return BetweenGeometryOf(owner, side, geometry);
}
bool AngleGeometryOf(CGDTCompoundClosedSlot3D& slot, int side, CBetweenGeometry& geometry);
// A closed slot turns as the plane it lies in: planar, along its normal.
bool AngleGeometryOf(CGDTClosedSlot& slot, int side, CBetweenGeometry& geometry);

template <class Owner>
class CDistanceBetweenSupport : public CFeatureSupport<Owner, GDTIds::DistanceBetweenType, ISupportGDTDistanceBetween>
{
public:
    using CFeatureSupport<Owner, GDTIds::DistanceBetweenType, ISupportGDTDistanceBetween>::CFeatureSupport;
    // The tolerance's limits can be computed.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // The distance-between body's result, which sets the status itself.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool GetGeometry(int side, CPoint* point, std::vector<CPoint>& points, int* kind, CUnitVector* direction,
                     double* size) override;
};

template <class Owner> class CDistanceOriginSupport : public ISupportGDTDistanceBetweenOrigin
{
public:
    explicit CDistanceOriginSupport(Owner& owner) : m_owner(owner) {}
    CDistanceOriginSupport(const CDistanceOriginSupport&) = delete;
    CDistanceOriginSupport& operator=(const CDistanceOriginSupport&) = delete;
    bool QueryInterface(int id, void** out) override { return m_owner.QueryInterface(id, out); }
    int GetTypeId() override { return m_owner.GetTypeId(); }
    bool GetOrigin(int side, int* kind, CPoint* point, CUnitVector* direction, double* size) override;

private:
    Owner& m_owner;
};

template <class Owner>
class CAngleBetweenSupport : public CFeatureSupport<Owner, GDTIds::AngleBetweenType, ISupportGDTAngleBetween>
{
public:
    using CFeatureSupport<Owner, GDTIds::AngleBetweenType, ISupportGDTAngleBetween>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
    bool ComputeAngle(IGDTAngleBetween* tolerance, int side, double* angle) override;
    bool GetDirection(int side, int* kind, CUnitVector* direction) override;
};

template <class Owner> class CAngleOriginSupport : public ISupportGDTAngleBetweenOrigin
{
public:
    explicit CAngleOriginSupport(Owner& owner) : m_owner(owner) {}
    CAngleOriginSupport(const CAngleOriginSupport&) = delete;
    CAngleOriginSupport& operator=(const CAngleOriginSupport&) = delete;
    bool QueryInterface(int id, void** out) override { return m_owner.QueryInterface(id, out); }
    int GetTypeId() override { return m_owner.GetTypeId(); }
    bool GetDirection(int side, int* kind, CUnitVector* direction) override;

private:
    Owner& m_owner;
};

// The four sub-objects a feature keeps; `Answer` serves its QueryInterface.
template <class Owner> class CBetweenSupports
{
public:
    explicit CBetweenSupports(Owner& owner)
        : m_distance(owner), m_distanceOrigin(owner), m_angle(owner), m_angleOrigin(owner)
    {
    }
    bool Answer(int id, void** out)
    {
        switch (id) {
        case ISupportGDTDistanceBetween::Id:
            *out = m_distance.AsAnswer();
            return true;
        case GDTIds::DistanceBetweenOrigin:
            *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(&m_distanceOrigin);
            return true;
        case ISupportGDTAngleBetween::Id:
            *out = m_angle.AsAnswer();
            return true;
        case GDTIds::AngleBetweenOrigin:
            *out = static_cast<ISupportGDTAngleBetweenOrigin*>(&m_angleOrigin);
            return true;
        default:
            return false;
        }
    }

private:
    CDistanceBetweenSupport<Owner> m_distance;
    CDistanceOriginSupport<Owner> m_distanceOrigin;
    CAngleBetweenSupport<Owner> m_angle;
    CAngleOriginSupport<Owner> m_angleOrigin;
};

// A point has no direction: it offers only the distance supports.
template <class Owner> class CDistanceOnlySupports
{
public:
    explicit CDistanceOnlySupports(Owner& owner) : m_distance(owner), m_distanceOrigin(owner) {}
    bool Answer(int id, void** out)
    {
        if (id == ISupportGDTDistanceBetween::Id) {
            *out = m_distance.AsAnswer();
            return true;
        }
        if (id != GDTIds::DistanceBetweenOrigin)
            return false;
        *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(&m_distanceOrigin);
        return true;
    }

private:
    CDistanceBetweenSupport<Owner> m_distance;
    CDistanceOriginSupport<Owner> m_distanceOrigin;
};

// The angle-between pair alone, for a feature that keeps other supports between its two pairs.
template <class Owner> class CAngleOnlySupports
{
public:
    explicit CAngleOnlySupports(Owner& owner) : m_angle(owner), m_angleOrigin(owner) {}
    bool Answer(int id, void** out)
    {
        if (id == ISupportGDTAngleBetween::Id) {
            *out = m_angle.AsAnswer();
            return true;
        }
        if (id != GDTIds::AngleBetweenOrigin)
            return false;
        *out = static_cast<ISupportGDTAngleBetweenOrigin*>(&m_angleOrigin);
        return true;
    }

private:
    CAngleBetweenSupport<Owner> m_angle;
    CAngleOriginSupport<Owner> m_angleOrigin;
};
} // namespace GDTAnalysis
