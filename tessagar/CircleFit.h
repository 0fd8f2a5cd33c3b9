#pragma once
// Least-squares circle in space: plane and circle together minimise the squared distances of the
// points from the circle (height above its plane and radial miss within it).
#include "tessagar/ShapeFit.h"

class CircleFit : public ShapeFit<GFCircle>
{
    DECLARE_DYNCREATE(CircleFit)
public:
    CircleFit();
    // 1 (a pin): the offsets lie outside the circle, as a probe touching a pin; 0 (a hole): inside.
    int m_bOutsideOffsets = 1;
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Circle"; }
    // The closest point of the circle; the normal is radial, in the circle's plane.
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    // The distance from the circle carried in by the offset within the plane, signed as the radial miss.
    double Residual(const Vector& point, const Vector& foot, const Vector& normal, double target) const override;
    double OffsetSense() const override { return m_bOutsideOffsets ? 1.0 : -1.0; }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
