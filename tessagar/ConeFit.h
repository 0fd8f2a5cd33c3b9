#pragma once
// Least-squares cone: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/ShapeFit.h"

class ConeFit : public ShapeFit<GFCone>
{
    DECLARE_DYNCREATE(ConeFit)
public:
    ConeFit();
    // 1: the offsets lie outside the cone, as a probe touching a shaft; 0: inside, as in a bore.
    int m_bOutsideOffsets = 1;
    // The cone being refitted, a refit's start: its placement (origin the apex, Z the axis into the
    // opening) and included angle in degrees. After a fit, the fitted cone's, with its length to the
    // farthest point: the X axis the start's laid perpendicular to the fitted axis.
    Transform m_placement;
    double m_angle = 0.0;
    double m_length = 0.0;
    int GetMinPoints() const override { return 6; }
    CString GetShapeName() const override { return "Cone"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    double OffsetSense() const override { return m_bOutsideOffsets ? 1.0 : -1.0; }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
