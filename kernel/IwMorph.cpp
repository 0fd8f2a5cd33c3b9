#include "kernel/IwMorph.h"

#include "kernel/BrepData.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>

namespace
{
// Limits of the approximating B-spline surface: pieces and degree.
constexpr int kMaxPieces = 16, kMaxDegree = 8;
} // namespace

IwStatus MorphFaceToPoints(const IwBrep& nominal, int face, const std::vector<IwVector3d>& points, double tolerance,
                           IwBrep& morphed)
{
    if (points.empty() || face < 0 || face >= nominal.GetFaceCount())
        return IW_ERR_GENERAL;
    try {
        const TopoDS_Face& source = nominal.Data().Face(face);
        Handle(Geom_Surface) surface = BRep_Tool::Surface(source);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        BRepTools::UVBounds(source, u0, u1, v0, v1);
        GeomPlate_BuildPlateSurface plate(3, 10, 3, 1e-5, tolerance);
        plate.LoadInitSurface(surface);
        for (const IwVector3d& point : points)
            plate.Add(new GeomPlate_PointConstraint(kernel::ToPnt(point), 0, tolerance));
        plate.Perform();
        if (!plate.IsDone())
            return IW_ERR_GENERAL;
        Handle(GeomPlate_Surface) bent = plate.Surface();
        bent->SetBounds(u0, u1, v0, v1);
        GeomPlate_MakeApprox approximation(bent, tolerance, kMaxPieces, kMaxDegree, 10 * tolerance, -1);
        Handle(Geom_BSplineSurface) result = approximation.Surface();
        if (result.IsNull())
            return IW_ERR_GENERAL;
        BRepBuilderAPI_MakeFace made(result, tolerance);
        if (!made.IsDone())
            return IW_ERR_GENERAL;
        morphed.Data().SetShape(made.Face());
        morphed.Data().faceIds.assign(1, 0);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
