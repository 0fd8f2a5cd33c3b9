// A curve taken over again by its arc length.
#include "kernel/IwBSplineCurve.h"

#include "kernel/CurveData.h"

#include <Approx_CurvilinearParameter.hxx>
#include <BSplCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>

namespace
{
// The highest degree and the most pieces of the curve by arc length.
constexpr int kMaxDegree = 14, kMaxSegments = 1000;
} // namespace

IwStatus IwBSplineCurve::ReparametrizeWithArcLength(double tolerance)
{
    if (IsEmpty() || !(tolerance > 0))
        return IW_ERR_GENERAL;
    try {
        Handle(Adaptor3d_Curve) along = new GeomAdaptor_Curve(Data().curve);
        Approx_CurvilinearParameter approximation(along, tolerance, GeomAbs_C2, kMaxDegree, kMaxSegments);
        if (!approximation.IsDone() || !approximation.HasResult() || approximation.Curve3d().IsNull())
            return IW_ERR_GENERAL;
        // The kernel's curve runs over [0, 1] by the share of the length: stretched to the length.
        const double length = GetLength(tolerance);
        if (!(length > 0))
            return IW_ERR_GENERAL;
        Handle(Geom_BSplineCurve) byLength = approximation.Curve3d();
        TColStd_Array1OfReal knots(1, byLength->NbKnots());
        byLength->Knots(knots);
        BSplCLib::Reparametrize(0.0, length, knots);
        byLength->SetKnots(knots);
        Data().curve = byLength;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
