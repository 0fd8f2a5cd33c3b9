/*
 * Exercises a shape that gathers surfaces and answers closest-point, distance, projection and line
 * queries against them, and a chunk that carries a file's bytes through a stored record. Surfaces
 * are added first and answer queries only after Build, while BuildFromFaces gathers chosen faces
 * and makes them ready in one call. Removing a surface returns the shape to the unbuilt state. The
 * fixture places sample solids in a document, because visibility and placement come from the job.
 * Queries answer 1 for a hit and 0 for none.
 */
#include "surfacing/SurfAnalysisShape.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/Line.h"
#include "objects/TrimmedSurf.h"
#include "platform/core/Exceptions.h"
#include "surfacing/FileChunk.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class SurfAnalysisShapeTest : public ::testing::Test
{
protected:
    // Add puts its surfaces into collection 0, so that collection has to exist first.
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    // The placement is set and the surface joins the job before its geometry is updated. The
    // document holds the surface from then on, and the returned reference is valid only while it
    // does.
    TrimmedSurf& Add(std::unique_ptr<IwBrep> brep, const Vector& at)
    {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(at);
        surface->SetTransform(placed);
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        return *surface;
    }

    CTDoc doc;
    double tolerance = 1e-7;
};

TEST_F(SurfAnalysisShapeTest, QueriesAnswerOnlyOnceBuilt)
{
    SurfAnalysisShape shape(tolerance);
    Vector minimum, maximum, hit(7, 7, 7), normal;
    // An empty job answers -1, while 0 below means that surfaces were added, unlike the queries,
    // where 0 means no answer.
    EXPECT_EQ(-1, shape.AddVisibleJobSurfaces(doc.GetDatabase()));
    EXPECT_EQ(0, shape.GetExtents(minimum, maximum));
    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    // Hidden, so it must be left out: the extents checked below end at the plate's top, z = 15,
    // and not up at the cylinder.
    Add(sample::Cylinder(), Vector(0, 0, 100)).SetVisible(false, true);
    EXPECT_EQ(0, shape.AddVisibleJobSurfaces(doc.GetDatabase()));
    EXPECT_EQ(0, shape.FindClosestPoint(Vector(1, 1, 50), hit, normal, nullptr, nullptr));
    // A query before Build leaves the caller's point as it was.
    EXPECT_EQ(Vector(7, 7, 7), hit);
    shape.Build();
    ASSERT_EQ(1, shape.FindClosestPoint(Vector(1, 1, 50), hit, normal, nullptr, nullptr));
    // The plate is 5 thick and placed at z = 10, so its top is at 15.
    EXPECT_LT(hit.Distance(Vector(1, 1, 15)), 1e-7);
    ASSERT_EQ(1, shape.GetExtents(minimum, maximum));
    EXPECT_LT(maximum.Distance(Vector(100, 60, 15)), 1e-6);

    // A copy removed discards the built shape until it is built again; an index beyond the copies
    // changes nothing.
    TrimmedSurf& cylinder = Add(sample::Cylinder(), Vector(0, 0, 100));
    ASSERT_EQ(1, shape.AddSurface(cylinder));
    shape.Build();
    // The shape holds the plate as 0 and the cylinder as 1, so 2 is just past the end and the
    // built state is kept.
    shape.RemoveSurface(2);
    EXPECT_EQ(2u, shape.GetBrepCount());
    EXPECT_TRUE(shape.IsBuilt());
    shape.RemoveSurface(0);
    EXPECT_EQ(1u, shape.GetBrepCount());
    EXPECT_FALSE(shape.IsBuilt());
    EXPECT_EQ(0, shape.FindClosestPoint(Vector(1, 1, 50), hit, normal, nullptr, nullptr));
    shape.Build();
    ASSERT_EQ(1, shape.FindClosestPoint(Vector(1, 1, 50), hit, normal, nullptr, nullptr));
    EXPECT_GT(hit.z, 50.0) << "the plate is gone: the cylinder at 100 is nearest";
    // Empty lists fail, and they also discard the cylinder the shape still held.
    EXPECT_FALSE(shape.BuildFromFaces({}, {}));
    EXPECT_TRUE(shape.IsEmpty());
    (void)plate;
}

// Distances against the plate's top face at z = 15, whose outward normal is +Z.
TEST_F(SurfAnalysisShapeTest, QueryAndMeasureSignDistancesByTheOutwardNormal)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    SurfAnalysisShape shape(tolerance);
    shape.AddSurface(plate);
    shape.Build();
    // The offset moves the contact point out along the normal and is taken off the distance. For z
    // = 18 with offset 1 the result is 18 - 15 - 1 = 2, touching at 16; for z = 15.5 it is 0.5 - 1
    // = -0.5, so the probe already overlaps the material.
    struct Case
    {
        Vector point;
        double offset, distance;
        Vector result;
    } cases[] = {
        {{20, 20, 18}, 0.0, 3.0, {20, 20, 15}},
        {{20, 20, 14}, 0.0, -1.0, {20, 20, 15}}, // inside the material
        {{20, 20, 18}, 1.0, 2.0, {20, 20, 16}},  // a 1 mm probe touching at 16
        {{20, 20, 15.5}, 1.0, -0.5, {20, 20, 16}},
    };
    for (const Case& c : cases) {
        double distance = 0;
        Vector result;
        // Starts at a value that is neither answer, so the 0 checked below must have been written
        // by the query.
        int onEdge = -1;
        ASSERT_EQ(1, shape.Query(c.point, distance, result, c.offset, &onEdge));
        EXPECT_EQ(0, onEdge);
        EXPECT_NEAR(c.distance, distance, 1e-7) << c.point.z << " " << c.offset;
        EXPECT_LT(result.Distance(c.result), 1e-7);
    }
    Vector hit, offsetSurface, offsetPoint, normal;
    double distance = 0;
    int onEdge = -1;
    FaceHitList faces;
    // Same point and offset as the third case above, so the distance must again be 2.
    ASSERT_EQ(1, shape.MeasurePoint(Vector(20, 20, 18), 1.0, hit, offsetSurface, offsetPoint, normal, distance,
                                    onEdge, &faces));
    EXPECT_NEAR(2.0, distance, 1e-7);
    ASSERT_EQ(1u, faces.size());
    // Just one of the plate's seven faces was listed, as the foot lies within the top face.
    EXPECT_EQ(plate.GetBrep()->GetFaceCount(), 7);
}

TEST_F(SurfAnalysisShapeTest, SwappedFacesAnswerReversedNormals)
{
    TrimmedSurf& face = Add(sample::BSplineFace(), Vector(0, 0, 0));
    SurfAnalysisShape plain(tolerance), swapped(tolerance);
    // The second list runs parallel to the faces, one flag each: 0 keeps the face's normal and 1
    // reverses it.
    ASSERT_TRUE(plain.BuildFromFaces({{&face, 0}}, {0}));
    ASSERT_TRUE(swapped.BuildFromFaces({{&face, 0}}, {1}));
    Vector hit, n1, n2;
    ASSERT_EQ(1, plain.FindClosestPoint(Vector(25, 25, 30), hit, n1, nullptr, nullptr));
    ASSERT_EQ(1, swapped.FindClosestPoint(Vector(25, 25, 30), hit, n2, nullptr, nullptr));
    // Equal and opposite normals add up to zero.
    EXPECT_LT((n1 + n2).Length(), 1e-9);

    Vector normal;
    // The two points set the direction. Both lines here are vertical: the one at x = -50 passes
    // beside the face and misses, and the one at x = 25 must hit without drifting sideways.
    EXPECT_EQ(0, plain.ProjectAlongDirection(Vector(-50, 25, 0), Vector(-50, 25, 10), hit, normal, nullptr));
    ASSERT_EQ(1, plain.ProjectAlongDirection(Vector(25, 25, 50), Vector(25, 25, 40), hit, normal, nullptr));
    EXPECT_NEAR(25.0, hit.x, 1e-9);
}

// A face is placed by the job object that owns it; a face of a surface no job holds keeps the
// identity, wherever that surface was put.
TEST_F(SurfAnalysisShapeTest, FacesArePlacedByTheirOwnerInTheJob)
{
    TrimmedSurf& owned = Add(sample::BSplineFace(), Vector(0, 0, 10));
    // Never added to the document, so the transform given to it below has no effect on the shape.
    TrimmedSurf loose;
    loose.SetBrep(sample::BSplineFace().release());
    Transform placed;
    placed.SetTranslation(Vector(0, 0, 10));
    loose.SetTransform(placed);
    Vector hits[2];
    for (int k = 0; k < 2; ++k) {
        SurfAnalysisShape shape(tolerance);
        ASSERT_TRUE(shape.BuildFromFaces({{k == 0 ? &owned : &loose, 0}}, {0}));
        Vector normal;
        // Each query point stands at the same height over its own face, 40 for the one raised by
        // 10 and 30 for the other. The hits then differ by exactly that placement.
        ASSERT_EQ(1, shape.FindClosestPoint(Vector(20, 30, k == 0 ? 40 : 30), hits[k], normal, nullptr, nullptr));
    }
    EXPECT_LT((hits[0] - hits[1]).Distance(Vector(0, 0, 10)), 1e-6);
}

// The plate's top face lies at z = 15 and its bottom at z = 10: a segment through both meets the
// face it reaches first, from either end.
TEST_F(SurfAnalysisShapeTest, ALineSegmentMeetsTheFirstFaceAlongIt)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole(), Vector(0, 0, 10));
    SurfAnalysisShape shape(tolerance);
    Line line;
    line.SetFromPoints(Vector(20, 20, 50), Vector(20, 20, -50));
    Vector hit(7, 7, 7);
    EXPECT_EQ(0, shape.IntersectLineSegment(line, hit, tolerance)); // not built yet
    shape.AddSurface(plate);
    shape.Build();
    // Going down the segment meets the top at 15 first, and going up the bottom at 10. The third
    // stops at z = 20, 5 short of the top, so the segment is not extended to a full line.
    struct Case
    {
        Vector from, to;
        int meets;
        double z;
    } cases[] = {
        {{20, 20, 50}, {20, 20, -50}, 1, 15.0},
        {{20, 20, -50}, {20, 20, 50}, 1, 10.0},
        {{20, 20, 50}, {20, 20, 20}, 0, 0.0}, // ends above the plate
    };
    for (const Case& c : cases) {
        line.SetFromPoints(c.from, c.to);
        // Reset for each case, so that a miss can be seen to leave the point alone and not to
        // repeat an earlier hit.
        hit = Vector(7, 7, 7);
        ASSERT_EQ(c.meets, shape.IntersectLineSegment(line, hit, tolerance)) << c.from.z;
        if (c.meets)
            EXPECT_LT(hit.Distance(Vector(20, 20, c.z)), 1e-6) << c.from.z;
        else
            EXPECT_EQ(Vector(7, 7, 7), hit);
    }
}

TEST(FileChunkTest, CarriesAFileByteForByte)
{
    ScratchFolder folder;
    FileChunk never;
    // A chunk that was never loaded answers false and creates no file.
    EXPECT_FALSE(never.SaveToFile((folder / "never.bin").c_str()));
    EXPECT_FALSE(std::ifstream(folder / "never.bin").good());

    FileChunk empty, emptyRead;
    EXPECT_EQ((RecordBytes{0, 0, 0, 0, 0}), Store(empty));
    Load(Store(empty), emptyRead);
    EXPECT_TRUE(emptyRead.IsEmpty());

    // The length is given because the first byte is null, which would otherwise end the string at
    // once. The line-ending bytes would reveal any text-mode translation on the way.
    std::string bytes("\x00\x01binary\xff\r\n", 11);
    ScratchFolder::Write(folder / "in.bin", bytes);
    FileChunk chunk, read;
    ASSERT_TRUE(chunk.LoadFromFile((folder / "in.bin").c_str()));
    // The bytes go from file to chunk, through a stored record into a second chunk, and out to a
    // new file, so reading, storing and writing are all covered.
    Load(Store(chunk), read);
    ASSERT_TRUE(read.SaveToFile((folder / "out.bin").c_str()));
    EXPECT_EQ(bytes, ScratchFolder::Read(folder / "out.bin"));

    // A file that cannot be opened, or made, leaves through the framework's file exception.
    EXPECT_THROW(chunk.LoadFromFile((folder / "missing.bin").c_str()), CFileException);
    // This chunk holds data, so the failure comes from the folder that does not exist, and it
    // throws where the unloaded chunk above returned false.
    EXPECT_THROW(read.SaveToFile((folder / "no folder/out.bin").c_str()), CFileException);
}
} // namespace
