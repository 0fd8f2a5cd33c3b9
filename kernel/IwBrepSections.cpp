// IwBrep: the curves where a model meets another model or a plane.
#include "kernel/IwBrep.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

namespace
{

// One curve along the wire's edges in their order; null when an edge has no curve or cannot be joined.
Handle(Geom_BSplineCurve) WireCurve(const TopoDS_Wire& wire, double tolerance)
{
    GeomConvert_CompCurveToBSplineCurve joined;
    bool any = false;
    for (BRepTools_WireExplorer edges(wire); edges.More(); edges.Next()) {
        double first = 0.0, last = 0.0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edges.Current(), first, last);
        if (curve.IsNull())
            return nullptr;
        Handle(Geom_BSplineCurve) piece = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
        if (edges.Orientation() == TopAbs_REVERSED)
            piece->Reverse();
        if (!joined.Add(piece, tolerance, true))
            return nullptr;
        any = true;
    }
    return any ? joined.BSplineCurve() : nullptr;
}

// The section's edges connected into wires, one curve each.
IwStatus SectionCurves(BRepAlgoAPI_Section& section, double tolerance,
                       std::vector<std::unique_ptr<IwBSplineCurve>>& curves)
{
    section.Approximation(true);
    section.ComputePCurveOn1(false);
    section.Build();
    if (!section.IsDone())
        return IW_ERR_GENERAL;
    Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
    for (TopExp_Explorer edge(section.Shape(), TopAbs_EDGE); edge.More(); edge.Next())
        edges->Append(edge.Current());
    if (edges->IsEmpty())
        return IW_SUCCESS;
    Handle(TopTools_HSequenceOfShape) wires;
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, tolerance, false, wires);
    for (int i = 1; i <= wires->Length(); ++i) {
        Handle(Geom_BSplineCurve) joined = WireCurve(TopoDS::Wire(wires->Value(i)), tolerance);
        if (joined.IsNull())
            return IW_ERR_GENERAL;
        auto curve = std::make_unique<IwBSplineCurve>();
        curve->Data().curve = joined;
        curves.push_back(std::move(curve));
    }
    return IW_SUCCESS;
}

} // namespace

IwStatus IwBrep::IntersectFace(int face, const IwBrep& other, double tolerance,
                               std::vector<std::unique_ptr<IwBSplineCurve>>& curves) const
{
    if (face < 0 || face >= GetFaceCount() || other.IsEmpty())
        return IW_ERR_GENERAL;
    try {
        BRepAlgoAPI_Section section(m_data->Face(face), other.m_data->shape, false);
        return SectionCurves(section, tolerance, curves);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

IwStatus IwBrep::SectionWithPlane(const IwVector3d& origin, const IwVector3d& normal, double tolerance,
                                  std::vector<std::unique_ptr<IwBSplineCurve>>& curves) const
{
    if (IsEmpty() || normal.Length() == 0.0)
        return IW_ERR_GENERAL;
    try {
        BRepAlgoAPI_Section section(m_data->shape, gp_Pln(kernel::ToPnt(origin), gp_Dir(normal.x, normal.y, normal.z)),
                                    false);
        return SectionCurves(section, tolerance, curves);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}
