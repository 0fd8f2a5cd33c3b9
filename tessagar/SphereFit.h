#pragma once
// Least-squares sphere: algebraic start, then orthogonal distances.
#include "tessagar/ShapeFit.h"

class SphereFit : public ShapeFit<GFSphere>
{
    DECLARE_DYNCREATE(SphereFit)
public:
    SphereFit();
    int GetMinPoints() const override { return 4; }
    // 1: the offsets lie outside the sphere, as a probe touching a ball; 0: inside, as in a socket.
    int m_bOutsideOffsets = 1;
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
    double OffsetSense() const override { return m_bOutsideOffsets ? 1.0 : -1.0; }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    bool m_fixedRadius = false;
    double m_radius = 0.0;
};
