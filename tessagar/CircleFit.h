#pragma once
// Least-squares circle in space: the plane of the points, then orthogonal distances within it.
#include "tessagar/ShapeFit.h"

class CircleFit : public ShapeFit<GFCircle>
{
public:
    CircleFit();
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Circle"; }
    // The closest point of the circle; the normal is radial, in the circle's plane.
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
