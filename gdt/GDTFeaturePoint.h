#pragma once
// A single nominal point of the part (a datum target, or the point of a datum alignment): every
// measured point becomes a probe point against it.
#include "gdt/GDTFeatureBase.h"

class GDTFeaturePoint : public GDTFeatureBase
{
    DECLARE_SERIAL(GDTFeaturePoint)
public:
    GDTFeaturePoint();
    GDTFeaturePoint(const GDTFeaturePoint& other);
    GDTFeaturePoint& operator=(const GDTFeaturePoint& other);

    // The base part, then version byte 0 and the location.
    void Serialize(CArchive& ar) override;

    GDTFeatureBase* Clone() const override;
    CString GetTypeName() const override;
    bool AddReportRows(GReportTable& table, int& row, bool withTitle) override;
    void ScaleLengths(double factor) override;
    GDTAnalysis::IGDTFeature* BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                 const Transform& pointTransform, PointMotionTracker& tracker,
                                                 CStringArray& messages, int datumPassOn, bool skipPool) override;
    double DistanceTo(const Vector& point) const override { return point.Distance(m_location); }
    // Never negative; the normal points from the location to the point (reversed for a feature
    // measured indirectly).
    void ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                      int& onEdge) const override;
    Vector GetDirection() const override { return Vector(0, 0, 1); }
    Vector GetLocation() const override { return m_location; }
    // A point feature has no debug objects of its own.
    void CreateDebugObjects(const CString&) override {}

    void SetLocation(const Vector& location) { m_location = location; }

private:
    Vector m_location;
};
