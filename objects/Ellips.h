#pragma once
// An ellipse. The placement's origin is the centre, its XY plane the ellipse's plane; the major
// radius lies along local X, the minor radius along local Y.
#include "objects/BaseCurve.h"
#include "olmarek/SystemSolver.h"

class Ellips : public BaseCurve
{
    DECLARE_SERIAL(Ellips)
public:
    Ellips() = default;

    // Version byte 0 (read and not tested), then the two radii.
    void Serialize(CArchive& ar) override;

    CString GetTypeName() override { return "Ellipse"; }
    GeomFit* CreateGeomFit() override;
    bool ApplyGeomFit(GeomFit* fit) override;
    bool GetDirection(Vector& direction) override;
    // The nearest point of the ellipse and its outward normal in the plane.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    Blob* Clone() override;
    // The ellipse as a closed polyline.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    // The modeless property dialog on the properties tracker, unless it is open already.
    void OpenPropertiesDialog() override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;

    double GetMajorRadius() const { return m_major; }
    double GetMinorRadius() const { return m_minor; }
    // The centre: the placement's origin.
    virtual void GetPlaneOrigin(Vector& origin) const { origin = m_transform.GetTranslation(); }
    // The orthogonal projection of the point onto the plane through the centre.
    void ProjectOntoPlane(const Vector& point, Vector& result) const;
    // The ellipse point and its outward unit normal at the parameter angle (degrees).
    Vector PointAt(double angle) const;
    Vector NormalAt(double angle) const;
    // The nearest of the angles 0, 90, 180, 270 (the earlier on ties).
    double CoarseNearestAngle(const Vector& point) const;
    // Searches the nearest point from the coarse angle; the angle found and the normal there.
    Vector NearestPoint(const Vector& point, double& angle, Vector& normal) const;

    double m_major = 10.0;
    double m_minor = 8.0;
    WORD m_segments = 40;
};

// The distance from an ellipse point to the point, as a function of the parameter angle.
class EllipsePointSystem : public SystemSolver
{
public:
    EllipsePointSystem(const Ellips& ellipse, const Vector& point);
    void ComputeResiduals(double* residuals) override;

private:
    const Ellips& m_ellipse;
    Vector m_point;
};
