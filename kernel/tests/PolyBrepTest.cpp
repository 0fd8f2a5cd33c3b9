/*
 * Builds small meshes, mostly boxes from the sample models, and checks closest points, transforms,
 * the byte record, STL reading and writing, and face deletion against values worked out by hand.
 * Connectivity is followed from a face to its loop, to the loop's edges, to each edge's start
 * vertex, and auxiliary data hangs on an edge as the use of that vertex. Calls that change a mesh
 * come before the checks of counts, loops and records, since each test builds its own mesh and
 * reads the state those calls leave.
 */
#include "SampleModels.h"
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrep.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {
// The distance of a point from the box [0, 2]^3, from outside or inside.
double BoxDistance(const IwVector3d& p)
{
    // Each term is how far the point lies beyond the box along one axis, and 0 between the two
    // walls. For (1, 3, 3) they are 0, 1 and 1, so the distance is the square root of 2.
    const double dx = std::max({0.0 - p.x, 0.0, p.x - 2.0});
    const double dy = std::max({0.0 - p.y, 0.0, p.y - 2.0});
    const double dz = std::max({0.0 - p.z, 0.0, p.z - 2.0});
    if (dx > 0 || dy > 0 || dz > 0)
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    // Reached only with all three terms at 0, so the nearest of the six walls decides: (1, 1, 1.9)
    // gives 0.1, and a point on a wall gives 0.
    return std::min({p.x, 2.0 - p.x, p.y, 2.0 - p.y, p.z, 2.0 - p.z});
}

TEST(PolyBrep, ClosestPointOnABoxAgainstItsClosedForm)
{
    auto box = sample::BoxMesh({0, 0, 0}, {2, 2, 2});
    struct Case {
        IwVector3d point;
        IwVector3d normal; // (0, 0, 0): not checked (an edge or corner)
        // 1 stands for an edge and for a corner alike, 0 for the interior of a face.
        int onEdge;
    };
    const Case cases[] = {
        {{1, 1, 5}, {0, 0, 1}, 0},      // over the top face
        {{1.5, 0.5, -3}, {0, 0, -1}, 0}, // under the bottom
        {{-2, 1, 1}, {-1, 0, 0}, 0},    // beside a side
        {{1, 1, 1.9}, {0, 0, 1}, 0},    // inside, nearest the top
        {{1, 1, 2}, {0, 0, 1}, 0},      // on the face
        {{1, 3, 3}, {}, 1},             // nearest an edge
        {{3, 3, 3}, {}, 1},             // nearest a corner
        {{0.3, 0.7, 4}, {0, 0, 1}, 0},  // over the fan's diagonal: still inside the face
    };
    for (const Case& c : cases) {
        IwPointSolution s;
        ASSERT_EQ(IW_SUCCESS, box->ClosestPoint(c.point, s));
        EXPECT_NEAR(BoxDistance(c.point), (s.point - c.point).Length(), 1e-12) << c.point.x << c.point.y << c.point.z;
        EXPECT_EQ(c.onEdge, s.onEdge) << c.point.x << " " << c.point.y << " " << c.point.z;
        if (c.normal.Length() > 0) {
            // The expected normals have unit length, so a flipped normal would give -1 here and a
            // tilted unit one less than 1.
            EXPECT_NEAR(1.0, s.normal.Dot(c.normal), 1e-12);
        }
    }
    IwPointSolution untouched;
    // A mesh without faces has no closest point, so the call must report failure.
    EXPECT_NE(IW_SUCCESS, IwPolyBrep().ClosestPoint({0, 0, 0}, untouched));
}

TEST(PolyBrep, TransformMirrorAndMoveFacesKeepTheFacesOutward)
{
    auto box = sample::BoxMesh({0, 0, 0}, {2, 2, 2});
    // Rotated a quarter turn about Z, scaled by 3, moved to (10, 0, 0).
    box->Transform(IwAxis2Placement({10, 0, 0}, {0, 1, 0}, {-1, 0, 0}), 3.0);
    // The placement takes (x, y, z) to (10 - 3y, 3x, 3z): y from 0 to 2 becomes x from 10 down to
    // 4, and x from 0 to 2 becomes y from 0 to 6.
    IwExtent3d extent = box->CalculateBoundingBox();
    EXPECT_NEAR(4.0, extent.min.x, 1e-12);
    EXPECT_NEAR(10.0, extent.max.x, 1e-12);
    EXPECT_NEAR(0.0, extent.min.y, 1e-12);
    EXPECT_NEAR(6.0, extent.max.y, 1e-12);

    // Reflected in the plane x = 20: the box lies in 30 .. 36 and its faces still face out.
    auto withRecord = box->GetPolyFaces()[0]->GetPolyLoop().GetPolyEdges()[0].get();
    // The normal lies across the coming mirror plane, so the reflection must reverse it while the
    // value stays 2.5.
    withRecord->SetAuxData(std::make_shared<IwPolyVertAuxData>(IwPolyVertAuxData{2.5f, {1, 0, 0}}));
    // Copied before the reflection, which moves the vertex itself.
    const IwVector3d recordVertex = withRecord->GetStartVertex()->GetPoint();
    box->Mirror(IwAxis2Placement({20, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    extent = box->CalculateBoundingBox();
    EXPECT_NEAR(30.0, extent.min.x, 1e-12);
    EXPECT_NEAR(36.0, extent.max.x, 1e-12);
    const IwVector3d centre = (extent.min + extent.max) * 0.5;
    int records = 0;
    for (const auto& face : box->GetPolyFaces()) {
        const auto& edges = face->GetPolyLoop().GetPolyEdges();
        const IwVector3d onFace = edges[0]->GetStartVertex()->GetPoint();
        // The box is convex, so an outward normal has a positive product with the direction from
        // the centre to any point of its face. A reflection alone reverses the winding, which this
        // would catch.
        EXPECT_GT(face->GetNormal().Dot(onFace - centre), 0.0);
        for (const auto& edge : edges) {
            // The edge's address less the start of the array is its index, and the remainder leads
            // the last edge back to the first.
            EXPECT_EQ(edge->GetEndVertex(), edges[(&edge - edges.data() + 1) % edges.size()]->GetStartVertex());
            if (const IwPolyVertAuxData* aux = edge->GetAuxData()) {
                ++records;
                EXPECT_FLOAT_EQ(2.5f, aux->value);
                EXPECT_NEAR(-1.0, aux->normal.x, 1e-12);
                // The plane x = 20 takes x to 40 - x. Turning a loop round can shift a record to
                // the edge's other end, so its start vertex is compared with the image of the
                // original one.
                EXPECT_NEAR(40.0 - recordVertex.x, edge->GetStartVertex()->GetPoint().x, 1e-12);
            }
        }
    }
    EXPECT_EQ(1, records) << "the vertex use keeps its record";

    IwPolyBrep merged;
    merged.MoveFaces(*box);
    EXPECT_EQ(6u, merged.GetPolyFaces().size());
    // Corners stay shared through the move: 8 vertices, not 4 for each of the 6 faces.
    EXPECT_EQ(8u, merged.GetPolyVertices().size());
    EXPECT_TRUE(box->GetPolyFaces().empty());
}

TEST(PolyBrep, RecordKeepsTheLoopsAndTheRecordsAndRefusesDamage)
{
    auto box = sample::BoxMesh({0, 0, 0}, {1, 2, 3});
    box->GetPolyFaces()[3]->GetPolyLoop().GetPolyEdges()[2]->SetAuxData(
        std::make_shared<IwPolyVertAuxData>(IwPolyVertAuxData{-0.125f, {0, 1, 0}}));
    const std::string record = box->WriteRecord();
    IwPolyBrep read;
    ASSERT_EQ(IW_SUCCESS, read.ReadRecord(record));
    // Writing the mesh again must give the same bytes, which covers everything the record holds.
    EXPECT_EQ(record, read.WriteRecord());
    const IwPolyVertAuxData* aux = read.GetPolyFaces()[3]->GetPolyLoop().GetPolyEdges()[2]->GetAuxData();
    ASSERT_TRUE(aux);
    EXPECT_FLOAT_EQ(-0.125f, aux->value);

    IwPolyBrep copy(*box);
    EXPECT_EQ(record, copy.WriteRecord());
    // Changed through the copy only; a shared record would show 7 in the original box as well.
    copy.GetPolyFaces()[3]->GetPolyLoop().GetPolyEdges()[2]->GetAuxData()->value = 7.0f;
    EXPECT_FLOAT_EQ(-0.125f, box->GetPolyFaces()[3]->GetPolyLoop().GetPolyEdges()[2]->GetAuxData()->value)
        << "a copy has records of its own";

    // The cuts leave nothing, part of the 4-byte version, half the record, and all but its last
    // byte.
    for (std::size_t cut : {std::size_t(0), std::size_t(3), record.size() / 2, record.size() - 1})
        EXPECT_NE(IW_SUCCESS, IwPolyBrep().ReadRecord(record.substr(0, cut))) << cut;
    std::string badIndex = record;
    // The first face's first vertex number follows version, tolerance, the vertices and the counts.
    const std::size_t at = 4 + 8 + 4 + 8 * 24 + 4 + 4;
    // The offset comes to 216, with 24 bytes for each of the 8 vertices. A vertex number of 100
    // names none of them.
    badIndex[at] = 100;
    EXPECT_NE(IW_SUCCESS, IwPolyBrep().ReadRecord(badIndex));
}

TEST(PolyBrep, StlFilesOfBothKindsReadBackSharingCorners)
{
    ScratchFolder folder;
    auto box = sample::BoxMesh({0, 0, 0}, {2, 2, 2});
    for (IwFileType type : {IwFileType::StlAscii, IwFileType::StlBinary}) {
        const std::string path = folder / (type == IwFileType::StlAscii ? "box.stl" : "box.bin.stl");
        ASSERT_EQ(IW_SUCCESS, box->WriteToSTLFile(path, type));
        std::unique_ptr<IwPolyBrep> read;
        ASSERT_EQ(IW_SUCCESS, IwPolyBrep::ReadFromSTLFile(path, type, read));
        EXPECT_EQ(12u, read->GetPolyFaces().size()) << "each square as two triangles";
        // STL repeats the corners of every triangle, 36 in all here, so reading has to merge them
        // into 8.
        EXPECT_EQ(8u, read->GetPolyVertices().size());
        IwPointSolution s;
        ASSERT_EQ(IW_SUCCESS, read->ClosestPoint({1, 1, 5}, s));
        EXPECT_NEAR(3.0, (s.point - IwVector3d(1, 1, 5)).Length(), 1e-6);
        EXPECT_NEAR(1.0, s.normal.z, 1e-6);
    }
    // A binary file that claims more triangles than it holds is refused before anything is read.
    const std::string cut = folder / "cut.stl";
    {
        // The block closes the stream, so the bytes are on disk before the file is read.
        std::ofstream out(cut, std::ios::binary);
        char header[80] = {};
        out.write(header, 80);
        const uint32_t count = 1000000;
        out.write(reinterpret_cast<const char*>(&count), 4);
    }
    std::unique_ptr<IwPolyBrep> none;
    EXPECT_NE(IW_SUCCESS, IwPolyBrep::ReadFromSTLFile(cut, IwFileType::StlBinary, none));
    EXPECT_FALSE(none);
    EXPECT_NE(IW_SUCCESS, IwPolyBrep::ReadFromSTLFile(folder / "missing.stl", IwFileType::StlAscii, none));

    // A corner that is no number refuses the file, in either form.
    const std::string nan = folder / "nan.stl";
    {
        std::ofstream out(nan, std::ios::binary);
        char header[80] = {};
        out.write(header, 80);
        const uint32_t count = 1;
        out.write(reinterpret_cast<const char*>(&count), 4);
        // The facet normal comes first, then three corners; the bad number is the second corner's
        // x.
        const float values[12] = {0, 0, 1, 0, 0, 0, std::nanf(""), 0, 0, 0, 1, 0};
        out.write(reinterpret_cast<const char*>(values), sizeof values);
        // These 2 bytes complete the 50 of one triangle, so the length agrees with the count and
        // only the bad corner is left to refuse.
        const uint16_t attributes = 0;
        out.write(reinterpret_cast<const char*>(&attributes), 2);
    }
    EXPECT_NE(IW_SUCCESS, IwPolyBrep::ReadFromSTLFile(nan, IwFileType::StlBinary, none));
    EXPECT_FALSE(none);
    const std::string nanText = folder / "nan-text.stl";
    // The temporary stream is closed at the end of this statement, ahead of the read below.
    std::ofstream(nanText) << "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex nan 0 0\n"
                              "vertex 0 1 0\nendloop\nendfacet\nendsolid s\n";
    EXPECT_NE(IW_SUCCESS, IwPolyBrep::ReadFromSTLFile(nanText, IwFileType::StlAscii, none));
}
} // namespace

TEST(PolyBrepDelete, ADeletedFaceLeavesItsVerticesAndTheOtherFaces)
{
    IwPolyBrep mesh;
    IwPolyVertex* a = mesh.AddVertex({0, 0, 0});
    IwPolyVertex* b = mesh.AddVertex({1, 0, 0});
    IwPolyVertex* c = mesh.AddVertex({0, 1, 0});
    IwPolyVertex* d = mesh.AddVertex({1, 1, 0});
    IwPolyFace* first = mesh.AddFace({a, b, c});
    // The two triangles share the side between b and c, run from b to c in the first and from c to
    // b in the second.
    IwPolyFace* second = mesh.AddFace({b, d, c});
    mesh.DeletePolyFace(first);
    ASSERT_EQ(mesh.GetPolyFaces().size(), 1u);
    EXPECT_EQ(mesh.GetPolyFaces()[0].get(), second);
    EXPECT_EQ(mesh.GetPolyVertices().size(), 4u);
    EXPECT_TRUE(a->GetPolyEdges().empty()) << "the vertex no longer starts an edge of the deleted face";
    // b started one edge in each triangle, and only the one towards d remains.
    ASSERT_EQ(b->GetPolyEdges().size(), 1u);
    EXPECT_EQ(b->GetPolyEdges()[0]->GetPolyLoop()->GetPolyFace(), second);
    mesh.DeletePolyFace(first); // not a face of the mesh any more
    EXPECT_EQ(mesh.GetPolyFaces().size(), 1u);
}
