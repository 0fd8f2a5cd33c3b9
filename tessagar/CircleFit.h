#pragma once
// Least-squares circle in space: the plane of the points, then orthogonal distances within it.
#include "tessagar/GeomFit.h"

class CircleFit : public GeomFit
{
public:
    CircleFit();
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Circle"; }
    const GFCircle* GetGeometry() const override { return m_shape.get(); }
    // The closest point of the circle; the normal is radial, in the circle's plane.
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFCircle& guess) { m_guess = std::make_unique<GFCircle>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFCircle> m_shape, m_guess;
};
