#pragma once
// A right circular cone. The placement's origin is the apex and its Z axis the axis, pointing into
// the opening; at height z the radius is z tan(included angle / 2). The facets, the angular range
// and the wall thickness shape only the drawing.
#include "objects/Blob.h"

class Cone : public Blob
{
    DECLARE_SERIAL(Cone)
public:
    // Version of the cone's record in the job file.
    static constexpr BYTE kVersion = 1;

    Cone() = default;

    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    CString GetTypeName() override { return "Cone"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    bool GetDirection(Vector& direction) override;
    // The apex.
    bool GetCenter(Vector& centre) override;
    // ClosestPoint, the normal reversed when normals point inward.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    bool CanCreateSurface() override { return true; }
    // Hides the cone and adds a surface of its whole turn from apex to rim to the collection, named
    // as given or after the cone; its normals follow the cone's. False, with the operator told, when
    // the kernel cannot make it (the cone stays hidden).
    bool CreateSurface(const CString& name, Collection* collection) override;
    Blob* Clone() override;
    // A shell revolved from the profile of the wall.
    void UpdateGeometry() override;
    // The property dialog on the object's properties tracker; nothing new while it is open.
    void OpenPropertiesDialog() override;
    void ScaleGeometry(double factor) override;
    // Reflects apex and axis through the XY plane of the frame.
    void Mirror(const Transform& frame) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;

    void GetAxisDirection(Vector& axis) const { axis = m_transform.GetZAxis(); }
    void GetApex(Vector& apex) const { apex = m_transform.GetTranslation(); }
    double GetIncludedAngle() const { return m_includedAngle; }
    // The nearest point of the unbounded conical surface (both nappes along each generator line)
    // and its normal pointing away from the axis.
    void ClosestPoint(const Vector& point, Vector& closest, Vector& normal) const;

    double m_length = 20.0;
    double m_includedAngle = 20.0;
    WORD m_lengthFacets = 10;
    WORD m_thetaFacets = 20;
    double m_thetaStart = 0.0;
    double m_thetaSpan = 360.0;
    double m_thickness = 0.0;
    int m_normalsInward = 0;
};
