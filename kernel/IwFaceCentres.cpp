#include "kernel/IwFaceCentres.h"

#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

bool IwFaceCentresAndNormals(const IwBrep& brep, std::vector<IwVector3d>& centres, std::vector<IwVector3d>& normals)
{
    centres.clear();
    normals.clear();
    const int count = brep.GetFaceCount();
    for (int f = 0; f < count; ++f) {
        const TopoDS_Face& face = brep.Data().Face(f);
        double u0, u1, v0, v1;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        const double u = 0.5 * (u0 + u1);
        const double v = 0.5 * (v0 + v1);
        BRepGProp_Face evaluator(face);
        gp_Pnt point;
        gp_Vec unused;
        evaluator.Normal(u, v, point, unused);
        centres.push_back(kernel::FromXYZ(point.XYZ()));
        normals.push_back(kernel::FaceNormal(face, u, v));
    }
    return count > 0;
}
