#pragma once
// Least-squares sphere: algebraic start, then orthogonal distances.
#include "tessagar/ShapeFit.h"

class SphereFit : public ShapeFit<GFSphere>
{
public:
    SphereFit();
    int GetMinPoints() const override { return 4; }
    CString GetShapeName() const override { return "Sphere"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
