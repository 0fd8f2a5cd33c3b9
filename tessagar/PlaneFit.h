#pragma once
// Least-squares plane: the normal turned towards the positive-side point.
#include "olmarek/VectorArray.h"
#include "tessagar/ShapeFit.h"

class PlaneFit : public ShapeFit<GFPlane>
{
    DECLARE_DYNCREATE(PlaneFit)
public:
    PlaneFit();
    // Set: points spread too little across their line to fix the plane's tilt well are refused.
    int m_bRequireSpread = 0;
    // The placement of the plane being refitted: a refit keeps its normal's sense and lays its X axis
    // into the fitted plane. After a fit, the fitted plane's placement (GetPlacement).
    Transform m_placement;
    int GetMinPoints() const override { return 3; }
    CString GetShapeName() const override { return "Plane"; }
    bool Project(const Vector& point, Vector& foot, Vector& normal) const override;
    // The fitted plane's frame: its origin on the plane at the points' centre, Z along the normal and X
    // along the start placement's X axis laid into the plane (the world X axis without a start; the
    // world Y axis when that X is the normal). Identity before a fit.
    Transform GetPlacement() const;
    // The convex outline of the used points in that frame (z dropped), counter-clockwise seen from +Z.
    // With `exteriorOnly` the points lying on an outline edge between two corners are left out. Empty
    // before a fit.
    void GetBoundingPoints(VectorArray& points, bool exteriorOnly) const;
    // The plane through three points: the first point and the unit normal (b - a) x (c - a); false
    // when the points lie on one line.
    static bool ThreePtPlane(const Vector& a, const Vector& b, const Vector& c, Vector& point, Vector& normal);

protected:
    bool Solve(const tessagar::PointSet& points, CString& reason) override;
    bool GetResidualPlane(Vector& point, Vector& normal) const override;
    // Without offsets the answer is the smallest principal axis through the mean.
    bool SolvesFromMomentsAlone() const override { return true; }
    void ReportShape(CStringArray& lines) const override;
    void AddCardinalPoints(VectorNamedArray& points) const override;
};
