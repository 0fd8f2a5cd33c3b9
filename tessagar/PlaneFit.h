#pragma once
// Least-squares plane: the normal turned towards the positive-side point.
#include "tessagar/ShapeFit.h"

class PlaneFit : public ShapeFit<GFPlane>
{
public:
    PlaneFit();
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Plane"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
