// Planar faces bounded by closed curves, and the curve operations they are built with.
#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopoDS_Wire.hxx>

bool IwBSplineCurve::IsClosed(double first, double last, double tolerance) const
{
    // Written as a negation so that a NaN parameter is refused along with an empty or backward
    // range.
    if (IsEmpty() || !(last > first))
        return false;
    return m_data->curve->Value(first).Distance(m_data->curve->Value(last)) <= tolerance;
}

void IwBSplineCurve::GetControlPoint(int index, IwVector3d& point, double& weight) const
{
    // Indices are zero-based here while the kernel's poles count from 1, so index 0 reads pole 1;
    // SetControlPoint shifts the same way.
    point = kernel::FromXYZ(m_data->curve->Pole(index + 1).XYZ());
    weight = m_data->curve->Weight(index + 1);
}

void IwBSplineCurve::SetControlPoint(int index, const IwVector3d& point, double weight)
{
    m_data->curve->SetPole(index + 1, kernel::ToPnt(point), weight);
}

namespace
{
// The planar face that the closed wire bounds, its outward side along the normal.
IwStatus PlanarFaceInWire(const TopoDS_Wire& wire, const IwVector3d& normal, kernel::BrepData& data)
{
    // An open wire encloses no area, so it is refused before a face is tried.
    if (!BRep_Tool::IsClosed(wire))
        return IW_ERR_GENERAL;
    // The flag accepts planar wires only; a loop that does not lie in one plane fails instead of
    // getting a curved surface.
    BRepBuilderAPI_MakeFace made(wire, Standard_True);
    if (!made.IsDone())
        return IW_ERR_GENERAL;
    TopoDS_Face face = made.Face();
    const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    if (plane.IsNull())
        return IW_ERR_GENERAL;
    // The plane's axis is the outward side only for a forward face. With axis (0,0,1) on a
    // reversed face, outward is (0,0,-1); a wanted normal of (0,0,1) gives the product -1 and the
    // face is turned.
    gp_Dir outward = plane->Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED)
        outward.Reverse();
    if (outward.X() * normal.x + outward.Y() * normal.y + outward.Z() * normal.z < 0)
        face.Reverse();
    data.SetShape(face);
    return IW_SUCCESS;
}
} // namespace

IwStatus IwBrep::CreatePlanarFaceWith3DCurves(const IwBSplineCurve& curve, const IwVector3d& normal)
{
    return CreatePlanarFaceWith3DCurves(std::vector<const IwBSplineCurve*>{&curve}, normal);
}

IwStatus IwBrep::CreatePlanarFaceWith3DCurves(const std::vector<const IwBSplineCurve*>& loop, const IwVector3d& normal)
{
    if (loop.empty())
        return IW_ERR_GENERAL;
    try {
        BRepBuilderAPI_MakeWire wire;
        for (const IwBSplineCurve* curve : loop) {
            if (!curve || curve->IsEmpty())
                return IW_ERR_GENERAL;
            BRepBuilderAPI_MakeEdge edge(curve->Data().curve);
            if (!edge.IsDone())
                return IW_ERR_GENERAL;
            // Each edge must connect to the wire built so far, so the curves have to come in an
            // order that keeps the wire connected.
            wire.Add(edge.Edge());
            if (!wire.IsDone())
                return IW_ERR_GENERAL;
        }
        return PlanarFaceInWire(wire.Wire(), normal, *m_data);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}
