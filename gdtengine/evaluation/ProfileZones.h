#pragma once

#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Shapes.h"

#include <memory>
#include <vector>

namespace GDTAnalysis
{

class IGDTFeature;

// The tolerance zone of one comparison point: from the lower to the upper offset along the
// nominal normal, about the nominal surface. Every computation moves the nominal side into a
// candidate transform T (p -> R^T (p - t)) and leaves the measured side where it is.
class CProfileZone
{
public:
    // Deviation mode 1 measures a point far off the nominal normal by its whole distance from
    // the nominal point; any other mode along the normal.
    CProfileZone(const CCompPt& point, IGDTFeature* feature, double lower, double upper, int deviationMode);
    virtual ~CProfileZone() = default;

    // The excess beyond the zone (negative inside, 0 on a boundary), with the width a zone about
    // the mid offset needs to hold the point and the point's signed deviation.
    virtual double Evaluate(const CTransform& transform, double& width, double& deviation) = 0;
    // Distance of the measured point from the nominal point's normal line moved into T.
    virtual double GetLateralDistance(const CTransform& transform) = 0;
    // Moves the zone geometry and the nominal side into T for good.
    virtual void MoveIntoFrame(const CTransform& transform) = 0;

    double GetWidth() const { return m_upper - m_lower; }
    double GetMidOffset() const { return 0.5 * (m_upper + m_lower); }
    CCompPt GetCompPt() const { return m_point; }
    IGDTFeature* GetFeature() const { return m_feature; }
    void SetLimits(double lower, double upper);

protected:
    // Evaluate of every kind: the kind's surface deviation, then the point mode.
    double ZoneExcess(const CTransform& transform, double& width, double& deviation);
    // GetLateralDistance of every kind.
    double LateralDistance(const CTransform& transform) const;
    // The signed deviation of the kind's surface, before the point mode applies.
    virtual double SurfaceDeviation(const CTransform& transform) = 0;
    // Signed distance from the tangent plane at the nominal point, moved into T.
    double TangentPlaneDeviation(const CTransform& transform) const;
    void MoveNominalSide(const CTransform& transform);

    double m_lower;
    double m_upper;
    CCompPt m_point;
    IGDTFeature* m_feature;
    int m_deviationMode;
};

class CProfileZonePlanar : public CProfileZone
{
public:
    CProfileZonePlanar(const CPlane& plane, const CCompPt& point, IGDTFeature* feature, double lower, double upper,
                       int deviationMode);
    double Evaluate(const CTransform& transform, double& width, double& deviation) override
    {
        return ZoneExcess(transform, width, deviation);
    }
    double GetLateralDistance(const CTransform& transform) override { return LateralDistance(transform); }
    void MoveIntoFrame(const CTransform& transform) override;
    CPlane GetPlane() const { return m_plane; }

protected:
    double SurfaceDeviation(const CTransform& transform) override;

private:
    CPlane m_plane;
};

// Inward: the nominal normal points towards the centre (a spherical socket).
class CProfileZoneSpherical : public CProfileZone
{
public:
    CProfileZoneSpherical(const CSphere& sphere, const CCompPt& point, IGDTFeature* feature, double lower, double upper,
                          int deviationMode, bool inward);
    double Evaluate(const CTransform& transform, double& width, double& deviation) override
    {
        return ZoneExcess(transform, width, deviation);
    }
    double GetLateralDistance(const CTransform& transform) override { return LateralDistance(transform); }
    void MoveIntoFrame(const CTransform& transform) override;

protected:
    double SurfaceDeviation(const CTransform& transform) override;

private:
    CSphere m_sphere;
    bool m_inward;
};

// Inward: the nominal normal points towards the axis (a hole).
class CProfileZoneCylindrical : public CProfileZone
{
public:
    CProfileZoneCylindrical(const CCylinder& cylinder, const CCompPt& point, IGDTFeature* feature, double lower,
                            double upper, int deviationMode, bool inward);
    double Evaluate(const CTransform& transform, double& width, double& deviation) override
    {
        return ZoneExcess(transform, width, deviation);
    }
    double GetLateralDistance(const CTransform& transform) override { return LateralDistance(transform); }
    void MoveIntoFrame(const CTransform& transform) override;

protected:
    double SurfaceDeviation(const CTransform& transform) override;

private:
    CCylinder m_cylinder;
    bool m_inward;
};

class CProfileZoneConical : public CProfileZone
{
public:
    CProfileZoneConical(const CCone& cone, const CCompPt& point, IGDTFeature* feature, double lower, double upper,
                        int deviationMode, bool inward);
    double Evaluate(const CTransform& transform, double& width, double& deviation) override
    {
        return ZoneExcess(transform, width, deviation);
    }
    double GetLateralDistance(const CTransform& transform) override { return LateralDistance(transform); }
    void MoveIntoFrame(const CTransform& transform) override;

protected:
    double SurfaceDeviation(const CTransform& transform) override;

private:
    CCone m_cone;
    bool m_inward;
};
// Zones one after another, owned.
using ProfileZones = std::vector<std::unique_ptr<CProfileZone>>;
} // namespace GDTAnalysis
