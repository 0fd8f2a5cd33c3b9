#include "kernel/IwFaceClassify.h"

#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>

IwStatus IwClassifyPointOnFace(const IwBrep& brep, int face, const IwVector3d& p, double tolerance, int& pointClass)
{
    if (face < 0 || face >= brep.GetFaceCount())
        return IW_ERR_GENERAL;
    try {
        const TopoDS_Face& shape = brep.Data().Face(face);
        const double tol = std::max(tolerance, BRep_Tool::Tolerance(shape));
        const gp_Pnt point = kernel::ToPnt(p);
        Handle(Geom_Surface) surface = BRep_Tool::Surface(shape);
        if (surface.IsNull())
            return IW_ERR_GENERAL;
        GeomAPI_ProjectPointOnSurf foot(point, surface);
        if (foot.NbPoints() == 0)
            return IW_ERR_GENERAL;
        if (foot.LowerDistance() > tol) {
            pointClass = IW_PC_OUTSIDE;
            return IW_SUCCESS;
        }
        double u, v;
        foot.LowerDistanceParameters(u, v);
        switch (BRepClass_FaceClassifier(shape, gp_Pnt2d(u, v), tol).State()) {
        case TopAbs_IN:
            pointClass = IW_PC_INTERIOR;
            break;
        case TopAbs_ON: {
            pointClass = IW_PC_EDGE;
            for (TopExp_Explorer it(shape, TopAbs_VERTEX); it.More(); it.Next())
                if (BRep_Tool::Pnt(TopoDS::Vertex(it.Current())).Distance(point) <= tol) {
                    pointClass = IW_PC_VERTEX;
                    break;
                }
            break;
        }
        case TopAbs_OUT:
            pointClass = IW_PC_OUTSIDE;
            break;
        default:
            return IW_ERR_GENERAL;
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
