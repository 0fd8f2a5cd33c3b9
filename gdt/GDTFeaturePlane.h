#pragma once
// A planar surface of the part: a nominal plane (a point and a normal) whose measured points
// become the engine's plane feature.
#include "gdt/GDTFeatureBase.h"

class GDTFeaturePlane : public GDTFeatureBase
{
    DECLARE_SERIAL(GDTFeaturePlane)
public:
    GDTFeaturePlane();
    GDTFeaturePlane(const GDTFeaturePlane& other);
    GDTFeaturePlane& operator=(const GDTFeaturePlane& other);

    // The base part, then version byte 0, the origin and the normal.
    void Serialize(CArchive& ar) override;

    GDTFeatureBase* Clone() const override;
    CString GetTypeName() const override;
    bool AddReportRows(GReportTable& table, int& row, bool withTitle) override;
    // The origin scales; the normal is a direction.
    void ScaleLengths(double factor) override;
    GDTAnalysis::IGDTFeature* BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                 const Transform& pointTransform, PointMotionTracker& tracker,
                                                 CStringArray& messages, int datumPassOn, bool skipPool) override;
    // The distance from the nominal plane.
    double DistanceTo(const Vector& point) const override;
    // Signed along the stored normal; the normal handed back is reversed for a feature measured
    // indirectly.
    void ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                      int& onEdge) const override;
    Vector GetDirection() const override { return m_normal; }
    Vector GetLocation() const override { return m_origin; }
    void CreateDebugObjects(const CString& prefix) override;

    void SetPlane(const Vector& origin, const Vector& normal) { m_origin = origin, m_normal = normal; }

private:
    // The unit normal, reversed for a feature measured indirectly.
    Vector NominalDirection() const;

    Vector m_origin;
    Vector m_normal;
};
