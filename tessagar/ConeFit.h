#pragma once
// Least-squares cone: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/ShapeFit.h"

class ConeFit : public ShapeFit<GFCone>
{
public:
    ConeFit();
    int GetMinPoints() const override { return 6; }
    CString GetShapeName() const override { return "Cone"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
