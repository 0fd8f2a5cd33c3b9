/*
 * Exercises the kernel on small sample models whose areas, volumes and distances are known in
 * closed form or can be taken by another route. Models are built or written to a scratch folder,
 * changed or read back, and then measured again. Face ids are set before an edit, a copy or a
 * record so that the checks afterwards can show they survived. The reader tests pass a
 * ReceptacleKeeper to the reader, which collects the models and can end the reading early.
 */
#include "ReceptacleKeeper.h"
#include "SampleModels.h"
#include "kernel/HwCadReaders.h"
#include "kernel/IwContext.h"
#include "kernel/IwShape.h"
#include "testsupport/platform/ScratchFolder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace {
using std::numbers::pi;

double PointDistance(const IwVector3d& a, const IwVector3d& b) { return (a - b).Length(); }

TEST(IwBrepMass, SolidGivesVolumeAndAreaOfClosedForm)
{
    auto plate = sample::PlateWithHole();
    double area = 0, volume = 0;
    ASSERT_EQ(IW_SUCCESS, plate->ComputePreciseMassProperties(1e-6, area, volume));
    // A 100 x 60 x 5 plate less a hole of radius 10: 30000 - 500 pi, about 28429.2.
    EXPECT_NEAR(100 * 60 * 5 - pi * 100 * 5, volume, 1e-3);
    // Top and bottom less the hole's discs, the four sides, then the wall of the hole: about
    // 11371.7 + 1600 + 314.2 = 13285.8.
    EXPECT_NEAR(2 * (6000 - pi * 100) + 2 * (100 + 60) * 5 + 2 * pi * 10 * 5, area, 1e-3);
    EXPECT_EQ(7, plate->GetFaceCount());
}

TEST(IwBrepMass, OpenSheetHasNoVolume)
{
    auto face = sample::BSplineFace();
    // The volume starts at 1 so that the 0 expected below has to be written by the call.
    double area = 0, volume = 1;
    ASSERT_EQ(IW_SUCCESS, face->ComputePreciseMassProperties(1e-6, area, volume));
    EXPECT_EQ(0.0, volume);
    EXPECT_GT(area, 0.8 * 0.7 * 50 * 50);
    EXPECT_NEAR(area, face->ComputeFaceArea(0, 1e-6), 1e-6);
}

// The closest point on a trimmed free-form face agrees with a dense sampling of the face.
TEST(IwBrepClosestPoint, TrimmedBSplineFaceMatchesDenseSampling)
{
    auto face = sample::BSplineFace();
    std::vector<IwVector3d> samples = sample::SampleFace(*face, 0, 301);
    const IwVector3d queries[] = {{25, 25, 30}, {10, 30, -8}, {40, 12, 15}, {25, 25, 5}, {-20, 25, 3}, {60, 60, 20}};
    for (const IwVector3d& q : queries) {
        IwPointSolution s;
        ASSERT_EQ(IW_SUCCESS, face->ClosestPoint(q, s));
        double sampled = 1e300;
        IwVector3d nearest;
        for (const IwVector3d& p : samples)
            if (PointDistance(p, q) < sampled)
                sampled = PointDistance(p, q), nearest = p;
        // The samples lie on the face, so none can be nearer than the true closest point; the
        // answer may exceed the best sample only by rounding. The looser 0.05 below allows for the
        // gaps between samples.
        EXPECT_LE(PointDistance(s.point, q), sampled + 1e-6) << q.x << "," << q.y << "," << q.z;
        EXPECT_NEAR(PointDistance(s.point, q), sampled, 0.05);
        EXPECT_LT(PointDistance(s.point, nearest), 0.5);
        EXPECT_EQ(0, s.face);
    }
    // Off the trimmed domain the answer lies on the boundary.
    IwPointSolution s;
    ASSERT_EQ(IW_SUCCESS, face->ClosestPoint({-20, 25, 3}, s));
    EXPECT_EQ(1, s.onEdge);
}

TEST(IwBrepClosestPoint, NormalsPointOutOfTheSolidFromInsideAndOutside)
{
    auto cylinder = sample::Cylinder();
    struct Case
    {
        IwVector3d query, point, normal;
        int onEdge;
    } cases[] = {
        {{20, 0, 15}, {10, 0, 15}, {1, 0, 0}, 0},  // outside, beside the wall
        {{0, 0, 15}, {}, {}, 0},                    // centre: the wall, from inside
        {{0, 3, 40}, {0, 3, 30}, {0, 0, 1}, 0},     // above the top
        {{0, 2, 29}, {0, 2, 30}, {0, 0, 1}, 0},     // inside, just under the top
        {{0, 15, -5}, {0, 10, 0}, {}, 1},           // nearest to the bottom rim
    };
    for (const Case& c : cases) {
        IwPointSolution s;
        ASSERT_EQ(IW_SUCCESS, cylinder->ClosestPoint(c.query, s));
        EXPECT_EQ(c.onEdge, s.onEdge);
        // Only the query at the centre takes this branch. The whole circle of the wall at z = 15
        // is 10 away and the caps are 15 away, so no single point can be expected, just the
        // distance and a normal leading away from the axis.
        if (c.query.x == 0 && c.query.y == 0) {
            EXPECT_NEAR(10.0, PointDistance(s.point, c.query), 1e-7);
            IwVector3d radial = s.point - c.query;
            EXPECT_GT(s.normal.Dot(radial), 0.0); // away from the axis
            continue;
        }
        EXPECT_LT(PointDistance(c.point, s.point), 1e-6);
        // A zero normal in the table means it is not checked: on the rim the wall and the cap meet
        // with different normals.
        if (c.normal.Length() > 0) {
            EXPECT_LT(PointDistance(c.normal, s.normal), 1e-6);
        }
    }
}

TEST(IwBrepEdit, SwapUVReversesOneFaceNormal)
{
    auto face = sample::BSplineFace();
    IwPointSolution before, after;
    ASSERT_EQ(IW_SUCCESS, face->ClosestPoint({25, 25, 30}, before));
    // The id is set before the swap, so the last check shows that reversing the face does not lose
    // it.
    face->SetFaceId(0, 77);
    face->SwapUV(0);
    ASSERT_EQ(IW_SUCCESS, face->ClosestPoint({25, 25, 30}, after));
    EXPECT_LT(PointDistance(before.point, after.point), 1e-7);
    EXPECT_LT(PointDistance(before.normal * -1.0, after.normal), 1e-7);
    EXPECT_EQ(77u, face->GetFaceId(0));
}

// A face that closes on itself is cut in two along its seam; the parts keep its id and together its area.
TEST(IwBrepEdit, SplitAtSeamsCutsClosedFacesAndKeepsTheirIds)
{
    auto cylinder = sample::Cylinder(); // radius 10, height 30: a side closed around its seam and two caps
    ASSERT_EQ(3, cylinder->GetFaceCount());
    int side = -1;
    for (int f = 0; f < 3; ++f) {
        cylinder->SetFaceId(f, uint32_t(10 + f));
        const std::vector<int> edges = cylinder->GetFaceEdges(f);
        for (int e : edges) {
            const std::vector<int> loop = cylinder->GetEdgeLoop(e);
            // The seam bounds the side face on both ends of its turn, so the loop passes it twice;
            // a rim occurs once in a loop. The same count, at most 1, later proves that no seam is
            // left.
            if (std::count(loop.begin(), loop.end(), e) == 2)
                side = f;
        }
    }
    ASSERT_GE(side, 0) << "the side runs its seam twice";
    IwContext context;
    std::vector<int> made;
    ASSERT_EQ(IW_SUCCESS, cylinder->SplitAtSeams(context, 0, made));
    ASSERT_EQ(4, cylinder->GetFaceCount());
    // The two halves replace the one closed face, which takes the model from three faces to four.
    ASSERT_EQ(2u, made.size());
    double sideArea = 0;
    for (int f : made) {
        EXPECT_EQ(uint32_t(10 + side), cylinder->GetFaceId(f));
        sideArea += cylinder->ComputeFaceArea(f, 1e-7);
    }
    EXPECT_NEAR(2 * pi * 10 * 30, sideArea, 1e-4);
    std::vector<uint32_t> ids;
    for (int f = 0; f < 4; ++f)
        ids.push_back(cylinder->GetFaceId(f));
    std::sort(ids.begin(), ids.end());
    // The side's id is expected twice: if the side were face 0, the ids would be 10, 10, 11, 12.
    // Both lists are sorted because the order of faces after the split is not part of the check.
    std::vector<uint32_t> expected{10, 11, 12, uint32_t(10 + side)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, ids);
    for (int e = 0; e < cylinder->GetEdgeCount(); ++e) {
        const std::vector<int> loop = cylinder->GetEdgeLoop(e);
        EXPECT_LE(std::count(loop.begin(), loop.end(), e), 1) << "edge " << e << " is still a seam";
    }
    double area = 0, volume = 0;
    // The volume is checked as well as the area, since a cut that left the shell open would no
    // longer enclose pi * 100 * 30, about 9424.8.
    ASSERT_EQ(IW_SUCCESS, cylinder->ComputePreciseMassProperties(1e-7, area, volume));
    EXPECT_NEAR(pi * 100 * 30, volume, 1e-3);
    EXPECT_NEAR(2 * pi * 10 * 30 + 2 * pi * 100, area, 1e-3);

    // A model without a closed face stays as it is.
    auto sheet = sample::BSplineFace();
    sheet->SetFaceId(0, 7);
    // The list still holds the two faces of the cylinder's split, so finding it empty shows that
    // the call clears it.
    ASSERT_EQ(IW_SUCCESS, sheet->SplitAtSeams(context, 0, made));
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(1, sheet->GetFaceCount());
    EXPECT_EQ(7u, sheet->GetFaceId(0));
}

TEST(IwBrepEdit, TransformAndMirrorMoveGeometryAndKeepIds)
{
    auto cylinder = sample::Cylinder();
    for (int f = 0; f < cylinder->GetFaceCount(); ++f)
        cylinder->SetFaceId(f, uint32_t(10 + f));
    // Scaling by 2 turns radius 10 into 20 and height 30 into 60, and the origin is not scaled
    // with them: x runs from 100 - 20 = 80 to 100 + 20 = 120.
    cylinder->Transform(IwAxis2Placement({100, 0, 0}, {0, 1, 0}, {-1, 0, 0}), 2.0);
    IwExtent3d box = cylinder->CalculateBoundingBox();
    EXPECT_NEAR(80, box.min.x, 1e-6);
    EXPECT_NEAR(120, box.max.x, 1e-6);
    EXPECT_NEAR(60, box.max.z, 1e-6);
    // The mirror plane is the one spanned by the placement's two axes, here y and z, so x from 80
    // to 120 becomes -120 to -80.
    cylinder->Mirror(IwAxis2Placement({0, 0, 0}, {0, 1, 0}, {0, 0, 1})); // the plane x = 0
    box = cylinder->CalculateBoundingBox();
    EXPECT_NEAR(-120, box.min.x, 1e-6);
    EXPECT_NEAR(-80, box.max.x, 1e-6);
    for (int f = 0; f < cylinder->GetFaceCount(); ++f)
        EXPECT_EQ(uint32_t(10 + f), cylinder->GetFaceId(f));
    IwBrep copy(*cylinder);
    EXPECT_EQ(cylinder->GetFaceCount(), copy.GetFaceCount());
    EXPECT_EQ(10u, copy.GetFaceId(0));
}

TEST(IwBrepRecord, RoundTripKeepsGeometryAndIdsAndRefusesDamage)
{
    auto plate = sample::PlateWithHole();
    for (int f = 0; f < plate->GetFaceCount(); ++f)
        plate->SetFaceId(f, uint32_t(100 + f));
    std::string record = plate->WriteRecord();
    IwBrep read;
    ASSERT_EQ(IW_SUCCESS, read.ReadRecord(record));
    ASSERT_EQ(plate->GetFaceCount(), read.GetFaceCount());
    for (int f = 0; f < read.GetFaceCount(); ++f) {
        EXPECT_EQ(uint32_t(100 + f), read.GetFaceId(f));
        EXPECT_NEAR(plate->ComputeFaceArea(f, 1e-6), read.ComputeFaceArea(f, 1e-6), 1e-9);
    }
    IwBrep empty, emptyRead;
    EXPECT_EQ(IW_SUCCESS, emptyRead.ReadRecord(empty.WriteRecord()));
    EXPECT_TRUE(emptyRead.IsEmpty());

    // The cuts leave nothing, part of the first 8 bytes, one byte beyond them, and half the
    // record. A failed read must also leave the model empty, not partly filled.
    for (size_t cut : {size_t(0), size_t(3), size_t(9), record.size() / 2}) {
        IwBrep damaged;
        EXPECT_NE(IW_SUCCESS, damaged.ReadRecord(record.substr(0, cut))) << cut;
        EXPECT_TRUE(damaged.IsEmpty());
    }
    std::string wrongCount = record;
    // The count stored from byte 4 is 7 for this plate; with 3 there it no longer agrees with the
    // rest of the record.
    wrongCount[4] = 3;
    IwBrep damaged;
    EXPECT_NE(IW_SUCCESS, damaged.ReadRecord(wrongCount));
}

TEST(IwBrepRecord, ASetToleranceIsKeptByCopiesAndRecordsAndEarlierRecordsReadWithout)
{
    auto plate = sample::PlateWithHole();
    const double faces = plate->GetTolerance(); // from the faces while none is set
    EXPECT_GE(faces, 1e-7);
    EXPECT_EQ(1e-7, IwBrep().GetTolerance());
    // Zero, a negative value, NaN and infinity are ignored without an error, so the tolerance
    // taken from the faces stays in force.
    for (double refused : {0.0, -1e-3, std::nan(""), HUGE_VAL}) {
        plate->SetTolerance(refused);
        EXPECT_EQ(faces, plate->GetTolerance()) << refused;
    }
    plate->SetTolerance(2.5e-4);
    EXPECT_EQ(2.5e-4, IwBrep(*plate).GetTolerance());
    const std::string record = plate->WriteRecord();
    IwBrep read;
    ASSERT_EQ(IW_SUCCESS, read.ReadRecord(record));
    EXPECT_EQ(2.5e-4, read.GetTolerance());

    // Version 1: the same record without the tolerance; its model takes its faces' tolerance.
    const size_t ids = 8 + 4 * size_t(plate->GetFaceCount());
    // Bytes 36 to 43 are left out and the version in byte 0 is set to 1, so the reader must not
    // look for a tolerance there.
    std::string earlier = record.substr(0, ids) + record.substr(ids + sizeof(double));
    earlier[0] = 1;
    IwBrep old;
    ASSERT_EQ(IW_SUCCESS, old.ReadRecord(earlier));
    EXPECT_EQ(plate->GetFaceCount(), old.GetFaceCount());
    EXPECT_EQ(faces, old.GetTolerance());

    std::string negative = record;
    const double bad = -1.0;
    // Overwriting in place keeps the record's length, so the value itself must be the reason for
    // refusal. The copy goes through memcpy because offset 36 is not a multiple of a double's
    // size.
    std::memcpy(negative.data() + ids, &bad, sizeof bad);
    EXPECT_NE(IW_SUCCESS, IwBrep().ReadRecord(negative));
}

TEST(IwShapeQueries, ProjectionAndSegmentFindTheNearestFaceOfTheRightModel)
{
    auto plate = sample::PlateWithHole();
    auto cylinder = sample::Cylinder();
    // The cylinder now stands from z = 100 to 130, well above the plate, whose top is at z = 5.
    cylinder->Transform(IwAxis2Placement({0, 0, 100}, {1, 0, 0}, {0, 1, 0}));
    // The solution's brep is the position in this list: 0 for the plate, 1 for the cylinder.
    IwShape shape({plate.get(), cylinder.get()});
    IwShapeSolution s;
    ASSERT_EQ(IW_SUCCESS, shape.ProjectAlongDirection({20, 20, 50}, {0, 0, -1}, 1e-7, s));
    EXPECT_NEAR(5.0, s.point.z, 1e-7); // the plate's top
    EXPECT_EQ(0, s.brep);
    EXPECT_NEAR(1.0, s.normal.z, 1e-9);
    // A projection goes one way only: up from above the plate, the cylinder's bottom, though the
    // plate's top behind the point is nearer; beside the cylinder, nothing.
    ASSERT_EQ(IW_SUCCESS, shape.ProjectAlongDirection({5, 0, 90}, {0, 0, 1}, 1e-7, s));
    EXPECT_NEAR(100.0, s.point.z, 1e-7);
    EXPECT_EQ(1, s.brep);
    // (20, 20) is about 28.3 from the cylinder's axis, beyond its radius of 10, so the upward ray
    // passes it by.
    EXPECT_EQ(IW_NO_HIT, shape.ProjectAlongDirection({20, 20, 50}, {0, 0, 1}, 1e-7, s));
    // The segment crosses both caps, at 100 and at 130; the hit nearest its start is the one
    // returned.
    ASSERT_EQ(IW_SUCCESS, shape.IntersectSegment({5, 0, 90}, {5, 0, 200}, 1e-7, s));
    EXPECT_NEAR(100.0, s.point.z, 1e-7);
    EXPECT_EQ(1, s.brep);
    EXPECT_EQ(IW_NO_HIT, shape.ProjectAlongDirection({50, 30, 50}, {0, 0, 1}, 1e-7, s)); // down the hole
    // From inside the cylinder the wall is nearest, 10 - sqrt(13), about 6.4 away, against 8 to
    // the bottom and over 100 to the plate.
    ASSERT_EQ(IW_SUCCESS, shape.ClosestPoint({3, 2, 108}, s));
    EXPECT_EQ(1, s.brep);
    EXPECT_TRUE(IwShape({}).IsEmpty());
}

TEST(IwBrepTessellation, MeshCoversTheAreaWithOutwardNormals)
{
    auto cylinder = sample::Cylinder();
    IwMesh mesh;
    ASSERT_EQ(cylinder->Tessellate({.chordal = 0.01, .angleDegrees = 10}, mesh), IW_SUCCESS);
    ASSERT_FALSE(mesh.triangles.empty());
    double area = 0;
    for (const auto& t : mesh.triangles) {
        IwVector3d a = mesh.nodes[size_t(t[0])], b = mesh.nodes[size_t(t[1])], c = mesh.nodes[size_t(t[2])];
        // The normal follows from the order of the corners, so the sign check below tests the
        // winding of the facets.
        IwVector3d n = (b - a).Cross(c - a);
        area += n.Length() / 2;
        IwVector3d centre = (a + b + c) * (1.0 / 3);
        // A cap facet has its centre at z = 0 or 30, which is 15 from the middle and above 14.999;
        // its outward direction is along z. Other facets belong to the wall and face away from the
        // axis.
        IwVector3d outward = std::abs(centre.z - 15) > 14.999 ? IwVector3d(0, 0, centre.z - 15)
                                                             : IwVector3d(centre.x, centre.y, 0);
        EXPECT_GT(n.Dot(outward), 0.0);
    }
    // Flat facets cut across the curved wall and the rims, so the mesh only approaches the exact
    // area; 1 percent is allowed.
    EXPECT_NEAR(2 * pi * 100 + 2 * pi * 10 * 30, area, 0.01 * area);
    auto edges = cylinder->TessellateEdges(0.01, 10);
    EXPECT_EQ(size_t(cylinder->GetEdgeCount()), edges.size());
}

TEST(HwReaders, StepAndIgesGiveTheFacesOpenCascadeReads)
{
    ScratchFolder folder;
    auto plate = sample::PlateWithHole();
    auto face = sample::BSplineFace();
    for (auto format : {sample::Format::Step, sample::Format::Iges}) {
        bool step = format == sample::Format::Step;
        std::string path = folder / (step ? "plate.stp" : "plate.igs");
        ASSERT_TRUE(sample::Write({plate.get(), face.get()}, path, format));
        EXPECT_EQ(step ? 3 : 1, HwDetectCadFormat(path));
        IwContext context;
        HwMessageLogger logger((folder / "log.txt"), false);
        ReceptacleKeeper keeper;
        IwStatus status = step ? HwTSLibStepRead(context, path, logger, keeper)
                               : hwiges_ReadIges(context, path, 0, logger, keeper);
        ASSERT_EQ(IW_SUCCESS, status);
        EXPECT_EQ(1, keeper.header.unitCode);
        std::vector<sample::FaceFigures> read;
        for (const auto& model : keeper.models)
            for (const auto& f : sample::Faces(*model))
                read.push_back(f);
        // The second reading of the same file gives the reference figures, so what the export
        // itself changed does not count against the reader.
        std::vector<sample::FaceFigures> direct = sample::ReadFaces(path, format);
        // Faces are compared by index, so the counts must agree before the loop, and both readings
        // must give the faces in the same order.
        ASSERT_EQ(direct.size(), read.size());
        // Seven faces of the plate and one free-form face.
        ASSERT_EQ(8u, read.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_NEAR(direct[i].area, read[i].area, 1e-6 * direct[i].area);
            EXPECT_LT(PointDistance(direct[i].box.min, read[i].box.min), 1e-6);
            EXPECT_LT(PointDistance(direct[i].box.max, read[i].box.max), 1e-6);
        }
    }
}

TEST(HwReaders, DamagedOrMislabelledFilesAreRefused)
{
    ScratchFolder folder;
    auto plate = sample::PlateWithHole();
    std::string good = (folder / "good.stp");
    ASSERT_TRUE(sample::Write({plate.get()}, good, sample::Format::Step));
    std::ifstream in(good);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string damaged = (folder / "damaged.stp");
    // The 5 is the length of "DATA;", so the header stays whole and the fault lies in the first
    // entity. The temporary stream closes at the end of the statement, which puts the text on disk
    // before it is read.
    std::ofstream(damaged) << text.substr(0, text.find("DATA;") + 5) << "\n#1 = GARBAGE((\n";
    std::string notStep = (folder / "words.stp");
    std::ofstream(notStep) << "this is not a CAD file\n";

    IwContext context;
    HwMessageLogger logger((folder / "log.txt"), false);
    for (const std::string& path : {damaged, notStep}) {
        // A new keeper for each file, so that models from one could not hide in the check of the
        // other.
        ReceptacleKeeper keeper;
        EXPECT_EQ(IW_ERR_FILE, HwTSLibStepRead(context, path, logger, keeper)) << path;
        EXPECT_TRUE(keeper.models.empty());
    }
    ReceptacleKeeper keeper;
    EXPECT_EQ(IW_ERR_FILE, hwiges_ReadIges(context, good, 0, logger, keeper)); // STEP content named IGES
    EXPECT_EQ(0, HwDetectCadFormat(notStep));
    EXPECT_EQ(IW_ERR_NOT_SUPPORTED, HwTSLibSatRead(context, good, logger, keeper));
}

TEST(HwReaders, StopFromTheReceptacleEndsTheReading)
{
    ScratchFolder folder;
    auto plate = sample::PlateWithHole();
    auto cylinder = sample::Cylinder();
    std::string path = (folder / "two.igs");
    ASSERT_TRUE(sample::Write({plate.get(), cylinder.get()}, path, sample::Format::Iges));
    IwContext context;
    HwMessageLogger logger("", false);
    ReceptacleKeeper keeper;
    // Ending early has its own status, IW_ERR_STOP, apart from a failed file, and the two models
    // delivered before it stay with the keeper.
    keeper.stopAfter = 2;
    EXPECT_EQ(IW_ERR_STOP, hwiges_ReadIges(context, path, 0, logger, keeper));
    EXPECT_EQ(2u, keeper.models.size());
    EXPECT_GT(keeper.breps, 2);
}
} // namespace

TEST(IwBrepTessellation, FaceByFaceMeshesAndVerticesMakeUpTheModel)
{
    auto cylinder = sample::Cylinder();
    auto Area = [](const IwMesh& mesh) {
        double area = 0;
        for (const auto& t : mesh.triangles) {
            IwVector3d a = mesh.nodes[size_t(t[0])], b = mesh.nodes[size_t(t[1])], c = mesh.nodes[size_t(t[2])];
            area += (b - a).Cross(c - a).Length() / 2;
        }
        return area;
    };
    IwMesh all;
    ASSERT_EQ(cylinder->Tessellate({.chordal = 0.01, .angleDegrees = 10}, all), IW_SUCCESS);
    const double whole = Area(all);
    double sum = 0;
    for (int f = 0; f < cylinder->GetFaceCount(); ++f) {
        // The deflection and angle are those of the whole mesh above. With other values the facets
        // would differ and the sum could miss the whole by more than the 1e-6 allowed.
        const IwMesh mesh = cylinder->TessellateFace(f, 0.01, 10);
        EXPECT_FALSE(mesh.triangles.empty()) << "face " << f;
        sum += Area(mesh);
        // Caps and wall alike have their vertices on the two rims, at radius 10 and z = 0 or 30.
        for (const IwVector3d& v : cylinder->GetFaceVertices(f)) {
            EXPECT_NEAR(std::hypot(v.x, v.y), 10.0, 1e-7) << "vertices lie on the rims";
            EXPECT_TRUE(std::abs(v.z) < 1e-7 || std::abs(v.z - 30) < 1e-7);
        }
    }
    EXPECT_NEAR(sum, whole, 1e-6 * whole);
    // These calls return no status, so a bad index shows only as an empty result, or as false from
    // IsFaceReversed. The face count is the first index past the end.
    EXPECT_TRUE(cylinder->TessellateFace(cylinder->GetFaceCount(), 0.01, 10).triangles.empty());
    EXPECT_TRUE(cylinder->GetFaceVertices(-1).empty());
    EXPECT_FALSE(cylinder->IsFaceReversed(-1));
}
