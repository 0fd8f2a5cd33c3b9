#pragma once
// A free-form surface of the part: CAD faces whose measured points are paired with their closest
// points on copies of those faces and become the engine's surface feature.
#include "gdt/GDTFeatureBase.h"

#include <memory>
#include <vector>

class SurfAnalysisShape;

class GDTFeatureSurface : public GDTFeatureBase
{
    DECLARE_SERIAL(GDTFeatureSurface)
public:
    GDTFeatureSurface();
    // A new unbuilt shape; the base part is copied.
    GDTFeatureSurface(const GDTFeatureBase& other);
    GDTFeatureSurface(const GDTFeatureSurface& other);
    ~GDTFeatureSurface() override;
    // Copies the base part; the analysis shape stays as it was.
    GDTFeatureSurface& operator=(const GDTFeatureBase& other);
    GDTFeatureSurface& operator=(const GDTFeatureSurface& other);

    // The base part, then version byte 1 (version 0 carried the face ids here).
    void Serialize(CArchive& ar) override;

    GDTFeatureBase* Clone() const override;
    CString GetTypeName() const override;
    // The highlighted faces, as every feature draws them.
    void Draw(CTView* view) override { GDTFeatureBase::Draw(view); }
    // The title, the measured-indirectly note and the messages, across seven columns.
    bool AddReportRows(GReportTable& table, int& row, bool withTitle) override;
    // Nothing to scale: the nominal is the CAD model.
    void ScaleLengths(double factor) override { GDTFeatureBase::ScaleLengths(factor); }
    GDTAnalysis::IGDTFeature* BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                 const Transform& pointTransform, PointMotionTracker& tracker,
                                                 CStringArray& messages, int datumPassOn, bool skipPool) override;
    // Always 0: a surface has no single nominal location to measure from.
    double DistanceTo(const Vector&) const override { return 0.0; }
    // Signed along the surface normal (reversed for a feature measured indirectly); onEdge is
    // non-zero when the closest point lies on an edge.
    void ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                      int& onEdge) const override;
    Vector GetDirection() const override { return Vector(0, 0, 1); }
    Vector GetLocation() const override { return Vector(0, 0, 0); }

    // Rebuilds the analysis shape from the job's faces that carry the feature's ids; false
    // when none does (the shape then stays unbuilt).
    bool BuildAnalysisShape(CTDoc& document);
    // False while the shape is not built or when no closest point is found.
    bool FindClosestPoint(const Vector& point, Vector& closest, Vector& normal, int& onEdge) const;
    // Whether the measured point of that index in the last build found its closest point on an
    // edge of the faces.
    bool IsEdgePoint(unsigned long index) const;

private:
    double m_shapeTolerance = 1e-6; // the shape keeps a reference to it
    std::unique_ptr<SurfAnalysisShape> m_analysisShape;
    std::vector<unsigned long> m_edgePoints; // indices of the last build's measured points, ascending
};
