#pragma once
// Least-squares cylinder: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/GeomFit.h"

class CylinderFit : public GeomFit
{
public:
    CylinderFit();
    int GetMinPoints() const override { return 5; }
    CString GetShapeName() const override { return "Cylinder"; }
    const GFCylinder* GetGeometry() const override { return m_shape.get(); }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFCylinder& guess) { m_guess = std::make_unique<GFCylinder>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFCylinder> m_shape, m_guess;
};
