// IwBSplineCurve: the cubic curve through given points.
#include "kernel/IwBSplineCurve.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"

#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>

std::unique_ptr<IwBSplineCurve> IwBSplineCurve::CreateInterpolating(const std::vector<IwVector3d>& points,
                                                                    double tolerance)
{
    if (points.size() < 4)
        return nullptr;
    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i] - points[i - 1]).Length() <= tolerance)
            return nullptr;
    Handle(TColgp_HArray1OfPnt) through = new TColgp_HArray1OfPnt(1, int(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        through->SetValue(int(i) + 1, kernel::ToPnt(points[i]));
    try {
        GeomAPI_Interpolate interpolation(through, false, tolerance);
        interpolation.Perform();
        if (!interpolation.IsDone())
            return nullptr;
        auto curve = std::make_unique<IwBSplineCurve>();
        curve->Data().curve = interpolation.Curve();
        return curve;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}
