// The trim grid against Open CASCADE's polygon classifier made afresh for each face: every answer
// the grid gives is the classifier's, over the face's parameter box and its periodic copies and
// close to every edge, on faces of planes (one with holes closer than a cell), cylinders, cones,
// spheres, a torus, free-form surfaces and a model read back from STEP.
#include "kernel/BrepData.h"
#include "kernel/IwTrimGrid.h"
#include "testsupport/kernel/SampleModels.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Model
{
    std::string name;
    TopoDS_Shape shape;
};

std::vector<Model> Models()
{
    std::vector<Model> models;
    models.push_back({"plate with holes in three pieces", sample::PlateWithHoles(3)->Data().shape});
    models.push_back({"drilled plate", sample::DrilledPlate(2, 2)->Data().shape});
    models.push_back({"cylinder", sample::Cylinder()->Data().shape});
    models.push_back({"free-form face", sample::BSplineFace()->Data().shape});
    models.push_back({"extruded arc", sample::Extrusion(true)->Data().shape});
    models.push_back({"extruded wave", sample::Extrusion(false)->Data().shape});
    // A free-form face with a hole: the hole's parameter curve is a B-spline.
    models.push_back({"free-form face with a hole",
                      BRepAlgoAPI_Cut(sample::BSplineFace()->Data().shape,
                                      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(25, 25, -50), gp::DZ()), 8.0, 100.0).Shape())
                          .Shape()});
    TopoDS_Shape cone = BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 12.0, 0.0, 15.0).Shape();
    models.push_back(
        {"cone with a conical hole",
         BRepAlgoAPI_Cut(cone, BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0, 0, -1), gp::DZ()), 3.0, 1.0, 17.0).Shape())
             .Shape()});
    // Two square holes across a wall thinner than a cell.
    TopoDS_Shape walled = BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(40.0, 20.0, 2.0).Shape(),
                                          BRepPrimAPI_MakeBox(gp_Pnt(5, 5, -1), gp_Pnt(15, 15, 3)).Shape())
                              .Shape();
    walled = BRepAlgoAPI_Cut(walled, BRepPrimAPI_MakeBox(gp_Pnt(15.3, 5, -1), gp_Pnt(25.3, 15, 3)).Shape()).Shape();
    models.push_back({"plate with a thin wall between holes", walled});
    models.push_back({"sphere", BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 0), 9.0).Shape()});
    models.push_back({"half sphere", BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 0), 9.0, 0.0, 1.2, 3.0).Shape()});
    models.push_back({"torus", BRepPrimAPI_MakeTorus(gp_Ax2(), 20.0, 4.0).Shape()});
    models.push_back({"torus piece", BRepPrimAPI_MakeTorus(gp_Ax2(), 20.0, 4.0, 2.0).Shape()});
    // As the STEP reader gives a model back: its planes keep no parameter curves.
    const std::string path = testing::TempDir() + "trim_grid_plate.stp";
    const std::unique_ptr<IwBrep> plate = sample::DrilledPlate(1, 4);
    EXPECT_TRUE(sample::Write({plate.get()}, path, sample::Format::Step));
    STEPControl_Reader reader;
    EXPECT_EQ(reader.ReadFile(path.c_str()), IFSelect_RetDone);
    reader.TransferRoots();
    models.push_back({"drilled plate read from STEP", reader.OneShape()});
    return models;
}

// Parameters about the face: spread over its box and a period on either side, and on either side of
// every edge at distances from its tolerance to some cells, at its vertices too.
std::vector<gp_Pnt2d> Probes(const TopoDS_Face& face, double margin, std::mt19937& random)
{
    std::vector<gp_Pnt2d> probes;
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const BRepAdaptor_Surface surface(face, false);
    const double uSpread = surface.IsUPeriodic() ? surface.UPeriod() : 0.25 * (u1 - u0);
    const double vSpread = surface.IsVPeriodic() ? surface.VPeriod() : 0.25 * (v1 - v0);
    std::uniform_real_distribution<double> u(u0 - uSpread, u1 + uSpread), v(v0 - vSpread, v1 + vSpread);
    for (int i = 0; i < 1500; ++i)
        probes.emplace_back(u(random), v(random));
    const double extent = std::max(u1 - u0, v1 - v0);
    const double tolerance = BRep_Tool::Tolerance(face);
    std::vector<double> distances{0.0};
    for (const double d : {tolerance, 10.0 * tolerance, 0.5 * margin, margin, 2.0 * margin, 5.0 * margin,
                           1e-3 * extent, 1e-2 * extent, 3e-2 * extent}) {
        distances.push_back(d);
        distances.push_back(-d);
    }
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        double first, last;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), face, first, last);
        if (pcurve.IsNull())
            continue;
        for (int k = 0; k <= 16; ++k) {
            gp_Pnt2d p;
            gp_Vec2d d;
            pcurve->D1(first + (last - first) * k / 16.0, p, d);
            const gp_Vec2d across = d.Magnitude() > 1e-12 ? gp_Vec2d(-d.Y(), d.X()).Normalized() : gp_Vec2d(0, 1);
            for (const double distance : distances) {
                probes.push_back(p.Translated(across * distance));
                probes.push_back(p.Translated(gp_Vec2d(distance, distance)));
            }
        }
    }
    return probes;
}

TEST(TrimGrid, AnswersAsTheExactClassifierWhereverItAnswers)
{
    std::mt19937 random(11);
    size_t answered = 0, spread = 0;
    for (const Model& model : Models()) {
        SCOPED_TRACE(model.name);
        ASSERT_FALSE(model.shape.IsNull());
        int faces = 0;
        for (TopExp_Explorer f(model.shape, TopAbs_FACE); f.More(); f.Next(), ++faces) {
            SCOPED_TRACE(testing::Message() << "face " << faces);
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            const kernel::TrimGrid grid(face);
            ASSERT_TRUE(grid.Made());
            const BRepTopAdaptor_FClass2d exact(face, BRep_Tool::Tolerance(face));
            const std::vector<gp_Pnt2d> probes = Probes(face, grid.Margin(), random);
            for (size_t i = 0; i < probes.size(); ++i) {
                const kernel::TrimGrid::Answer answer = grid.Classify(probes[i]);
                if (answer == kernel::TrimGrid::Answer::Unknown)
                    continue;
                const bool inside = exact.Perform(probes[i]) == TopAbs_IN;
                EXPECT_EQ(answer == kernel::TrimGrid::Answer::Inside, inside)
                    << "at " << probes[i].X() << ", " << probes[i].Y();
                answered += i < 1500 ? 1 : 0;
            }
            spread += 1500;
        }
    }
    // Far from the trims the grid answers: most of the spread points.
    EXPECT_GT(double(answered), 0.8 * double(spread));
}

TEST(TrimGrid, AFaceWithAnEdgeWithoutParameterCurveIsLeftToTheExactClassifier)
{
    const TopoDS_Shape shape = BRepBuilderAPI_Copy(sample::Cylinder()->Data().shape).Shape();
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        if (BRepAdaptor_Surface(face).GetType() != GeomAbs_Cylinder)
            continue;
        ASSERT_TRUE(kernel::TrimGrid(face).Made());
        // The wall's lower circle loses its curve on the wall.
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
            if (!BRep_Tool::IsClosed(edge, face) && BRep_Tool::Pnt(TopExp::FirstVertex(edge)).Z() < 1.0) {
                BRep_Builder().UpdateEdge(edge, Handle(Geom2d_Curve)(), face, BRep_Tool::Tolerance(edge));
                break;
            }
        }
        const kernel::TrimGrid grid(face);
        EXPECT_FALSE(grid.Made());
        for (const gp_Pnt2d& uv : {gp_Pnt2d(1.0, 15.0), gp_Pnt2d(1.0, 50.0), gp_Pnt2d(-20.0, 15.0)})
            EXPECT_EQ(grid.Classify(uv), kernel::TrimGrid::Answer::Unknown);
        return;
    }
    FAIL() << "no cylinder face";
}

} // namespace
