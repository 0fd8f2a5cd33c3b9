// IwBSplineCurve: curves joined end to end into one.
#include "kernel/IwBSplineCurve.h"

#include "kernel/CurveData.h"

#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>

// Grows the curve piece by piece in list order. One null or empty piece fails the whole join, so
// the caller gets the complete curve or nothing.
std::unique_ptr<IwBSplineCurve> IwBSplineCurve::Join(const std::vector<const IwBSplineCurve*>& pieces, double tolerance)
{
    if (pieces.empty())
        return nullptr;
    try {
        GeomConvert_CompCurveToBSplineCurve joined;
        for (const IwBSplineCurve* piece : pieces) {
            if (!piece || piece->IsEmpty())
                return nullptr;
            Handle(Geom_BSplineCurve) copy = Handle(Geom_BSplineCurve)::DownCast(piece->Data().curve->Copy());
            // Add answers false when the piece meets neither end of the curve so far within the
            // tolerance, so a gap gives null.
            if (!joined.Add(copy, tolerance, true))
                return nullptr;
        }
        auto curve = std::make_unique<IwBSplineCurve>();
        curve->Data().curve = joined.BSplineCurve();
        return curve;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}
