#pragma once
// A circle or circular arc. The placement's origin is the centre, its XY plane the circle's plane
// and its Z axis the normal; the arc starts on the local X axis and runs through the sweep towards
// local Y.
#include "objects/BaseCurve.h"
#include "reports/ReportOptionsAxis.h"

class Circle : public BaseCurve
{
    DECLARE_SERIAL(Circle)
public:
    // Version of the circle's record in the job file.
    static constexpr BYTE kVersion = 4;

    Circle() = default;

    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    CString GetTypeName() override { return "Circle"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    bool GetDirection(Vector& direction) override;
    bool GetCenter(Vector& centre) override;
    // The nearest point of the full circle and the radial normal there (towards the centre when
    // inward); a point on the axis goes to the local X axis.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    Blob* Clone() override;
    // The arc as a closed polyline of at least 36 segments, more for long arcs.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_radius *= factor; }
    // The modeless property dialog on the properties tracker, unless it is open already.
    void OpenPropertiesDialog() override;
    // Reflects the placement through the XY plane of the frame and turns the sweep round.
    void Mirror(const Transform& frame) override;
    // A hole feature check on this circle in the active collection; false without a document.
    bool CreateFeatureCheck() override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    // Closest approach of the full circle to the segment from start to end: the circle point and
    // its distance to the segment; false, with the kernel's status reported, when the kernel finds none.
    bool IntersectCurve(const Vector& start, const Vector& end, Vector& point, double& distance) override;

    // The centre: the placement's origin.
    virtual void GetPlaneOrigin(Vector& origin) const { origin = m_transform.GetTranslation(); }
    // The orthogonal projection of the point onto the plane through the centre.
    void ProjectOntoPlane(const Vector& point, Vector& result) const;
    // The distance of the point from the circle curve, split into its radial and plane parts.
    double DistanceToCircle(const Vector& point, double& radialDeviation, double& planeDistance) const;

    // A point's deviation from the circle. The foot is the point in the circle's plane, the circle
    // point the circle's point at the foot's angle (angle 0 of the frame for a point on the axis).
    // The planar point is the point with the plane offset compensated against the axis
    // (Blob::CompensateOffset), its deviation signed along the axis; the radial point is the foot with
    // the radial offset compensated against the outward (inside: inward) radial direction, its
    // deviation signed along that direction; the combined point is the radial point raised by the
    // planar point's height, its deviation that distance from the circle point, negative when the
    // radial deviation is.
    void ComputePointDeviation(const Vector& point, double planeOffset, double radialOffset, bool inside,
                               Vector& circlePoint, Vector& radialPoint, double& radialDeviation, Vector& foot,
                               Vector& planarPoint, double& planeDeviation, Vector& combinedPoint,
                               double& deviation) const;
    // Turns the circle over: the normal is reversed, sweep and radius stay.
    void Reverse();

    int GetSegmentCount() const { return m_segments; }
    ReportOptionsAxis& GetReportOptions() { return m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override { m_reportOptions.ShowDialog(); }

    double m_radius = 10.0;
    double m_sweep = 360.0;

private:
    WORD m_segments = 36;

public:
    int m_normalsInward = 0;

private:
    ReportOptionsAxis m_reportOptions;
};
