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
    // Later fits hold the radius at this value (the points' unit) and fit the centre alone.
    void SetFixedRadius(bool fixed, double radius)
    {
        m_fixedRadius = fixed;
        m_radius = radius;
    }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    bool m_fixedRadius = false;
    double m_radius = 0.0;
};
