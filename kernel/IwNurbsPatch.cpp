/*
 * Builds a face on a NURBS surface over the overlap of the requested range and the surface's own,
 * then stores it in a compound. The model is touched only after the face is made, so a failure
 * leaves it unchanged.
 */
#include "kernel/IwNurbsPatch.h"

#include "kernel/BrepData.h"
#include "kernel/NurbsData.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <cmath>

IwStatus IwBrepFromNurbsPatch(const IwNurbsSurfaceData& surface, double u0, double u1, double v0, double v1,
                              IwBrep& brep)
{
    if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(v1))
        return IW_ERR_GENERAL;
    Handle(Geom_BSplineSurface) geometry = kernel::MakeBSplineSurface(surface);
    if (geometry.IsNull())
        return IW_ERR_GENERAL;
    double su0, su1, sv0, sv1;
    geometry->Bounds(su0, su1, sv0, sv1);
    u0 = std::max(u0, su0);
    u1 = std::min(u1, su1);
    v0 = std::max(v0, sv0);
    v1 = std::min(v1, sv1);
    // A request of [2, 3] on a surface running over [0, 1] clips to [2, 1] and is refused here, as
    // is a range of zero width.
    if (!(u1 > u0) || !(v1 > v0))
        return IW_ERR_GENERAL;
    try {
        BRepBuilderAPI_MakeFace face(geometry, u0, u1, v0, v1, 1e-7);
        if (!face.IsDone())
            return IW_ERR_GENERAL;
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        builder.Add(compound, face.Face());
        brep.Data().SetShape(compound);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
