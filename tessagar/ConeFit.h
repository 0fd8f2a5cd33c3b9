#pragma once
// Least-squares cone: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/GeomFit.h"

class ConeFit : public GeomFit
{
public:
    ConeFit();
    int GetMinPoints() const override { return 6; }
    CString GetShapeName() const override { return "Cone"; }
    const GFCone* GetGeometry() const override { return m_shape.get(); }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFCone& guess) { m_guess = std::make_unique<GFCone>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFCone> m_shape, m_guess;
};
