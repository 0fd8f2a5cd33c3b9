#pragma once
// Least-squares sphere: algebraic start, then orthogonal distances.
#include "tessagar/GeomFit.h"

class SphereFit : public GeomFit
{
public:
    SphereFit();
    int GetMinPoints() const override { return 4; }
    CString GetShapeName() const override { return "Sphere"; }
    const GFSphere* GetGeometry() const override { return m_shape.get(); }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFSphere& guess) { m_guess = std::make_unique<GFSphere>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFSphere> m_shape, m_guess;
};
