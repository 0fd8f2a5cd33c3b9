#pragma once
// Least-squares cylinder: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/ShapeFit.h"

class CylinderFit : public ShapeFit<GFCylinder>
{
    DECLARE_DYNCREATE(CylinderFit)
public:
    CylinderFit();
    // 1: the offsets lie outside the cylinder, as a probe touching a shaft; 0: inside, as in a bore.
    int m_bOutsideOffsets = 1;
    // The cylinder being refitted, a refit's start: its placement (origin the base point, Z the axis)
    // and radius. After a fit, the fitted cylinder's, with its length: the origin at the first end of
    // the points along the axis, the X axis the start's laid perpendicular to the fitted axis.
    Transform m_placement;
    double m_radius = 0.0;
    double m_length = 0.0;
    int GetMinPoints() const override { return 5; }
    CString GetShapeName() const override { return "Cylinder"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    double OffsetSense() const override { return m_bOutsideOffsets ? 1.0 : -1.0; }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
