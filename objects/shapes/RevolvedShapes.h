#pragma once
// The solids of revolution: a wall section in the local XY plane turned about the local X axis in
// equal steps. Angles are in degrees; a sweep of exactly 360 closes the ring and leaves out the caps.
#include "objects/GraphicalBlob.h"

// A pipe wall between x = 0 and x = length.
class Pipe : public GraphicalBlob
{
    DECLARE_SERIAL(Pipe)
public:
    Pipe() = default;

    // The Blob record, version 1, outer diameter, wall, sweep, length, facets; version 0 held the
    // sweep in radians.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Pipe"; }
    // A plain pipe of the same dimensions, also for a cut pipe.
    Blob* Clone() override;
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_outerDiameter = 10.0;
    double m_wall = 1.0;
    double m_sweep = 360.0;
    double m_length = 20.0;
    WORD m_facets = 8;

protected:
    // The swept wall with its caps and shading bytes, in local coordinates.
    void BuildPipeMesh();
};

// A pipe whose far end is cut by a plane given in the pipe's own frame (its XY plane). Never stored
// in a job: pipe segments draw themselves with one.
class CutPipe : public Pipe
{
public:
    CutPipe() = default;

    void UpdateGeometry() override;
    void SetCutPlane(const Transform& plane)
    {
        m_cutPlane = plane;
        m_cutActive = 1;
    }
    // The plane is kept.
    void ClearCutPlane() { m_cutActive = 0; }

private:
    BYTE m_cutActive = 0;
    Transform m_cutPlane;
};

// A pipe whose diameter changes from diameter 1 at x = 0 to diameter 2 at x = length.
class TapPipe : public GraphicalBlob
{
    DECLARE_SERIAL(TapPipe)
public:
    TapPipe() = default;

    // The Blob record, version 1, diameter 1, diameter 2, wall, sweep, length, facets; version 0 held
    // the sweep in radians.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Tapered Pipe"; }
    Blob* Clone() override;
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_diameter1 = 10.0;
    double m_diameter2 = 5.0;
    double m_wall = 1.0;
    double m_sweep = 360.0;
    double m_length = 20.0;
    WORD m_facets = 8;
};

// A section of a spherical shell: theta from the +X axis over the theta span in the XY plane, swept
// about X over the phi span. Not the fitted sphere (Ball).
class Sphere : public GraphicalBlob
{
    DECLARE_SERIAL(Sphere)
public:
    Sphere() = default;

    // The Blob record, version 1, outer radius, wall, theta span, phi span, theta facets, phi facets;
    // version 0 held the spans in radians.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Sphere Section"; }
    Blob* Clone() override;
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_outerRadius = 20.0;
    double m_wall = 1.0;
    double m_thetaSpan = 90.0;
    double m_phiSpan = 180.0;
    WORD m_thetaFacets = 5;
    WORD m_phiFacets = 10;
};
