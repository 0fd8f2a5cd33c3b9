#include "kernel/IwFaceCentres.h"

#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <algorithm>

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

namespace
{
// The i-th of n values over [low, high]; the middle when n is 1 or less.
double GridValue(double low, double high, int i, int n)
{
    return n <= 1 ? 0.5 * (low + high) : low + (high - low) * i / (n - 1);
}
} // namespace

bool IwSampleFacePoints(const IwBrep& brep, int a, int b, std::vector<std::vector<IwVector3d>>& points)
{
    points.clear();
    bool any = false;
    for (int f = 0; f < brep.GetFaceCount(); ++f) {
        const TopoDS_Face& face = brep.Data().Face(f);
        double u0, u1, v0, v1;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        const double du = 0.3 * (u1 - u0);
        const double dv = 0.3 * (v1 - v0);
        u0 += du, u1 -= du, v0 += dv, v1 -= dv;
        Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
        const double tolerance = BRep_Tool::Tolerance(face);
        std::vector<IwVector3d> inside;
        for (int i = 0; i < std::max(a, 1); ++i)
            for (int j = 0; j < std::max(b, 1); ++j) {
                const gp_Pnt2d uv(GridValue(u0, u1, i, a), GridValue(v0, v1, j, b));
                if (BRepClass_FaceClassifier(face, uv, tolerance).State() == TopAbs_IN)
                    inside.push_back(kernel::FromXYZ(surface->Value(uv.X(), uv.Y()).XYZ()));
            }
        any = any || !inside.empty();
        points.push_back(std::move(inside));
    }
    return any;
}

std::vector<std::vector<IwVector3d>> IwFaceGridRows(const IwBrep& brep, int face, int a, int b)
{
    std::vector<std::vector<IwVector3d>> rows;
    if (face < 0 || face >= brep.GetFaceCount())
        return rows;
    const TopoDS_Face& shape = brep.Data().Face(face);
    double u0, u1, v0, v1;
    BRepTools::UVBounds(shape, u0, u1, v0, v1);
    Handle(Geom_Surface) surface = BRep_Tool::Surface(shape);
    const double tolerance = BRep_Tool::Tolerance(shape);
    for (int i = 0; i < std::max(a, 1); ++i) {
        std::vector<IwVector3d> row;
        for (int j = 0; j < std::max(b, 1); ++j) {
            const gp_Pnt2d uv(GridValue(u0, u1, i, a), GridValue(v0, v1, j, b));
            const TopAbs_State state = BRepClass_FaceClassifier(shape, uv, tolerance).State();
            if (state == TopAbs_IN || state == TopAbs_ON)
                row.push_back(kernel::FromXYZ(surface->Value(uv.X(), uv.Y()).XYZ()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
