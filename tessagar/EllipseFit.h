#pragma once
// Least-squares ellipse in space: the plane of the points, then orthogonal distances within it,
// started from the algebraic conic (or a circle when the conic is no ellipse).
#include "tessagar/GeomFit.h"

class EllipseFit : public GeomFit
{
public:
    EllipseFit();
    int GetMinPoints() const override { return 5; }
    CString GetShapeName() const override { return "Ellipse"; }
    const GFEllipse* GetGeometry() const override { return m_shape.get(); }
    // The closest point of the ellipse; the normal lies in the ellipse's plane.
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFEllipse& guess) { m_guess = std::make_unique<GFEllipse>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFEllipse> m_shape, m_guess;
};
