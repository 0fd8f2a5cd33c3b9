#pragma once
// A finite right circular cylinder. The placement's origin is the centre of the first end face and
// its Z axis the axis; the cylinder spans z = 0 .. length at radius diameter / 2.
#include "objects/Blob.h"
#include "reports/ReportOptionsAxis.h"

#include <memory>

class Cylinder : public Blob
{
    DECLARE_SERIAL(Cylinder)
public:
    // Version of the cylinder's record in the job file.
    static constexpr BYTE kVersion = 2;

    Cylinder() = default;

    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    CString GetTypeName() override { return "Cylinder"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    bool GetDirection(Vector& direction) override;
    // The base point.
    bool GetCenter(Vector& centre) override;
    // The nearest point of the unbounded mantle and its normal (towards the axis when inward).
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    Blob* Clone() override;
    bool CanCreateSurface() override { return true; }
    // A tube surface on the cylinder, under the cylinder's own name in the active collection.
    bool CreateSurface(const CString& name, Collection* collection) override;
    // A faceted tube: smooth mantle, flat end caps.
    void UpdateGeometry() override;
    // The property dialog on the object's properties tracker; nothing new while it is open.
    void OpenPropertiesDialog() override;
    void ScaleGeometry(double factor) override;
    // Reflects both axis end points through the XY plane of the frame.
    void Mirror(const Transform& frame) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;

    // The Z axis, reversed when the length is negative.
    void GetAxisDirection(Vector& direction) const;
    void GetAxisEndPoints(Vector& begin, Vector& end) const;
    // The placement and a non-negative length from the two points; the display is not rebuilt.
    void SetAxisEndPoints(const Vector& begin, const Vector& end);
    // End for end: the old end point becomes the base.
    void Reverse();

    double m_diameter = 10.0;
    double m_length = 20.0;
    WORD m_facets = 32;
    int m_normalsInward = 0;
    ReportOptionsAxis& GetReportOptions() { return *m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override { m_reportOptions->ShowDialog(); }

private:
    // The program-wide defaults at construction.
    std::unique_ptr<ReportOptionsAxis> m_reportOptions = std::make_unique<ReportOptionsAxis>();
};
