#pragma once
// A paraboloid of revolution. The placement's origin is the focus and its Z axis points from the
// vertex to the focus; locally the surface is z = rho^2 / P - P / 4 with P four times the focal
// length. The facets, the angular range and the wall thickness shape only the drawing.
#include "objects/Blob.h"

class Paraboloid : public Blob
{
    DECLARE_SERIAL(Paraboloid)
public:
    // Version of the paraboloid's record in the job file.
    static constexpr BYTE kVersion = 3;

    Paraboloid() = default;

    void Serialize(CArchive& ar) override;

    CString GetTypeName() override { return "Paraboloid"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    bool GetDirection(Vector& direction) override;
    // ClosestPoint, the normal reversed when normals point inward.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    Blob* Clone() override;
    // A dish revolved from its parabolic profile.
    void UpdateGeometry() override;
    // The property dialog on the object's properties tracker; nothing new while it is open.
    void OpenPropertiesDialog() override;
    void ScaleGeometry(double factor) override;
    // Reflects focus and axis through the XY plane of the frame.
    void Mirror(const Transform& frame) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;

    Vector GetAxisDirection() const { return m_transform.GetZAxis(); }
    Vector GetFocus() const { return m_transform.GetTranslation(); }
    double GetFocalLength() const { return m_parameter / 4.0; }
    using Blob::GetVertex;
    Vector GetVertex() const { return GetFocus() - GetAxisDirection() * GetFocalLength(); }
    // The nearest point of the unbounded surface and its normal on the convex side; false when
    // there is none (a degenerate parameter).
    bool ClosestPoint(const Vector& point, Vector& closest, Vector& normal) const;
    // Focus, vertex and the directrix plane (unit normal, constant) in the frame's coordinates.
    void GetAlternativeParameters(const Transform& frame, Vector& focus, Vector& vertex, Vector& normal,
                                  double& constant) const;
    void GetAlternativeParametersInWorkingFrame(Vector& focus, Vector& vertex, Vector& normal, double& constant) const;

    double m_length = 20.0;
    double m_parameter = 5.0;
    WORD m_lengthFacets = 10;
    WORD m_thetaFacets = 20;
    double m_thetaStart = 0.0;
    double m_thetaSpan = 360.0;
    double m_thickness = 0.0;
    int m_normalsInward = 1;
};
