#pragma once
// Least-squares ellipse in space: the plane of the points, then orthogonal distances within it,
// started from the algebraic conic (or a circle when the conic is no ellipse).
#include "tessagar/ShapeFit.h"

class EllipseFit : public ShapeFit<GFEllipse>
{
    DECLARE_DYNCREATE(EllipseFit)
public:
    EllipseFit();
    int GetMinPoints() const override { return 5; }
    CString GetShapeName() const override { return "Ellipse"; }
    // The closest point of the ellipse; the normal lies in the ellipse's plane.
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
