/*
 * Takes each distinct edge of the model, cuts its space curve to the edge's own parameter range
 * and converts the piece to a B-spline.
 */
#include "kernel/IwBrepEdgeCurves.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"

#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

std::vector<std::unique_ptr<IwBSplineCurve>> CopyEdgeCurves(const IwBrep& brep)
{
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    if (brep.IsEmpty())
        return curves;
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(brep.Data().shape, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.FindKey(i));
        std::unique_ptr<IwBSplineCurve> copy;
        double first = 0.0, last = 0.0;
        // BRep_Tool::Curve applies the edge's location, which puts the copy in the model's
        // coordinates.
        Handle(Geom_Curve) curve =
            BRep_Tool::Degenerated(edge) ? Handle(Geom_Curve)() : BRep_Tool::Curve(edge, first, last);
        if (!curve.IsNull() && last > first) {
            try {
                copy = std::make_unique<IwBSplineCurve>();
                copy->Data().curve = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
            } catch (const Standard_Failure&) {
                copy.reset();
            }
        }
        // Pushed even when null, so that entry i stays paired with edge i + 1 of the map; a failed
        // conversion leaves a gap and does not shift the later curves.
        curves.push_back(std::move(copy));
    }
    return curves;
}
