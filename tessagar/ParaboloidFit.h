#pragma once
// Least-squares paraboloid: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/GeomFit.h"

class ParaboloidFit : public GeomFit
{
public:
    ParaboloidFit();
    int GetMinPoints() const override { return 6; }
    CString GetShapeName() const override { return "Paraboloid"; }
    const GFParaboloid* GetGeometry() const override { return m_shape.get(); }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFParaboloid& guess) { m_guess = std::make_unique<GFParaboloid>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFParaboloid> m_shape, m_guess;
};
