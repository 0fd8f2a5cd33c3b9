#pragma once
// Least-squares paraboloid: orthogonal distances about an axis, started from each principal direction of
// the points (or from the shape being refitted) and the best minimum kept.
#include "tessagar/ShapeFit.h"

class ParaboloidFit : public ShapeFit<GFParaboloid>
{
    DECLARE_DYNCREATE(ParaboloidFit)
public:
    ParaboloidFit();
    // 1: the offsets lie on the side the profile normal points to, away from the focus (outside the
    // bowl); 0: on the focus side.
    int m_bOutsideOffsets = 1;
    // The paraboloid being refitted, a refit's start: its placement (origin the focus, Z the axis into
    // the bowl) and parameter P (four times the focal length). After a fit, the fitted paraboloid's,
    // with its length (the depth of the farthest point below the rim): the X axis the start's laid
    // perpendicular to the fitted axis.
    Transform m_placement;
    double m_parameter = 0.0;
    double m_length = 0.0;
    int GetMinPoints() const override { return 6; }
    CString GetShapeName() const override { return "Paraboloid"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    double OffsetSense() const override { return m_bOutsideOffsets ? 1.0 : -1.0; }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
