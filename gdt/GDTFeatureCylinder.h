#pragma once
// A hole or a pin of the part: a nominal cylinder (a point on the axis, the axis direction, the
// radius and the length) whose measured points become the engine's cylinder feature.
#include "gdt/GDTFeatureBase.h"
#include "olmarek/Vector.h"

#include <memory>

namespace GDTAnalysis
{
class CCylinder;
}

class CTDoc;
class Cylinder;
class VectorArray;
class GDTFeaturePlane;

class GDTFeatureCylinder : public GDTFeatureBase
{
    DECLARE_SERIAL(GDTFeatureCylinder)
public:
    enum EvaluationMethod {
        Automatic = 1,
        FullCylinder = 2,
        TransAxisCentre = 3,
        CentreAndAxis = 4,
        CentreAndDiameter = 5
    };

    GDTFeatureCylinder();
    GDTFeatureCylinder(const GDTFeatureCylinder& other);
    GDTFeatureCylinder& operator=(const GDTFeatureCylinder& other);
    // Leaves the document's queue of features awaiting their length.
    ~GDTFeatureCylinder() override;

    // The base part, then version byte 2, the radius, the hole flag, the method, the pin-nest flag,
    // the length, the axis point and the axis direction. A feature read without a length joins the
    // reading document's queue, whose idle step takes the length from the faces.
    void Serialize(CArchive& ar) override;

    GDTFeatureBase* Clone() const override;
    CString GetTypeName() const override;
    // Title, notes and nominal label, then the axis point and direction in the working frame, the
    // radius and the length.
    bool AddReportRows(GReportTable& table, int& row, bool withTitle) override;
    void ScaleLengths(double factor) override;
    GDTAnalysis::IGDTFeature* BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                 const Transform& pointTransform, PointMotionTracker& tracker,
                                                 CStringArray& messages, int fitFirst, bool skipPool) override;
    // The distance from the axis point.
    double DistanceTo(const Vector& point) const override;
    // Signed along the mantle's normal (towards the axis for a hole); the normal handed back is
    // reversed for a feature measured indirectly.
    void ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                      int& onEdge) const override;
    // GDTDEBUG: the nominal axis as a line of the nominal length and as a nominal vector.
    void CreateDebugObjects(const CString& prefix) override;
    Vector GetDirection() const override { return m_axisDirection; }
    Vector GetLocation() const override { return m_axisPoint; }
    // Coaxial cylinders of other radii are other features.
    CString GetNominalIdentifier() const override;

    void SetCylinder(const Vector& axisPoint, const Vector& axisDirection, double radius, double length)
    {
        m_axisPoint = axisPoint;
        m_axisDirection = axisDirection;
        m_radius = radius;
        m_length = length;
    }
    // The nominal length from the first CAD face (a cylinder's height, or the length of an extrusion
    // of an arc); with a length the axis is made unit and reversed when its midpoint projects onto an
    // edge of the faces (the axis then pointed away from them).
    void UpdateLengthFromFaces();
    double GetRadius() const { return m_radius; }
    double GetLength() const { return m_length; }
    int IsHole() const { return m_isHole; }
    void SetHole(int hole) { m_isHole = hole; }
    int GetEvaluationMethod() const { return m_evaluationMethod; }
    void SetEvaluationMethod(int method) { m_evaluationMethod = method; }
    int GetPinNestCompensation() const { return m_pinNestCompensation; }
    void SetPinNestCompensation(int on) { m_pinNestCompensation = on; }

    // The engine feature's actual cylinder in job units; nothing without an engine feature.
    static void ReadActualCylinder(GDTAnalysis::IGDTFeature* engineFeature, GDTFeatureCylinder& out);
    // A least-squares cylinder of the points (fit kind 1, the engine's default) started from the
    // nominal: the fitted cylinder gets a point of the axis as origin, the axis as Z axis, the fitted
    // diameter and the nominal's length. False, with fitted unchanged, when the fit fails.
    static bool FitCylinderToPoints(const Cylinder& nominal, const VectorArray& points, Cylinder& fitted, int fitKind);
    static void WriteActualCylinder(const GDTFeatureCylinder& in, GDTAnalysis::IGDTFeature* engineFeature);
    // With the comparison-points flag: twelve points on three rings of the actual cylinder one engine
    // unit apart, each with its counterpart on the nominal, given to the engine feature.
    void AddComparisonPoints(GDTAnalysis::IGDTFeature* feature, const GDTAnalysis::CCylinder& actual,
                             const GDTAnalysis::CCylinder& nominal);

    // The measured plane around a hole (not owned): the built actual axis takes its normal and/or
    // meets it. Set by the hole check only around its build; neither stored nor copied.
    void SetSurfaceReference(const GDTFeaturePlane* plane, int useNormal, int usePosition)
    {
        m_surfaceReference = plane;
        m_useSurfaceNormal = useNormal;
        m_useSurfacePosition = usePosition;
    }
    void ClearSurfaceReference() { SetSurfaceReference(nullptr, 0, 0); }
    const GDTFeaturePlane* GetSurfaceReference() const { return m_surfaceReference; }

private:
    // Puts the feature into the document's queue (only the latest queueing counts).
    void QueueForLength(CTDoc* document);
    // Moves the engine's actual axis onto the surface reference and/or turns it to its normal.
    void ApplySurfaceReference(GDTAnalysis::IGDTFeature* feature);
    // The method the automatic choice takes for that many points.
    static int ChooseMethod(unsigned long pointCount);
    // A transient mantle of length 1 about the axis, its normals towards the axis for a hole.
    static void PlaceMantle(Cylinder& mantle, const Vector& axisPoint, const Vector& axisDirection, double radius,
                            int hole);
    void FitFullCylinder(GDTAnalysis::IGDTFeature* feature, const BKWObArray<PointBucketPoint>& points,
                         const Transform& pointTransform, PointMotionTracker& tracker, CStringArray& messages,
                         int fitFirst, const GDTAnalysis::CCylinder& nominal);
    // The actual cylinders of methods 3 to 5 in engine units: at the points' centre; along a line
    // fitted through them; at a circle fitted to them across the nominal axis, with its radius.
    // The fits answer false, with the reason in the messages, when they give no shape.
    static GDTAnalysis::CCylinder CentreCylinder(const BKWObArray<PointBucketPoint>& points,
                                                 const Transform& pointTransform, PointMotionTracker& tracker,
                                                 const GDTAnalysis::CCylinder& nominal);
    bool AxisLineCylinder(const BKWObArray<PointBucketPoint>& points, const Transform& pointTransform,
                          PointMotionTracker& tracker, const GDTAnalysis::CCylinder& nominal,
                          GDTAnalysis::CCylinder& built, CStringArray& messages);
    bool CentreCircleCylinder(const BKWObArray<PointBucketPoint>& points, const Transform& pointTransform,
                              PointMotionTracker& tracker, const GDTAnalysis::CCylinder& nominal,
                              GDTAnalysis::CCylinder& built, CStringArray& messages);
    // Sets a built actual with the nominal, its comparison points, trace and debug actual.
    void SetBuiltCylinder(GDTAnalysis::IGDTFeature* feature, const GDTAnalysis::CCylinder& actual,
                          const GDTAnalysis::CCylinder& nominal, const char* debugName);
    // GDTDEBUG: the engine's actual cylinder as a cylinder object and a frame of the debug name.
    void AddDebugActual(GDTAnalysis::IGDTFeature* feature, const char* debugName);

    Vector m_axisPoint;
    Vector m_axisDirection;
    double m_radius = 0.0;
    double m_length = 0.0;
    int m_isHole = 1;
    int m_evaluationMethod = Automatic;
    int m_pinNestCompensation = 1;
    const GDTFeaturePlane* m_surfaceReference = nullptr;
    int m_useSurfaceNormal = 0;
    int m_useSurfacePosition = 0;
    // This feature while it waits in a document's queue; null there once it is destroyed.
    std::shared_ptr<GDTFeatureBase*> m_queuedForLength;
};
