#pragma once
// Least-squares plane: the normal turned towards the positive-side point.
#include "tessagar/GeomFit.h"

class PlaneFit : public GeomFit
{
public:
    PlaneFit();
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Plane"; }
    const GFPlane* GetGeometry() const override { return m_shape.get(); }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    // The start of a refit.
    void SetGuess(const GFPlane& guess) { m_guess = std::make_unique<GFPlane>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFPlane> m_shape, m_guess;
};
