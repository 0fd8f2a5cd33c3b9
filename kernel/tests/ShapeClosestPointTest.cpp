// The shape's closest point against Open CASCADE's distance of a vertex to the whole shape, decoded
// the way the shape reports it, on a model of planes, cylinders, a cone, a sphere and a B-spline face.
#include "kernel/BrepData.h"
#include "kernel/IwShape.h"
#include "testsupport/kernel/SampleModels.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <STEPControl_Reader.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

std::unique_ptr<IwBrep> Wrap(const TopoDS_Shape& shape)
{
    auto brep = std::make_unique<IwBrep>();
    brep->Data().SetShape(shape);
    return brep;
}

// The shape's old answer: one distance query of the point against all the faces.
struct Reference
{
    // Puts the faces into one compound in model and face order and remembers the pair of indices
    // for each. The ancestor maps are built from that compound, so the first face listed for an
    // edge or vertex is the earliest in that order, which decides the face named when several
    // meet.
    explicit Reference(const std::vector<const IwBrep*>& models)
    {
        BRep_Builder builder;
        builder.MakeCompound(compound);
        for (int b = 0; b < int(models.size()); ++b)
            for (int f = 0; f < models[size_t(b)]->GetFaceCount(); ++f) {
                builder.Add(compound, models[size_t(b)]->Data().Face(f));
                owners.push_back({models[size_t(b)]->Data().Face(f), {b, f}});
            }
        TopExp::MapShapesAndAncestors(compound, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
        TopExp::MapShapesAndAncestors(compound, TopAbs_VERTEX, TopAbs_FACE, vertexFaces);
    }
    void Decode(const TopoDS_Face& face, double u, double v, IwShapeSolution& s) const
    {
        // IsSame ignores orientation, so a face that comes back from a query or a map is found
        // whichever way it is turned. If no owner matched, the indices would keep their initial
        // values.
        for (const auto& [owner, index] : owners)
            if (owner.IsSame(face)) {
                s.brep = index.first;
                s.face = index.second;
            }
        s.u = u;
        s.v = v;
        s.normal = kernel::FaceNormal(face, u, v);
    }
    IwShapeSolution ClosestPoint(const IwVector3d& p) const
    {
        IwShapeSolution s;
        BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(kernel::ToPnt(p)).Vertex(), compound);
        EXPECT_TRUE(distance.IsDone() && distance.NbSolution() > 0);
        // Only the first solution is read, here and in the switch below. A point with several
        // equally near places, such as the centre of the sphere, has one of them taken as the
        // answer.
        s.point = kernel::FromXYZ(distance.PointOnShape2(1).XYZ());
        const TopoDS_Shape& support = distance.SupportOnShape2(1);
        switch (distance.SupportTypeShape2(1)) {
        case BRepExtrema_IsInFace: {
            double u, v;
            distance.ParOnFaceS2(1, u, v);
            Decode(TopoDS::Face(support), u, v, s);
            break;
        }
        case BRepExtrema_IsOnEdge: {
            // Set first and taken back below if the edge turns out to be a seam.
            s.onEdge = 1;
            double t, first, last;
            distance.ParOnEdgeS2(1, t);
            const TopoDS_Edge& edge = TopoDS::Edge(support);
            const TopTools_ListOfShape& faces = edgeFaces.FindFromKey(edge);
            const TopoDS_Face& face = TopoDS::Face(faces.First());
            bool oneFace = true;
            // Compares the listed faces instead of counting them, so an edge listed twice for one
            // face still counts as having one face.
            for (const TopoDS_Shape& other : faces)
                oneFace = oneFace && other.IsSame(face);
            // A closed edge with a single face is a seam, such as the line where a cylinder's wall
            // meets itself after a full turn. The surface runs on smoothly across it, so the hit
            // counts as inside the face.
            if (oneFace && BRep_Tool::IsClosed(edge, face))
                s.onEdge = 0;
            // The parameter t found on the edge is used directly on its parameter curve, which
            // relies on both curves running at the same parameter.
            const gp_Pnt2d uv = BRep_Tool::CurveOnSurface(edge, face, first, last)->Value(t);
            Decode(face, uv.X(), uv.Y(), s);
            break;
        }
        case BRepExtrema_IsVertex: {
            // A vertex hit always carries the edge flag, with no exception for seams as there is
            // for edges.
            s.onEdge = 1;
            const TopoDS_Vertex& vertex = TopoDS::Vertex(support);
            const TopoDS_Face& face = TopoDS::Face(vertexFaces.FindFromKey(vertex).First());
            const gp_Pnt2d uv = BRep_Tool::Parameters(vertex, face);
            Decode(face, uv.X(), uv.Y(), s);
            break;
        }
        }
        return s;
    }

    TopoDS_Compound compound;
    std::vector<std::pair<TopoDS_Shape, std::pair<int, int>>> owners;
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces, vertexFaces;
};

class ShapeClosestPoint : public ::testing::Test
{
protected:
    ShapeClosestPoint()
    {
        models.push_back(sample::PlateWithHoles(2));
        // A cone with a conical hole down its axis.
        TopoDS_Shape cone = BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(150, 30, 0), gp::DZ()), 12.0, 4.0, 15.0).Shape();
        // The tool reaches from z = -1 to z = 16 and so passes both ends of the cone, which stands
        // from 0 to 15. Its radius at the top is about 1.1 against the cone's 4, so a ring of the
        // top face remains.
        cone = BRepAlgoAPI_Cut(cone, BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(150, 30, -1), gp::DZ()), 3.0, 1.0, 17.0)
                                         .Shape())
                   .Shape();
        models.push_back(Wrap(cone));
        models.push_back(Wrap(BRepPrimAPI_MakeSphere(gp_Pnt(30, 100, 10), 9.0).Shape()));
        models.push_back(sample::BSplineFace());
        // The axes are the world's own, so this only shifts the face by (100, 80, -5).
        models.back()->Transform(IwAxis2Placement(IwVector3d(100, 80, -5), IwVector3d(1, 0, 0), IwVector3d(0, 1, 0)));
        for (const auto& model : models)
            pointers.push_back(model.get());
    }

    // Points on and off every face, near and on every edge and vertex, and scattered about.
    std::vector<IwVector3d> Probes() const
    {
        std::vector<IwVector3d> probes;
        // The fixed seed makes the probes the same at each call, so a failing point can be met
        // again in the next run.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> offset(-3.0, 3.0);
        for (const IwBrep* model : pointers) {
            for (int f = 0; f < model->GetFaceCount(); ++f)
                for (const IwVector3d& p : sample::SampleFace(*model, f, 6)) {
                    probes.push_back(p);
                    probes.push_back(p + IwVector3d(offset(random), offset(random), offset(random)));
                }
            for (const IwVector3d& v : model->GetVertices()) {
                probes.push_back(v);
                probes.push_back(v + IwVector3d(0.7, -0.4, 0.9));
            }
            // The indexed map counts from 1, hence the loop from 1 up to and including Extent.
            const TopTools_IndexedMapOfShape& edges = model->Data().Edges();
            for (int e = 1; e <= edges.Extent(); ++e) {
                double first, last;
                Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(edges(e)), first, last);
                // A degenerated edge, like the one at a sphere's pole, has no curve in space to
                // take points from.
                if (curve.IsNull())
                    continue;
                for (double share : {0.3, 0.5}) {
                    const IwVector3d p = kernel::FromXYZ(curve->Value(first + (last - first) * share).XYZ());
                    probes.push_back(p);
                    probes.push_back(p + IwVector3d(0.2, 0.2, -0.3));
                }
            }
        }
        // The box reaches beyond the models on its sides, so some of these points are far from any
        // face while others fall inside a solid.
        std::uniform_real_distribution<double> x(-20.0, 190.0), y(-20.0, 140.0), z(-20.0, 35.0);
        for (int i = 0; i < 300; ++i)
            probes.emplace_back(x(random), y(random), z(random));
        return probes;
    }

    std::vector<std::unique_ptr<IwBrep>> models;
    std::vector<const IwBrep*> pointers;
};

void ExpectSame(const IwShapeSolution& expected, const IwShapeSolution& found, const IwVector3d& p)
{
    SCOPED_TRACE(testing::Message() << "point " << p.x << ", " << p.y << ", " << p.z);
    // The parameters u and v are not compared here. The normal depends on them and is held to a
    // looser bound than the point. Brep and face must be equal, so where faces meet both sides
    // have to pick the same one.
    EXPECT_NEAR((found.point - expected.point).Length(), 0.0, 1e-7);
    EXPECT_EQ(found.brep, expected.brep);
    EXPECT_EQ(found.face, expected.face);
    EXPECT_EQ(found.onEdge, expected.onEdge);
    EXPECT_NEAR((found.normal - expected.normal).Length(), 0.0, 1e-6);
}

TEST_F(ShapeClosestPoint, AnswersAsOneDistanceQueryOfTheWholeShape)
{
    const IwShape shape(pointers);
    const Reference reference(pointers);
    const std::vector<IwVector3d> probes = Probes();
    int onEdges = 0, inFaces = 0;
    for (const IwVector3d& p : probes) {
        IwShapeSolution found;
        ASSERT_EQ(shape.ClosestPoint(p, found), IW_SUCCESS);
        const IwShapeSolution expected = reference.ClosestPoint(p);
        // Checked for each probe, with the reference querying the whole compound again, so a
        // mismatch is reported with its own point.
        ExpectSame(expected, found, p);
        (expected.onEdge ? onEdges : inFaces) += 1;
    }
    // The probes reach both kinds of answer in numbers.
    EXPECT_GT(onEdges, 100);
    EXPECT_GT(inFaces, 300);
}

TEST_F(ShapeClosestPoint, ThreadsAskingAtOnceGetTheAnswersOfOne)
{
    const IwShape shape(pointers);
    const std::vector<IwVector3d> probes = Probes();
    std::vector<IwShapeSolution> alone(probes.size()), together(probes.size());
    for (size_t i = 0; i < probes.size(); ++i)
        shape.ClosestPoint(probes[i], alone[i]);
    // A second shape that has answered nothing yet, so anything a shape might prepare at its first
    // question would be prepared with four threads asking at once.
    const IwShape fresh(pointers);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Thread t takes t, t + 4, t + 8 and so on: of ten probes thread 1 takes 1, 5 and 9.
            // No index is shared, so the threads write to separate elements of the result and need
            // no lock there.
            for (size_t i = size_t(t); i < probes.size(); i += 4)
                fresh.ClosestPoint(probes[i], together[i]);
        });
    // All threads must have ended before the results are read, and before the vectors they refer
    // to go away.
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < probes.size(); ++i)
        ExpectSame(alone[i], together[i], probes[i]);
}

// Bit for bit: a hint only narrows the search.
void ExpectIdentical(const IwShapeSolution& expected, const IwShapeSolution& found, const IwVector3d& p)
{
    SCOPED_TRACE(testing::Message() << "point " << p.x << ", " << p.y << ", " << p.z);
    // Compared with plain equality and no tolerance, so a difference in the last digit fails. A
    // NaN fails as well, since it does not equal itself.
    for (const auto& [a, b] : {std::pair(found.point, expected.point), std::pair(found.normal, expected.normal)}) {
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
    }
    EXPECT_EQ(found.u, expected.u);
    EXPECT_EQ(found.v, expected.v);
    EXPECT_EQ(found.brep, expected.brep);
    EXPECT_EQ(found.face, expected.face);
    EXPECT_EQ(found.onEdge, expected.onEdge);
}

TEST_F(ShapeClosestPoint, AnyHintGivesTheAnswerWithoutOne)
{
    const IwShape shape(pointers);
    const std::vector<IwVector3d> probes = Probes();
    // Hints left by the probe before, by one far away, and ones that name nothing.
    std::vector<int> left(probes.size(), -1);
    for (size_t i = 0; i < probes.size(); ++i) {
        IwShapeSolution plain;
        ASSERT_EQ(shape.ClosestPoint(probes[i], plain), IW_SUCCESS);
        // Starts from -1, which names nothing, and leaves in left[i] the hint that belongs to this
        // probe.
        ASSERT_EQ(shape.ClosestPoint(probes[i], plain, &left[i]), IW_SUCCESS);
        ASSERT_GE(left[i], 0);
        // The loop variable is a copy, so what the search writes back does not disturb left. Index
        // i / 2 is never above i and is therefore already filled; 1 << 30 stands for a number far
        // beyond the shape's faces.
        for (int hint : {i ? left[i - 1] : -1, left[i / 2], left[i], -7, 1 << 30}) {
            IwShapeSolution hinted;
            ASSERT_EQ(shape.ClosestPoint(probes[i], hinted, &hint), IW_SUCCESS);
            ExpectIdentical(plain, hinted, probes[i]);
            // The hint handed back must depend on the point alone and not on the hint that went
            // in.
            EXPECT_EQ(hint, left[i]);
        }
    }
}

TEST_F(ShapeClosestPoint, APointMovedAcrossAnEdgeLeavesItsHintedFace)
{
    // Above the plate's top face (z = 5), over the rim of its first hole (radius 10 about (20, 30))
    // and down into the hole, each step hinted by the one before: top face, rim edge, hole wall.
    const IwShape shape({pointers[0]});
    const Reference reference({pointers[0]});
    int hint = -1;
    std::vector<std::pair<int, int>> supports; // face and edge flag, each change once
    // The distance from the hole's axis falls from 12.6 to about 4.5 as z falls from 5.5 to 4. At
    // t = 0.25 the point is 10.3 out and still over the face; at 0.30 it is 9.8 out at z = 5.05,
    // above the opening, so the rim is nearest; at 0.35 z is 4.975 and the wall takes over. A
    // coarser step could miss the rim.
    for (double t = 0.0; t <= 1.0; t += 0.05) {
        const IwVector3d p(32.0 - 10.0 * t, 34.0, 5.5 - 1.5 * t);
        IwShapeSolution hinted, plain;
        ASSERT_EQ(shape.ClosestPoint(p, hinted, &hint), IW_SUCCESS);
        ASSERT_EQ(shape.ClosestPoint(p, plain), IW_SUCCESS);
        ExpectIdentical(plain, hinted, p);
        ExpectSame(reference.ClosestPoint(p), hinted, p);
        if (supports.empty() || supports.back() != std::pair(hinted.face, hinted.onEdge))
            supports.emplace_back(hinted.face, hinted.onEdge);
    }
    // Exactly three entries also means that the answer never went back to a support it had left.
    ASSERT_EQ(supports.size(), 3u);
    EXPECT_EQ(supports[0].second, 0);
    EXPECT_EQ(supports[1].second, 1);
    EXPECT_EQ(supports[2].second, 0);
    EXPECT_NE(supports[0].first, supports[2].first);
}

// The same point, normal, face and edge flag bit for bit; the parameters of a vertex or edge hit come
// from a stored curve instead of the plane, equal to rounding.
void ExpectSameButRounding(const IwShapeSolution& expected, const IwShapeSolution& found, const IwVector3d& p)
{
    IwShapeSolution rounded = found;
    // Only when both parameters agree within 1e-12 are they replaced by the expected ones.
    // Otherwise they stay as found, and the exact comparison below fails and shows the real
    // values.
    if (std::abs(found.u - expected.u) < 1e-12 && std::abs(found.v - expected.v) < 1e-12) {
        rounded.u = expected.u;
        rounded.v = expected.v;
    }
    ExpectIdentical(expected, rounded, p);
}

// Edges on planar faces of a model whose parameter curves the kernel has to work out at each use.
int MissingPlaneCurves(const IwBrep& model)
{
    int missing = 0;
    for (int f = 0; f < model.GetFaceCount(); ++f) {
        const TopoDS_Face& face = model.Data().Face(f);
        if (!BRep_Tool::Surface(face)->IsKind(STANDARD_TYPE(Geom_Plane)))
            continue;
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
            double first, last;
            bool stored = false;
            // For a plane the kernel returns a curve worked out on the spot when none is kept, so
            // a null check would not tell them apart; the stored flag does. An edge counts once
            // for each time a face uses it.
            BRep_Tool::CurveOnSurface(TopoDS::Edge(edges.Current()), face, first, last, &stored);
            missing += stored ? 0 : 1;
        }
    }
    return missing;
}

TEST_F(ShapeClosestPoint, APlacedCopyWithItsPlaneCurvesStoredAnswersAsTheModelMoved)
{
    // The plate again as a STEP file gives it back: its planar faces keep no parameter curves.
    const std::string path = testing::TempDir() + "shape_closest_plate.stp";
    ASSERT_TRUE(sample::Write({pointers[0]}, path, sample::Format::Step));
    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(path.c_str()), IFSelect_RetDone);
    reader.TransferRoots();
    const std::unique_ptr<IwBrep> read = Wrap(reader.OneShape());
    const int missing = MissingPlaneCurves(*read);
    // Makes sure the model read back really lacks the curves, or storing them would change nothing
    // and the test would prove nothing.
    ASSERT_GT(missing, 20);
    std::vector<const IwBrep*> sources = pointers;
    sources.push_back(read.get());
    const std::vector<IwVector3d> probes = Probes();
    const IwAxis2Placement identity;
    // The two axes are perpendicular unit vectors, so this is a turn of about 37 degrees about Z
    // and a shift, with no change of size.
    const IwAxis2Placement turned(IwVector3d(7, -3, 2), IwVector3d(0.8, 0.6, 0), IwVector3d(-0.6, 0.8, 0));
    for (const IwAxis2Placement* placement : {&identity, &turned}) {
        std::vector<std::unique_ptr<IwBrep>> moved, placed;
        std::vector<const IwBrep*> movedModels, placedModels;
        for (const IwBrep* source : sources) {
            // Two ways to the same place: a plain copy moved afterwards, and a copy made at the
            // placement that then stores its plane curves. The source is only read in both.
            moved.push_back(std::make_unique<IwBrep>(*source));
            moved.back()->Transform(*placement);
            placed.push_back(std::make_unique<IwBrep>(*source, *placement));
            placed.back()->StorePlaneCurves();
            movedModels.push_back(moved.back().get());
            placedModels.push_back(placed.back().get());
        }
        // The last source is the model read from STEP, so this looks at the copy that had curves
        // to gain.
        EXPECT_EQ(MissingPlaneCurves(*placed.back()), 0);
        // The job's own model is left as it was.
        EXPECT_EQ(MissingPlaneCurves(*read), missing);
        const IwShape before(movedModels), after(placedModels);
        const gp_Trsf move = kernel::ToTrsf(*placement);
        for (const IwVector3d& probe : probes) {
            // The probe moves with the models and so keeps its position relative to them, near the
            // same faces and edges as before.
            const IwVector3d p = kernel::FromXYZ(kernel::ToPnt(probe).Transformed(move).XYZ());
            IwShapeSolution expected, found;
            ASSERT_EQ(before.ClosestPoint(p, expected), IW_SUCCESS);
            ASSERT_EQ(after.ClosestPoint(p, found), IW_SUCCESS);
            ExpectSameButRounding(expected, found, p);
            // Along a line the trims decide as well.
            const IwVector3d direction(0.3, -0.2, 1.0);
            // The line may miss the shape. Then both have to give the same status, and the
            // solutions are compared only after a success.
            const IwStatus along = before.ProjectAlongDirection(p, direction, 1e-7, expected);
            ASSERT_EQ(after.ProjectAlongDirection(p, direction, 1e-7, found), along);
            if (along == IW_SUCCESS)
                ExpectSameButRounding(expected, found, p);
        }
    }
}

TEST(ShapeClosestPointEmpty, AnEmptyShapeAnswersNothing)
{
    IwShapeSolution s;
    // Asks only that it is not a success, without fixing which error comes back.
    EXPECT_NE(IwShape({}).ClosestPoint(IwVector3d(1, 2, 3), s), IW_SUCCESS);
}

} // namespace
