#pragma once
// A B-spline surface of the kernel from its full description, in its owner's coordinates.
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwSurfaces.h"

#include <vector>

class IwBSplineSurface : public IwSurface
{
public:
    // An empty surface until SetCanonical succeeds.
    IwBSplineSurface();
    // A deep copy.
    std::unique_ptr<IwBSplineSurface> Copy() const;

    // The surface the profile sweeps along the path, within the tolerance: the profile is drawn about
    // the world origin across the world X axis, which runs along the path's first tangent, and keeps
    // its attitude to the path as it goes. An error, result untouched, for an empty curve, a
    // tolerance that is not positive or a sweep that fails.
    static IwStatus CreateSweptSurface(const IwBSplineCurve& profile, const IwBSplineCurve& path, double tolerance,
                                       std::unique_ptr<IwBSplineSurface>& surface);

    // The surface of the degrees, the control points (U outer, V inner: point (i, j) at i * nV + j),
    // every knot with its multiplicity (equal neighbouring knots are merged) and the weights (empty
    // or all 1: non-rational). The form and knot type tags are not needed by this kernel. An error,
    // the surface left as it was, when the description does not make a surface.
    IwStatus SetCanonical(int uDegree, int vDegree, const std::vector<IwVector3d>& points, int form,
                          const std::vector<unsigned long>& uMultiplicities,
                          const std::vector<unsigned long>& vMultiplicities, const std::vector<double>& uKnots,
                          const std::vector<double>& vKnots, int knotType, const std::vector<double>& weights);

    bool IsEmpty() const;
    bool IsRational() const;
    int GetControlPointCountU() const;
    int GetControlPointCountV() const;
    // Control point (i, j) (from 0) and its weight (1 on a non-rational surface).
    void GetControlPoint(int i, int j, IwVector3d& point, double& weight) const;
    // The box of the surface over its parameter domain.
    IwExtent3d CalculateBoundingBox() const;
    // Restricts the surface to the part of its domain inside [u0, u1] x [v0, v1]; an error when that
    // holds no area of it.
    IwStatus Trim(double u0, double u1, double v0, double v1);
    // Maps the parameter domain linearly onto [u0, u1] x [v0, v1]; the geometry stays.
    IwStatus Reparametrize(double u0, double u1, double v0, double v1);
};
