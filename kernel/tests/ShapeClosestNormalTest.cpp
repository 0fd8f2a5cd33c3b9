// The normal at a face hit of the closest-point search against kernel::FaceNormal of the hit face
// at the hit's parameters: planes, cylinders, cones and spheres, forward and reversed, of shapes
// placed by a location and mirrored into left-handed axes, and a free-form face.
#include "kernel/BrepData.h"
#include "kernel/IwShapeClosest.h"
#include "testsupport/kernel/SampleModels.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kernel::ShapeClosest;

// A drilled block, a cone and a sphere, as made, reversed, placed by a location and mirrored.
std::vector<std::pair<std::string, TopoDS_Shape>> Shapes()
{
    TopoDS_Shape block = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 40, 30, 10).Shape();
    // The drill runs from z = -1 to z = 11, past the block's faces at 0 and 10, so the hole goes
    // right through and neither end of the drill lies in the plane of a block face.
    block = BRepAlgoAPI_Cut(block, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(20, 15, -1), gp::DZ()), 6, 12).Shape())
                .Shape();
    const std::vector<std::pair<std::string, TopoDS_Shape>> made{
        {"drilled block", block},
        {"cone", BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(5, 5, 0), gp_Dir(0, 1, 1)), 8.0, 3.0, 12.0).Shape()},
        {"sphere", BRepPrimAPI_MakeSphere(gp_Pnt(-3, 2, 1), 9.0).Shape()},
    };
    gp_Trsf move, mirror;
    move.SetRotation(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, -1, 2)), 1.1);
    // Must follow SetRotation: it replaces the translation that turning about (1, 2, 3) gave and
    // keeps the rotation, whereas the other order would lose this vector.
    move.SetTranslationPart(gp_Vec(4, -6, 9));
    mirror.SetMirror(gp_Ax2(gp_Pnt(2, 0, 0), gp_Dir(1, 0.2, 0)));
    std::vector<std::pair<std::string, TopoDS_Shape>> shapes;
    for (const auto& [name, shape] : made) {
        shapes.push_back({name, shape});
        shapes.push_back({name + " reversed", shape.Reversed()});
        shapes.push_back({name + " placed", shape.Moved(TopLoc_Location(move))});
        // A reflection turns right-handed axes into left-handed ones, which a location made of a
        // rotation and a shift cannot do. The copy flag gives the mirrored shape its own geometry,
        // so the shapes pushed before it stay as they were.
        shapes.push_back({name + " mirrored", BRepBuilderAPI_Transform(shape, mirror, true).Shape()});
    }
    shapes.push_back({"free-form", sample::BSplineFace()->Data().shape});
    return shapes;
}

TEST(ShapeClosestNormal, AsTheFaceNormalOfTheHitFace)
{
    for (const auto& [name, shape] : Shapes()) {
        SCOPED_TRACE(name);
        const ShapeClosest closest(shape);
        int faceHits = 0;
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
            const TopoDS_Face& face = TopoDS::Face(faces.Current());
            double umin, umax, vmin, vmax;
            BRepTools::UVBounds(face, umin, umax, vmin, vmax);
            const BRepAdaptor_Surface surface(face);
            // The steps stay at 0.2 to 0.8 of the parameter box, clear of its borders. With three
            // offsets along the normal that makes 48 points a face.
            for (int a = 1; a < 5; ++a)
                for (int b = 1; b < 5; ++b) {
                    const double u = umin + (umax - umin) * a / 5.0, v = vmin + (vmax - vmin) * b / 5.0;
                    const IwVector3d n = kernel::FaceNormal(face, u, v);
                    for (double off : {-0.4, 0.0, 0.7}) {
                        const gp_Pnt p = surface.Value(u, v).Translated(gp_Vec(n.x, n.y, n.z) * off);
                        ShapeClosest::Hit hit;
                        ASSERT_TRUE(closest.Find(p, hit));
                        // The box ignores the trims, so a point may lie over a hole. On the
                        // block's top, (16, 12) is 5 from the drill's axis at (20, 15) with radius
                        // 6; lifted by 0.7 it is nearest to the rim, an edge, which has no single
                        // face normal to compare.
                        if (hit.support != ShapeClosest::Support::Face)
                            continue;
                        ++faceHits;
                        // The hit may be on another face than the one the point was made from, so
                        // the expected normal comes from the hit's own face and parameters.
                        const IwVector3d expected = kernel::FaceNormal(TopoDS::Face(*hit.shape), hit.u, hit.v);
                        EXPECT_NEAR((closest.FaceNormal(hit) - expected).Length(), 0.0, 1e-12)
                            << "point " << p.X() << ", " << p.Y() << ", " << p.Z();
                    }
                }
        }
        // Without this a shape whose hits were all on edges or vertices would pass with nothing
        // compared.
        EXPECT_GT(faceHits, 20);
    }
}

} // namespace
