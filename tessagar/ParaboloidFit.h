#pragma once
// Least-squares paraboloid: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/ShapeFit.h"

class ParaboloidFit : public ShapeFit<GFParaboloid>
{
    DECLARE_DYNCREATE(ParaboloidFit)
public:
    ParaboloidFit();
    int GetMinPoints() const override { return 6; }
    CString GetShapeName() const override { return "Paraboloid"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
