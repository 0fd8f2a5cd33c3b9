#pragma once
// A sphere: the placement's origin is the centre; its rotation only turns the display mesh.
#include "objects/Blob.h"

class Ball : public Blob
{
    DECLARE_SERIAL(Ball)
public:
    // Version of the sphere's record in the job file.
    static constexpr BYTE kVersion = 1;

    Ball() = default;

    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    CString GetTypeName() override { return "Sphere"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    // The nearest surface point along the ray from the centre; the normal points out, or in
    // when the normals point inward.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    bool CanCreateSurface() override { return true; }
    // A surface of the sphere under the sphere's name in the active collection (the arguments are
    // not used); its normals follow the sphere's.
    bool CreateSurface(const CString& name, Collection* collection) override;
    Blob* Clone() override;
    // A half circle swept about the local X axis.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_radius *= factor; }
    // The modeless property dialog on the properties tracker, unless it is open already.
    void OpenPropertiesDialog() override;
    // The centre is reflected through the XY plane of the frame; the rotation is reset.
    void Mirror(const Transform& frame) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;

    Vector GetSphereCenter() const { return m_transform.GetTranslation(); }
    // Negative inside.
    double DistanceToSurface(const Vector& point) const { return point.Distance(GetSphereCenter()) - m_radius; }

    double m_radius = 20.0;
    WORD m_thetaFacets = 10;
    WORD m_phiFacets = 20;
    int m_normalsInward = 0;
};
