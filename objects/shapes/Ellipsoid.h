#pragma once
// An ellipsoid about the placement's origin with its semi-axes along the local X, Y and Z axes, drawn
// as a latitude-longitude mesh of edges.
#include "objects/GraphicalBlob.h"

class Ellipsoid : public GraphicalBlob
{
    DECLARE_SERIAL(Ellipsoid)
public:
    Ellipsoid() = default;

    // The Blob record, version 0 (ignored when read), facets, semi-axes.
    void Serialize(CArchive& ar) override;
    // The placement's Z axis.
    bool GetDirection(Vector& direction) override;
    CString GetTypeName() override { return "Ellipsoid"; }
    Blob* Clone() override;
    // Facets below 3 become 3; facets latitude steps from the +Z pole to the -Z pole, twice as many
    // meridians.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_semiAxes.Scale(factor); }
    void OpenPropertiesDialog() override;
    // The placement's origin.
    virtual void GetPlaneOrigin(Vector& origin);
    // The point projected onto the plane through the origin normal to the direction.
    void ProjectOntoPlane(const Vector& point, Vector& result);

    Vector m_semiAxes{5.0, 3.0, 2.0};
    WORD m_facets = 12;
};
