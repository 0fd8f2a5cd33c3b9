/*
 * Checks a plane that combines a placement transform with a two-dimensional outline, from point
 * and line arithmetic through editing and surface creation to stored records and the printed
 * report. Many tests place a plane with the helper below and compare results with values worked
 * out by hand. The record tests put a stored base-class part in front of bytes written out field
 * by field, load them, and look at the resulting outline, axes and flags. The surface and report
 * tests need a job with a collection around the plane. Tests share no objects, but the kernel
 * error handler is process state that has to be put back after use.
 */
#include "objects/Plane.h"

#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwError.h"
#include "objects/Bpoint.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWCByteArray.h"
#include "tessagar/GeomFit.h"
#include "reports/GReportTable.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The tolerance is absolute and applies to each component. A mismatch is reported from inside this
// helper and the test carries on, so a failing loop case has to be recognised by the printed
// values.
void ExpectSame(const Vector& a, const Vector& b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The vector is taken by value, so the caller's own keeps its length. The cases rely on that: they
// pass a raw normal to the plane and compare with the unit one.
Vector Unit(Vector v)
{
    v.Normalize();
    return v;
}

// A plane through the origin point with the normal, X axis chosen by the library.
void Place(Plane& plane, const Vector& origin, const Vector& normal)
{
    Transform placement;
    placement.Set(origin, normal);
    plane.SetTransform(placement);
}

// The qualified call bypasses the plane's own override and stores just the base-class fields.
// Records built by hand start with these bytes, so they pin down the plane's layout without
// repeating the base layout.
RecordBytes BlobPart(Plane& plane)
{
    return StoreRecord([&](CArchive& ar) { plane.Blob::Serialize(ar); });
}
} // namespace

TEST(PlaneGeometry, DistanceProjectionAndIntersectionAgainstTheNormalForm)
{
    struct Case {
        Vector origin, normal, point, second;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {3, 4, 5}, {3, 4, -5}},
        {{1, 2, 3}, {1, 1, 1}, {4, -2, 7}, {0, 0, 0}},
        {{-5, 0, 2}, {0, -1, 0}, {-5, 0, 2}, {1, 1, 1}}, // a point in the plane
        {{0, 0, 10}, {2, -3, 6}, {100, 50, -20}, {-7, 3, 11}},
    };
    for (const Case& c : cases) {
        Plane plane;
        Place(plane, c.origin, c.normal);
        const Vector n = Unit(c.normal);
        // Most normals in the table are not of unit length, so this also checks that the placement
        // normalises them. For the second case the offset is (3, -4, 4), its component sum is 3,
        // and the distance is 3 / sqrt(3), about 1.732.
        const double expected = n.Dot(c.point - c.origin);
        EXPECT_NEAR(plane.SignedDistance(c.point), expected, 1e-9);
        ExpectSame(plane.ProjectPoint(c.point), c.point - n * expected);

        Vector projected, normal;
        EXPECT_TRUE(plane.ProjectPoint(c.point, projected, normal));
        ExpectSame(normal, n);

        // Where p + t (q - p) meets n . (x - o) = 0.
        const Vector d = c.second - c.point;
        // In the second case the factor 1 / sqrt(3) cancels and t = -3 / -9 = 1/3, giving (8/3,
        // -4/3, 14/3), whose components sum to 6 like those of the origin. A new case needs its
        // two points at different distances from the plane, or the divisor is zero.
        const double t = n.Dot(c.origin - c.point) / n.Dot(d);
        ExpectSame(plane.IntersectSegment(c.point, c.second), c.point + d * t, 1e-8);

        double a, b, cc, dd;
        plane.GetABCD(a, b, cc, dd);
        const Vector onPlane = plane.ProjectPoint(c.point);
        EXPECT_NEAR(a * onPlane.x + b * onPlane.y + cc * onPlane.z + dd, 0.0, 1e-9);
        // The equation alone would hold for any common multiple of the four coefficients, even all
        // zeros. The unit length settles the scale, so a, b, c and d can be used directly as a
        // distance formula.
        EXPECT_NEAR(Vector(a, b, cc).Length(), 1.0, 1e-12);
    }
}

TEST(PlaneGeometry, ParallelLineGivesItsFirstPointAndNearnessHonoursTheTolerance)
{
    Plane plane;
    Place(plane, Vector(0, 0, 1), Vector(0, 0, 1));
    // Both points are at z = 4, three above the plane, so there is no crossing to compute. The
    // returned point is then not on the plane, and a caller that needs a true crossing has to
    // check for this case itself.
    ExpectSame(plane.IntersectSegment(Vector(1, 2, 4), Vector(8, 9, 4)), Vector(1, 2, 4));
    // Both points on one side: the extended line still meets the plane.
    ExpectSame(plane.IntersectSegment(Vector(0, 0, 3), Vector(0, 0, 5)), Vector(0, 0, 1));

    const double tolerance = 0.5;
    // With the plane at z = 1 the distances are 0.4 and 0.6, on either side of the 0.5 limit. A
    // null tolerance means no limit, so even a distance of 98 counts as near.
    EXPECT_EQ(plane.IsNearPlane(Vector(0, 0, 1.4), &tolerance), 1);
    EXPECT_EQ(plane.IsNearPlane(Vector(0, 0, 1.6), &tolerance), 0);
    EXPECT_EQ(plane.IsNearPlane(Vector(0, 0, 99), nullptr), 1);
}

TEST(PlaneGeometry, TransformABCDMatchesTheMovedPlane)
{
    double a, b, c, d;
    Plane::TransformABCD(0, 0, 2, -3, Transform(), a, b, c, d);
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_DOUBLE_EQ(c, 1);
    EXPECT_DOUBLE_EQ(d, -3);

    Transform motion;
    motion.SetRotation(Vector(0, 0, 1), 90.0);
    motion.SetTranslation(5, 0, 0);
    // The plane x = 2 turned a quarter about Z and moved to +5 in X becomes y = 2.
    Plane::TransformABCD(1, 0, 0, -2, motion, a, b, c, d);
    // The point (2, 0, 0) of the old plane turns to (0, 2, 0) and moves to (5, 2, 0), while the
    // normal turns from X to Y. The shift runs along the moved plane, so d stays -2.
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_NEAR(b, 1, 1e-12);
    EXPECT_NEAR(c, 0, 1e-12);
    EXPECT_NEAR(d, -2, 1e-12);
}

TEST(PlaneOutline, SquareReverseAndOrientation)
{
    Plane plane;
    Place(plane, Vector(1, 1, 1), Vector(0, 1, 0));
    plane.MakeSquareOutline(10);
    // The corners are in the plane's own coordinates, centred on its origin, so the world position
    // (1, 1, 1) does not appear in them. A side of 10 gives half sides of 5, and later tests rely
    // on the first corner being (+half, -half).
    const std::vector<Vector2D> square = {{5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
    EXPECT_EQ(plane.GetOutline(), square);
    EXPECT_EQ(plane.IsOutlineCounterClockwise(), 1);
    plane.UpdateGeometry();
    ASSERT_EQ(plane.GetVertexCount(), 4);
    EXPECT_EQ(plane.GetEdgeCount(), 4);
    EXPECT_EQ(plane.GetFaceCount(), 1);
    std::vector<Vector> world;
    for (int i = 0; i < 4; ++i)
        world.push_back(plane.GetVertex(i));

    const Transform before = plane.GetTransform();
    // Turning the Z axis over by itself would make the same corner order run clockwise when seen
    // from the new front. Reversing the corner order as well keeps the outline counter-clockwise,
    // and a second call restores the exact starting values.
    plane.Reverse();
    ExpectSame(plane.GetTransform().GetZAxis(), -before.GetZAxis());
    EXPECT_EQ(plane.IsOutlineCounterClockwise(), 1);
    // The corners keep their places in space, in reverse order.
    for (int i = 0; i < 4; ++i)
        ExpectSame(plane.GetVertex(i), world[3 - i]);
    plane.Reverse();
    EXPECT_EQ(plane.GetOutline(), square);
    ExpectSame(plane.GetTransform().GetZAxis(), before.GetZAxis());

    std::vector<Vector2D> clockwise(square.rbegin(), square.rend());
    // New corners are appended, so the old square has to go before the same four corners are
    // entered from last to first.
    plane.ClearOutline();
    for (const Vector2D& corner : clockwise)
        plane.AddOutlineCorner(corner.x, corner.y);
    EXPECT_EQ(plane.IsOutlineCounterClockwise(), 0);
}

TEST(PlaneOutline, AFittedPlaneTakesTheOutlineOfItsPoints)
{
    Plane plane;
    // The caller owns the returned fit object. The plane is handed a plain pointer to it later and
    // does not take it over.
    std::unique_ptr<GeomFit> fit(plane.CreateGeomFit());
    ASSERT_NE(fit, nullptr);
    const std::vector<Vector> square{{0, 0, 5}, {4, 0, 5}, {4, 4, 5}, {0, 4, 5}, {2, 2, 5}};
    for (size_t i = 0; i < square.size(); ++i)
        fit->AddData(CString(std::to_string(i).c_str()), square[i], 0.0, 0.0);
    ASSERT_EQ(fit->Fit(1, nullptr), 1);
    ASSERT_TRUE(plane.ApplyGeomFit(fit.get()));
    ASSERT_EQ(plane.GetOutline().size(), 4u) << "the centre point is inside";
    EXPECT_EQ(plane.IsOutlineCounterClockwise(), 1);
    // The test leaves open which corner comes first and where the X axis points. Each corner is
    // therefore taken to world space, where a distance of 2 from the centre means that x and y are
    // each 0 or 4.
    for (const Vector2D& corner : plane.GetOutline()) {
        const Vector world = plane.GetTransform() * Vector(corner.x, corner.y, 0.0);
        EXPECT_NEAR(world.z, 5.0, 1e-9);
        EXPECT_NEAR(std::fabs(world.x - 2.0), 2.0, 1e-9);
        EXPECT_NEAR(std::fabs(world.y - 2.0), 2.0, 1e-9);
    }
}

// The surface is bounded by the outline and named after the plane when no name is given; the plane
// is hidden first and stays hidden when the kernel cannot make the face, whose failure is reported
// with the plane's source tag.
TEST(PlaneSurface, NamedAfterThePlaneAndThePlaneStaysHiddenWhenTheKernelFails)
{
    TestJob job;
    Collection& collection = job.AddCollection("C");
    Plane& plane = job.AddObject<Plane>(collection, "Floor");
    plane.MakeSquareOutline(10.0);
    plane.UpdateGeometry();
    // The count is taken after the floor plane has joined the collection, so it is also the index
    // at which the next object, the new surface, will be found.
    const unsigned long before = collection.GetBlobs().GetSize();
    ASSERT_TRUE(plane.CreateSurface("", &collection));
    EXPECT_FALSE(plane.IsVisible());
    ASSERT_EQ(collection.GetBlobs().GetSize(), before + 1);
    auto* surface = dynamic_cast<TrimmedSurf*>(collection.GetBlobs().GetAt(BlobIndex(int(before))));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetName(), "Floor");
    EXPECT_GT(surface->GetVertexCount(), 0) << "its display is made after its faces have their ids";

    std::vector<IwErrorReport> reports;
    // The handler writes to a local vector by reference, so it must be replaced before this
    // function ends. Use EXPECT rather than ASSERT until then: a failing ASSERT returns at once
    // and would leave the handler installed.
    const IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    Plane& line = job.AddObject<Plane>(collection, "Sliver");
    // Two corners enclose no area, which is what makes the face creation fail.
    line.AddOutlineCorner(0, 0);
    line.AddOutlineCorner(1, 0);
    EXPECT_FALSE(line.CreateSurface("Sheet", &collection));
    iwos_SetErrorHandler(previous);
    EXPECT_FALSE(line.IsVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].source, "PLANE");
    // The two additions are the floor's surface and the sliver plane itself.
    EXPECT_EQ(collection.GetBlobs().GetSize(), before + 2) << "no surface joins the job";
}

TEST(PlaneEdit, ShiftScaleMirrorAndClone)
{
    Plane plane;
    Place(plane, Vector(0, 0, 5), Vector(0, 0, 1));
    plane.MakeSquareOutline(2);
    // The plane goes from z = 5 to z = 3. The square of side 2 starts with corner (1, -1), which
    // the scaling by 3 turns into (3, -3).
    plane.ShiftAlongNormal(-2);
    ExpectSame(plane.GetTranslation(), Vector(0, 0, 3));
    plane.ScaleOutline(3);
    EXPECT_EQ(plane.GetOutline()[0], Vector2D(3, -3));

    // The mirror plane is z = 1: the plane at z = 3 goes to z = -1 and its normal turns over.
    Transform mirror;
    mirror.SetTranslation(0, 0, 1);
    // The XY plane of the given transform is the mirror, so the height becomes 2 * 1 - 3 = -1.
    plane.Mirror(mirror);
    ExpectSame(plane.GetTranslation(), Vector(0, 0, -1));
    ExpectSame(plane.GetTransform().GetZAxis(), Vector(0, 0, -1));
    // A bare reflection would turn a right-handed frame into a left-handed one, so the plane has
    // to rebuild its axes and not just multiply them by the reflection.
    EXPECT_FALSE(plane.GetTransform().IsLeftHanded());
    // The sign follows the turned normal: (-4 - (-1)) * -1 = 3, so points below the plane are now
    // on its positive side.
    EXPECT_NEAR(plane.SignedDistance(Vector(0, 0, -4)), 3.0, 1e-12);

    plane.SetName("P1");
    // The copy belongs to the caller and arrives as a base-class pointer, so the cast confirms its
    // real class. Its display vertices must be present without a separate update.
    std::unique_ptr<Blob> copy(plane.Clone());
    auto* twin = dynamic_cast<Plane*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->GetOutline(), plane.GetOutline());
    EXPECT_EQ(twin->GetTransform(), plane.GetTransform());
    EXPECT_EQ(twin->GetVertexCount(), 4);
}

TEST(PlaneRecord, WritesVersion4WithTheOutlineAsVector2DObjectsAndReadsItBack)
{
    Plane plane;
    plane.SetName("Datum A");
    Place(plane, Vector(1, 2, 3), Vector(0, 1, 0));
    plane.MakeSquareOutline(4);
    plane.GetReportOptions().m_bShowNormal = 0;

    // The outline is an object array: the count, the class with the first corner, then the class
    // by its index (1, the archive's first entry) before each further corner.
    const RecordBytes expected = Golden()
                                     .Bytes(BlobPart(plane))
                                     .Byte(4)
                                     .Byte(0)
                                     .Int(1)
                                     .Int(0) // report options: projected angles, normal
                                     .Word(4)
                                     .NewClass("Vector2D")
                                     .Double(2)
                                     .Double(-2)
                                     .Word(0x8001)
                                     .Double(2)
                                     .Double(2)
                                     .Word(0x8001)
                                     .Double(-2)
                                     .Double(2)
                                     .Word(0x8001)
                                     .Double(-2)
                                     .Double(-2);
    // Comparing the bytes before loading them catches matching mistakes in writing and reading,
    // which a plain round trip would hide.
    EXPECT_EQ(Store(plane), expected);

    Plane read;
    Load(expected, read);
    EXPECT_EQ(read.GetOutline(), plane.GetOutline());
    EXPECT_EQ(read.GetReportOptions().m_bShowNormal, 0);
    EXPECT_TRUE(read.IsDirectionArrowShown());
    EXPECT_EQ(read.GetName(), "Datum A");
    EXPECT_TRUE(EveryPrefixThrows<Plane>(expected));
}

TEST(PlaneRecord, OutlinesOfBareDoublesFromEarlierBuildsAreStillRead)
{
    // Earlier builds wrote the count and bare doubles under version 4. The first double is chosen so
    // that its first WORD is the new-class tag, and the second so that it is a class tag: neither
    // names a Vector2D class, so both stay numbers.
    const double tagged = std::bit_cast<double>(0x4010'0000'0000'FFFFull);
    // Doubles are stored low word first, so these begin with 0xFFFF and 0x8001 although their
    // values are just above 4 and 8. After 0xFFFF the next two words are zero; read as a class
    // header they give a schema of 0 and an empty class name.
    const double classTag = std::bit_cast<double>(0x4020'0000'0000'8001ull);
    Plane source;
    // The version byte is the same as for the object array, so the reader has to tell the two
    // layouts apart by what follows the count.
    const RecordBytes bytes = Golden()
                                  .Bytes(BlobPart(source))
                                  .Byte(4)
                                  .Byte(0)
                                  .Int(1)
                                  .Int(1)
                                  .Word(2)
                                  .Double(tagged)
                                  .Double(1)
                                  .Double(classTag)
                                  .Double(-1);
    Plane read;
    Load(bytes, read);
    EXPECT_EQ(read.GetOutline(), (std::vector<Vector2D>{{tagged, 1}, {classTag, -1}}));
    EXPECT_TRUE(EveryPrefixThrows<Plane>(bytes));

    // Saved again, the outline takes the object array.
    Plane again;
    Load(Store(read), again);
    EXPECT_EQ(again.GetOutline(), read.GetOutline());
}

TEST(PlaneRecord, AHostileOutlineCountIsRefusedWhole)
{
    Plane source;
    for (bool objects : {true, false}) {
        Golden bytes;
        // A count word of 0xFFFF means that the real count follows as a double word. Here it
        // announces 2147483647 corners while the data holds one, in the object layout on the first
        // pass and as bare doubles on the second.
        bytes.Bytes(BlobPart(source)).Byte(4).Byte(0).Int(1).Int(1).Word(0xFFFF).Dword(0x7FFFFFFF);
        if (objects)
            bytes.NewClass("Vector2D").Double(1).Double(2);
        else
            bytes.Double(1).Double(2);
        Plane read;
        // This corner was there before the load and must survive it, so the reader may replace the
        // outline only once all corners have been read.
        read.AddOutlineCorner(5, 5);
        EXPECT_THROW(Load(bytes.bytes(), read), CArchiveException) << objects;
        EXPECT_EQ(read.GetOutline(), (std::vector<Vector2D>{{5, 5}})) << "nothing half-loaded";
    }
}

TEST(PlaneRecord, OlderVersionsKeepDefaultsAndTurnTheArrowOff)
{
    for (BYTE version : {BYTE(2), BYTE(3)}) {
        Plane source;
        // In these versions the corner count follows the version byte directly, with no flag byte
        // or report options between them.
        RecordBytes bytes = Golden().Bytes(BlobPart(source)).Byte(version).Word(1).Double(7).Double(8);
        Plane read;
        read.GetReportOptions().m_bShowNormal = 0;
        Load(bytes, read);
        ASSERT_EQ(read.GetOutline().size(), 1u);
        EXPECT_EQ(read.GetOutline()[0], Vector2D(7, 8));
        EXPECT_EQ(read.IsDirectionArrowShown(), version >= 3) << int(version);
        EXPECT_EQ(read.GetReportOptions().m_bShowNormal, 0) << "older records carry no report options";
    }
}

TEST(PlaneRecord, FirstLayoutRebuildsPlacementAndOutline)
{
    // A 2 x 2 square at z = 4 stored as world display vertices with its normal.
    const Vector corners[] = {{3, 1, 4}, {3, 3, 4}, {1, 3, 4}, {1, 1, 4}};
    // Each call writes to its own archive, so class and object numbers start afresh in these
    // bytes. They can still be appended to a record because the base part in front adds no
    // numbered entries of its own.
    auto displayModel = [&](int count) {
        return StoreRecord([&](CArchive& ar) {
            CTypedPtrArray<CObArray, Bpoint*> vertices;
            for (int i = 0; i < count; ++i)
                vertices.Add(new Bpoint(corners[i]));
            vertices.Serialize(ar);
            // The array holds plain pointers and does not delete them. This waits until they are
            // written, and the empty arrays that follow store no further objects.
            for (INT_PTR i = 0; i < vertices.GetSize(); ++i)
                delete vertices[i];
            CDWordArray edges;
            edges.Serialize(ar);
            CObArray faces;
            faces.Serialize(ar);
            BKWCByteArray smooth;
            smooth.Serialize(ar);
        });
    };
    for (BYTE version : {BYTE(0), BYTE(1)}) {
        Plane source;
        Golden bytes;
        bytes.Bytes(BlobPart(source)).Byte(version).Vector3(0, 0, 1).Double(0).Double(0);
        // Version 1 adds one byte, the flag for shown faces, between the two doubles and the
        // display model. Version 0 lacks it and loads with faces hidden.
        if (version == 1)
            bytes.Byte(1);
        bytes.Bytes(displayModel(4));
        Plane read;
        Load(bytes, read);
        EXPECT_EQ(read.AreFacesShown(), version == 1);
        EXPECT_FALSE(read.IsDirectionArrowShown());
        // The origin is the centre of the four vertices: x and y average to 2 and z is 4.
        ExpectSame(read.GetTranslation(), Vector(2, 2, 4));
        ExpectSame(read.GetTransform().GetZAxis(), Vector(0, 0, 1));
        // The X axis points from that centre to the first vertex, (3, 1, 4) - (2, 2, 4) = (1, -1,
        // 0). The first outline corner is therefore (sqrt(2), 0), and all four must map back to
        // their stored places.
        ExpectSame(read.GetTransform().GetXAxis(), Unit(Vector(1, -1, 0)));
        ASSERT_EQ(read.GetOutline().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const Vector2D& c = read.GetOutline()[size_t(i)];
            ExpectSame(read.GetTransform() * Vector(c.x, c.y, 0), corners[i]);
        }
    }

    Plane source;
    Plane empty;
    Load(Golden().Bytes(BlobPart(source)).Byte(0).Vector3(1, 0, 0).Double(0).Double(0).Bytes(displayModel(0)), empty);
    EXPECT_TRUE(empty.GetOutline().empty());
    const Vector x = empty.GetTransform().GetXAxis();
    // Without vertices the X axis starts from (1, 2, 3) and is made normal to the stored normal.
    ExpectSame(x, Unit(Vector(0, 2, 3)));
}

// The display model of the first layout belongs to the plane, which deletes it: an entry that is
// empty, of another class, or an object read before (held by another owner) is refused.
TEST(PlaneRecord, DamagedFirstLayoutIsRefused)
{
    using Objects = std::vector<const CObject*>;
    Bpoint vertex(Vector(1, 2, 3));
    Bpoint other(Vector(4, 5, 6));
    CWordArray face;
    face.Add(0);
    // Vertices and faces go through a single archive here, because it writes a repeated pointer as
    // a reference to the earlier object. That is how a face entry can point back at a vertex.
    const auto record = [](const Objects& vertices, const Objects& faces) {
        return StoreRecord([&](CArchive& ar) {
            Plane source;
            source.Blob::Serialize(ar);
            ar << BYTE(0) << 0.0 << 0.0 << 1.0 << 0.0 << 0.0;
            // This writes a count and then each object, the same layout as an object array, and it
            // accepts null and mixed classes, which the damaged cases need.
            const auto list = [&ar](const Objects& objects) {
                ar.WriteCount(DWORD(objects.size()));
                for (const CObject* object : objects)
                    ar.WriteObject(object);
            };
            CDWordArray edges;
            BKWCByteArray smooth;
            list(vertices);
            edges.Serialize(ar);
            list(faces);
            smooth.Serialize(ar);
        });
    };
    const struct {
        const char* name;
        RecordBytes bytes;
    } cases[] = {
        {"empty vertex", record({&vertex, nullptr}, {})},
        {"vertex of another class", record({&vertex, &face}, {})},
        {"vertex read twice", record({&vertex, &other, &vertex}, {})},
        {"face that is a vertex read before", record({&vertex}, {&vertex})},
        {"face of another class", record({&vertex}, {&other})},
        {"empty face", record({&vertex}, {&face, nullptr})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plane read;
        EXPECT_THROW(LoadRecord(c.bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    }
    Plane whole;
    // The same builder with sound entries has to load, which shows that the refusals above come
    // from the damaged entries and not from the way the record is put together.
    Load(record({&vertex, &other}, {&face}), whole);
    EXPECT_EQ(whole.GetOutline().size(), 2u);
}

TEST(PlaneReport, EquationAndProjectedAngles)
{
    TestJob job;
    Plane& plane = job.AddObject<Plane>(job.AddCollection("C"), "Top");
    Place(plane, Vector(0, 0, 2), Vector(0, 0, 1));
    GReportTable table;
    ASSERT_TRUE(plane.GetReportTable(table));
    EXPECT_EQ(table.title, "Plane - C::Top");
    UINT rows, columns;
    table.GetDimensions(rows, columns);
    // Row 0 holds the headings and row 1 the coefficients A to D; the projected angles take the
    // last two rows, which disappear when their option is switched off.
    EXPECT_EQ(rows, 4u);
    int span;
    bool out;
    EXPECT_EQ(table.GetCellText(0, 3, span, out), "D");
    EXPECT_EQ(table.GetCellText(2, 0, span, out), "Proj. Ang.");
    EXPECT_EQ(table.GetCellText(3, 0, span, out), "(deg.)");
    GReportTableCell* cell = nullptr;
    ASSERT_TRUE(table.FindCell(1, 2, cell));
    // The plane z = 2 has the equation z - 2 = 0, so C is 1 and D is -2. Parsing the text keeps
    // the check independent of the number of decimals printed.
    EXPECT_NEAR(std::stod(table.GetCellText(1, 2, span, out).GetString()), 1.0, 1e-6);
    EXPECT_NEAR(std::stod(table.GetCellText(1, 3, span, out).GetString()), -2.0, 1e-6);

    plane.GetReportOptions().m_bShowProjectedAngles = 0;
    GReportTable plain;
    plane.GetReportTable(plain);
    plain.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 2u);
}
