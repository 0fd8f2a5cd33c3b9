#pragma once
// Least-squares line: through the mean along the principal direction; its defining points span the
// data. Distances to a line have no sign, so offsets do not apply.
#include "tessagar/ShapeFit.h"

class LineFit : public ShapeFit<GFLine>
{
    DECLARE_DYNCREATE(LineFit)
public:
    LineFit();
    int GetMinPoints() const override { return 2; }
    CString GetShapeName() const override { return "Line"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
