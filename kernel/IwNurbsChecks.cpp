/*
 * Decides whether a B-spline record can become a kernel curve or surface by building one and
 * throwing it away. Surfaces and space curves go straight to the shared builders. A
 * parameter-plane curve is checked here: its counts first, then its flat knot list folded into
 * distinct values with multiplicities, then the Geom2d constructor, whose exception means invalid.
 */
#include "kernel/IwNurbsChecks.h"

#include "kernel/IwBSplineCurve.h"
#include "kernel/NurbsData.h"

#include <Geom2d_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <vector>

bool IwNurbsSurfaceValid(const IwNurbsSurfaceData& surface)
{
    return !kernel::MakeBSplineSurface(surface).IsNull();
}

bool IwNurbsCurveValid(const IwNurbsCurveData& curve)
{
    if (curve.dimension == 3)
        return IwCreateBSplineCurve(curve) != nullptr;
    const size_t count = curve.poles.size();
    // A flat knot vector holds poles + degree + 1 entries: 3 poles of degree 2 need 6 knots.
    if (curve.degree < 1 || count <= size_t(curve.degree) || curve.knots.size() != count + size_t(curve.degree) + 1 ||
        (!curve.weights.empty() && curve.weights.size() != count))
        return false;
    std::vector<double> values;
    std::vector<int> counts;
    for (double k : curve.knots) {
        if (!values.empty() && k < values.back())
            return false;
        // Repeats are matched exactly, so 0 0 0 1 1 1 becomes values 0, 1 with counts 3, 3.
        if (!values.empty() && k == values.back()) {
            ++counts.back();
        } else {
            values.push_back(k);
            counts.push_back(1);
        }
    }
    if (values.size() < 2)
        return false;
    TColgp_Array1OfPnt2d poles(1, int(count));
    TColStd_Array1OfReal weights(1, int(count));
    for (size_t i = 0; i < count; ++i) {
        poles.SetValue(int(i) + 1, gp_Pnt2d(curve.poles[i].x, curve.poles[i].y));
        weights.SetValue(int(i) + 1, curve.weights.empty() ? 1.0 : curve.weights[i]);
    }
    TColStd_Array1OfReal knots(1, int(values.size()));
    TColStd_Array1OfInteger mults(1, int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        knots.SetValue(int(i) + 1, values[i]);
        mults.SetValue(int(i) + 1, counts[i]);
    }
    try {
        Handle(Geom2d_BSplineCurve) made = new Geom2d_BSplineCurve(poles, weights, knots, mults, curve.degree);
        return !made.IsNull();
    } catch (const Standard_Failure&) {
        return false;
    }
}
