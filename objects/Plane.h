#pragma once
// An unbounded plane with a finite outline for display. The placement's origin lies in the plane,
// its Z axis is the unit normal, and the outline corners are given in its X and Y, counter-clockwise
// seen from the normal's side.
#include "objects/Blob.h"
#include "olmarek/Vector2D.h"
#include "olmarek/packets/VXIPGeomPlane.h"
#include "reports/ReportOptionsAxis.h"

#include <vector>

class Plane : public Blob
{
    DECLARE_SERIAL(Plane)
public:
    // Version of the plane's record in the job file.
    static constexpr BYTE kVersion = 4;
    // The most outline corners a plane has: as many as the program draws in reasonable time, and as
    // a plane packet may carry. A record of more is refused.
    static constexpr std::size_t kMaxOutlineCorners = std::size_t(VXIPGeomPlane::kMaxOutlinePoints);

    // Drawn as its outline with the normal arrow.
    Plane();

    // A record of more than kMaxOutlineCorners corners raises CArchiveException.
    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    CString GetTypeName() override { return "Plane"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    // The normal.
    bool GetDirection(Vector& direction) override;
    // The placement origin.
    bool GetCenter(Vector& centre) override;
    // Orthogonal projection onto the unbounded plane; the normal is the plane's.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    // The outline and report options are copied.
    Blob* Clone() override;
    bool CanCreateSurface() override { return true; }
    // A surface bounded by the outline in the target, named as given or after the plane; hides the
    // plane. False, with the kernel's code reported, when the kernel cannot make it.
    bool CreateSurface(const CString& name, Collection* target) override;
    // One vertex per outline corner, the closed outline as edges and one polygon face.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    // The plane's property dialog (PlaneDialog.cpp).
    void OpenPropertiesDialog() override;
    // Reflects the plane through the XY plane of the frame; the outline stays in the new axes.
    void Mirror(const Transform& frame) override;
    bool HasReportTable() override { return true; }
    // The plane equation in the working frame and, when asked for, the normal's projected angles.
    bool GetReportTable(GReportTable& table) override;

    // Replaces the outline by a square of the side centred on the origin.
    void MakeSquareOutline(double side);
    void ClearOutline() { m_outline.clear(); }
    void AddOutlineCorner(double x, double y) { m_outline.emplace_back(x, y); }
    const std::vector<Vector2D>& GetOutline() const { return m_outline; }

    // Positive on the side the normal points to.
    double SignedDistance(const Vector& point) const;
    Vector ProjectPoint(const Vector& point) const;
    // Where the unbounded line through the two points meets the plane; the first point when the line
    // is parallel to it.
    Vector IntersectSegment(const Vector& first, const Vector& second) const;
    // A x + B y + C z + D = 0 in world coordinates with (A, B, C) the unit normal.
    void GetABCD(double& a, double& b, double& c, double& d) const;
    // The same plane expressed through the transform; D is the offset along the normalised (A, B, C).
    static void TransformABCD(double a, double b, double c, double d, const Transform& transform, double& ta,
                              double& tb, double& tc, double& td);
    // The equation in working-frame coordinates; the world equation without a job.
    void GetABCDInWorkingFrame(double& a, double& b, double& c, double& d) const;
    void ShiftAlongNormal(double distance);
    void ScaleOutline(double factor);
    // Flips the normal about the local X axis; the outline keeps its place and orientation.
    void Reverse();
    // 0 when a tolerance is given and the point lies farther from the plane.
    int IsNearPlane(const Vector& point, const double* tolerance) const;
    int IsOutlineCounterClockwise() const;

    ReportOptionsAxis& GetReportOptions() { return m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override { m_reportOptions.ShowDialog(); }

private:
    void ReverseOutlineOrder();
    void ReadOutline(CArchive& ar);
    void ReadFirstLayout(CArchive& ar, BYTE version);

    ReportOptionsAxis m_reportOptions;
    std::vector<Vector2D> m_outline;
};
