#pragma once
// Least-squares line: through the mean along the principal direction; its defining points span the
// data. Distances to a line have no sign, so offsets do not apply.
#include "tessagar/GeomFit.h"

class LineFit : public GeomFit
{
public:
    LineFit();
    int GetMinPoints() const override { return 2; }
    CString GetShapeName() const override { return "Line"; }
    const GFLine* GetGeometry() const override { return m_shape.get(); }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    void SetGuess(const GFLine& guess) { m_guess = std::make_unique<GFLine>(guess); }

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ClearShape() override { m_shape.reset(); }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;

private:
    std::unique_ptr<GFLine> m_shape, m_guess;
};
