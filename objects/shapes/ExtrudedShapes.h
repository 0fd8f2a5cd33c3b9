#pragma once
// The shapes built from a flat profile in their local XY plane, extruded along local Z: a cylinder
// slice, a pie wedge, a rounded box and a rounded plate. Each keeps its dimensions in local
// coordinates of its placement and rebuilds its mesh from them.
#include "objects/GraphicalBlob.h"

// A segment of a cylinder cut by a chord: the chord lies on the local X axis with its middle at the
// origin, the circle's centre at (0, cut offset), on the +Y side of the chord.
class CylinderSlice : public GraphicalBlob
{
    DECLARE_SERIAL(CylinderSlice)
public:
    CylinderSlice() = default;

    // The Blob record, version 0, radius, length, cut offset, facets.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Cylinder Slice"; }
    Blob* Clone() override;
    // Facets below 3 become 3; the offset is clamped to the radius.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_radius = 5.0;
    double m_cutOffset = 3.0;
    double m_length = 5.0;
    WORD m_facets = 8;
};

// A wedge of a cylinder: an arc from the local X axis over the span angle (degrees) about the origin.
class PieWedge : public GraphicalBlob
{
    DECLARE_SERIAL(PieWedge)
public:
    PieWedge() = default;

    // The Blob record, version 1, diameter, length, span, facets; version 0 held the span in radians.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Pie Wedge"; }
    Blob* Clone() override;
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_diameter = 10.0;
    double m_span = 160.0;
    double m_length = 5.0;
    WORD m_facets = 8;
};

// Two round ends joined by straight sides: the end of width 1 about the origin, the end of width 2
// about (length, 0).
class RoundBox : public GraphicalBlob
{
    DECLARE_SERIAL(RoundBox)
public:
    RoundBox() = default;

    // The Blob record, version 0, length, depth, width 1, width 2, facets 1, facets 2.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Rounded Box"; }
    Blob* Clone() override;
    // A facet count of 0 becomes 1.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override;
    void OpenPropertiesDialog() override;

    double m_length = 10.0;
    double m_depth = 4.0;
    double m_width1 = 3.0;
    double m_width2 = 7.0;
    WORD m_facets1 = 5;
    WORD m_facets2 = 5;
};

// A plate centred on the origin with rounded corners; scaling keeps the corner radius.
class RoundPlate : public GraphicalBlob
{
    DECLARE_SERIAL(RoundPlate)
public:
    RoundPlate() = default;

    // The Blob record, version 0, corner radius, facets, size.
    void Serialize(CArchive& ar) override;
    CString GetTypeName() override { return "Rounded Plate"; }
    Blob* Clone() override;
    // A facet count of 0 becomes 3.
    void UpdateGeometry() override;
    void ScaleGeometry(double factor) override { m_size.Scale(factor); }
    void OpenPropertiesDialog() override;

    Vector m_size{10.0, 15.0, 4.0};
    double m_cornerRadius = 2.0;
    WORD m_facets = 4;
};
