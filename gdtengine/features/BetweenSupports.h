#pragma once
// The supports of the distance-between and angle-between tolerances, one set per feature class:
// the toleranced feature's supports (3023, 3024) and the origin's interfaces (6, 7), reading the
// feature's geometry through BetweenGeometryOf or the feature's own origin operations.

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
// Appends the points the extreme distances are measured at; false when they cannot be made.
bool BetweenPointsOf(CGDTPlane& plane, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCylinder& cylinder, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCircle& circle, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTPoint& point, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTNotch& notch, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTCompoundNotch& notch, int side, std::vector<CPoint>& points);
bool BetweenPointsOf(CGDTClosedSlot& slot, int side, std::vector<CPoint>& points);
// A feature with operations of its own for the origin of a distance between (GetDistanceOrigin,
// GetDistanceBetweenOrigin) answers through them instead.
template <class Owner>
concept HasDistanceOrigin = requires(Owner& owner, int which, int* kind, CPoint* point, CUnitVector* direction,
                                     double* size, std::vector<CPoint>& points) {
    owner.GetDistanceOrigin(which, kind, point, direction, size);
    owner.GetDistanceBetweenOrigin(which, point, points, kind, direction, size);
};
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

// A between support and its origin support, answering their two ids for a feature's QueryInterface.
template <class Support, class Origin, class OriginInterface, int OriginId> class CBetweenPair
{
public:
    template <class Owner> explicit CBetweenPair(Owner& owner) : m_support(owner), m_origin(owner) {}
    bool Answer(int id, void** out)
    {
        if (id == Support::Id) {
            *out = m_support.AsAnswer();
            return true;
        }
        if (id != OriginId)
            return false;
        *out = static_cast<OriginInterface*>(&m_origin);
        return true;
    }

private:
    Support m_support;
    Origin m_origin;
};

// A point has no direction: it offers only the distance supports.
template <class Owner>
using CDistanceOnlySupports = CBetweenPair<CDistanceBetweenSupport<Owner>, CDistanceOriginSupport<Owner>,
                                           ISupportGDTDistanceBetweenOrigin, GDTIds::DistanceBetweenOrigin>;

// The angle-between pair alone, for a feature that keeps other supports between its two pairs.
template <class Owner>
using CAngleOnlySupports = CBetweenPair<CAngleBetweenSupport<Owner>, CAngleOriginSupport<Owner>,
                                        ISupportGDTAngleBetweenOrigin, GDTIds::AngleBetweenOrigin>;

// The four sub-objects a feature keeps: the distance pair and the angle pair.
template <class Owner> class CBetweenSupports
{
public:
    explicit CBetweenSupports(Owner& owner) : m_distance(owner), m_angle(owner) {}
    bool Answer(int id, void** out) { return m_distance.Answer(id, out) || m_angle.Answer(id, out); }

private:
    CDistanceOnlySupports<Owner> m_distance;
    CAngleOnlySupports<Owner> m_angle;
};
} // namespace GDTAnalysis
