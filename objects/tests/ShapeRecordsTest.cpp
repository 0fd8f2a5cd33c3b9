// The shapes' records in the job file: each class's own part after the object record, the class
// schemas, and the upgrade of angles that older records held in radians.
#include "objects/shapes/ArchedBox.h"
#include "objects/shapes/CornerShapes.h"
#include "objects/shapes/Ellipsoid.h"
#include "objects/shapes/ExtrudedShapes.h"
#include "objects/shapes/Extrusion.h"
#include "objects/shapes/RevolvedShapes.h"
#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace shape_records_test
{
// The qualified call to Blob::Serialize bypasses virtual dispatch, so the result holds the base
// part alone. A plain shape.Serialize would add the derived class's fields, and the expected
// records would then contain them twice.
RecordBytes BlobPart(Blob& shape)
{
    return StoreRecord([&](CArchive& ar) { shape.Blob::Serialize(ar); });
}

// One row of the table that both record loops walk. The name is the failure label and also the
// class name expected in the class tag, so it has to match the runtime class name exactly.
struct RecordCase {
    const char* name;
    std::function<Blob*()> make; // a shape with values unlike its defaults
    // Gives the bytes expected after the Blob part: a version byte, then the fields in stored
    // order, with the same numbers that make assigns.
    std::function<RecordBytes()> ownPart;
    // Schema number expected in the class tag. It is independent of the version byte that opens
    // the own part: Pyramid has schema 2 with version byte 0, Pipe schema 2 with version byte 1.
    WORD schema;
};

// The table is built on the first call and shared afterwards. Each make call returns a new heap
// object that the caller has to delete.
const std::vector<RecordCase>& Cases()
{
    static const std::vector<RecordCase> cases = {
        {"CylinderSlice",
         [] {
             auto* s = new CylinderSlice;
             // The length 2.5 is stored before the cut offset 0.5. Distinct values in the fields
             // make a swapped order show up as a byte difference.
             s->m_radius = 1.5, s->m_cutOffset = 0.5, s->m_length = 2.5, s->m_facets = 11;
             return s;
         },
         [] { return Golden().Byte(0).Double(1.5).Double(2.5).Double(0.5).Word(11).bytes(); }, 0},
        {"PieWedge",
         [] {
             auto* s = new PieWedge;
             s->m_diameter = 3, s->m_span = 45, s->m_length = 4, s->m_facets = 6;
             return s;
         },
         [] { return Golden().Byte(1).Double(3).Double(4).Double(45).Word(6).bytes(); }, 0},
        {"Pipe",
         [] {
             auto* s = new Pipe;
             s->m_outerDiameter = 8, s->m_wall = 0.5, s->m_sweep = 90, s->m_length = 12, s->m_facets = 16;
             return s;
         },
         [] { return Golden().Byte(1).Double(8).Double(0.5).Double(90).Double(12).Word(16).bytes(); }, 2},
        {"TapPipe",
         [] {
             auto* s = new TapPipe;
             s->m_diameter1 = 9, s->m_diameter2 = 4, s->m_wall = 0.25, s->m_sweep = 180, s->m_length = 7,
             s->m_facets = 5;
             return s;
         },
         [] { return Golden().Byte(1).Double(9).Double(4).Double(0.25).Double(180).Double(7).Word(5).bytes(); }, 0},
        {"Sphere",
         [] {
             auto* s = new Sphere;
             // The record keeps the two facet counts together as 16-bit words after the four
             // doubles, theta (4) before phi (7).
             s->m_outerRadius = 6, s->m_wall = 2, s->m_thetaSpan = 45, s->m_phiSpan = 120, s->m_thetaFacets = 4,
             s->m_phiFacets = 7;
             return s;
         },
         [] { return Golden().Byte(1).Double(6).Double(2).Double(45).Double(120).Word(4).Word(7).bytes(); }, 2},
        {"TapBox",
         [] {
             auto* s = new TapBox;
             // The top's x and y, 4 and 5, are stored first and the whole base size follows. The
             // top's z has no place in the record, so it is 0 here.
             s->m_baseSize = Vector(1, 2, 3), s->m_topSize = Vector(4, 5, 0);
             return s;
         },
         [] { return Golden().Byte(0).Double(4).Double(5).Vector3(1, 2, 3).bytes(); }, 0},
        {"RoundBox",
         [] {
             auto* s = new RoundBox;
             s->m_length = 1, s->m_depth = 2, s->m_width1 = 3, s->m_width2 = 4, s->m_facets1 = 5, s->m_facets2 = 6;
             return s;
         },
         [] { return Golden().Byte(0).Double(1).Double(2).Double(3).Double(4).Word(5).Word(6).bytes(); }, 0},
        {"RoundPlate",
         [] {
             auto* s = new RoundPlate;
             // The size vector comes last in the record, after the corner radius and the facet
             // count.
             s->m_size = Vector(7, 8, 9), s->m_cornerRadius = 1.25, s->m_facets = 3;
             return s;
         },
         [] { return Golden().Byte(0).Double(1.25).Word(3).Vector3(7, 8, 9).bytes(); }, 0},
        {"Pyramid",
         [] {
             auto* s = new Pyramid;
             s->m_size = Vector(2, 3, 4);
             return s;
         },
         [] { return Golden().Byte(0).Vector3(2, 3, 4).bytes(); }, 2},
        {"ArchedBox",
         [] {
             auto* s = new ArchedBox;
             s->m_xLength = 1, s->m_zDepth = 2, s->m_archWidth = 3, s->m_yWidth = 4, s->m_facets = 9;
             return s;
         },
         [] { return Golden().Byte(0).Double(1).Double(2).Double(3).Double(4).Word(9).bytes(); }, 0},
        {"Ellipsoid",
         [] {
             auto* s = new Ellipsoid;
             s->m_semiAxes = Vector(6, 5, 4), s->m_facets = 20;
             return s;
         },
         [] { return Golden().Byte(0).Word(20).Vector3(6, 5, 4).bytes(); }, 0},
    };
    return cases;
}

TEST(ShapeRecords, OwnPartFollowsTheObjectRecordAndReadsBackInFull)
{
    for (const RecordCase& c : Cases()) {
        std::unique_ptr<Blob> shape(c.make());
        const RecordBytes expected = Golden().Bytes(BlobPart(*shape)).Bytes(c.ownPart());
        EXPECT_EQ(Store(*shape), expected) << c.name;

        // CreateObject makes a default object of the same dynamic class, so a value can reach the
        // stored copy below only by way of the record.
        std::unique_ptr<Blob> read(static_cast<Blob*>(shape->GetRuntimeClass()->CreateObject()));
        Load(expected, *read);
        // Storing the loaded shape again compares all its stored fields at once, without a
        // comparison written for each class.
        EXPECT_EQ(Store(*read), expected) << c.name << " did not read back as written";
        // The callback makes a new object on each call, so a read that was cut short cannot leave
        // values behind for the next prefix.
        EXPECT_TRUE(EveryPrefixThrows(expected, [&](CArchive& ar) {
            std::unique_ptr<CObject> fresh(shape->GetRuntimeClass()->CreateObject());
            fresh->Serialize(ar);
        })) << c.name;
    }
}

TEST(ShapeRecords, StoredByClassNameUnderTheClassSchema)
{
    for (const RecordCase& c : Cases()) {
        std::unique_ptr<Blob> shape(c.make());
        // WriteObject puts a class tag before the object's data, unlike Store above. As the first
        // object of this archive, the shape gets the full tag with schema and name instead of a
        // back reference.
        const RecordBytes byClass = StoreRecord([&](CArchive& ar) { ar.WriteObject(shape.get()); });
        EXPECT_EQ(byClass, Golden().NewClass(c.name, c.schema).Bytes(BlobPart(*shape)).Bytes(c.ownPart()).bytes())
            << c.name;
        std::unique_ptr<CObject> read;
        // ReadObject picks the class from the tag and checks it against GraphicalBlob, so the
        // shapes must derive from that class. The new object belongs to the caller, hence the
        // unique_ptr.
        LoadRecord(byClass, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(GraphicalBlob))); });
        ASSERT_NE(read, nullptr) << c.name;
        // A class has one runtime class object, so comparing the pointers is enough to show that
        // the exact class came back.
        EXPECT_EQ(read->GetRuntimeClass(), shape->GetRuntimeClass()) << c.name;
    }
}

TEST(ShapeRecords, VersionZeroAnglesAreUpgradedFromRadians)
{
    const double pi = std::numbers::pi;
    Pipe pipe;
    // Taken once from the default pipe and put in front of both records below, which then differ
    // in their version byte alone.
    const RecordBytes blob = BlobPart(pipe);
    // Version byte 0 marks the sweep as radians: pi is stored and 180 degrees is expected. The
    // conversion can round, so the result is compared with a tolerance.
    Load(Golden().Bytes(blob).Byte(0).Double(10).Double(1).Double(pi).Double(20).Word(8), pipe);
    EXPECT_NEAR(pipe.m_sweep, 180.0, 1e-12);
    Load(Golden().Bytes(blob).Byte(1).Double(10).Double(1).Double(pi).Double(20).Word(8), pipe);
    EXPECT_EQ(pipe.m_sweep, pi); // a version-1 record is taken as it is

    PieWedge wedge;
    // The wedge keeps its span in third place, after diameter and length; pi / 2 has to become 90.
    Load(Golden().Bytes(BlobPart(wedge)).Byte(0).Double(10).Double(5).Double(pi / 2).Word(8), wedge);
    EXPECT_NEAR(wedge.m_span, 90.0, 1e-12);

    TapPipe tapered;
    Load(Golden().Bytes(BlobPart(tapered)).Byte(0).Double(10).Double(5).Double(1).Double(pi / 4).Double(20).Word(8),
         tapered);
    EXPECT_NEAR(tapered.m_sweep, 45.0, 1e-12);

    Sphere sphere;
    // Both sphere angles need the upgrade, pi / 3 to 60 and pi to 180. The wall thickness 1 before
    // them is a length and is not an angle to convert.
    Load(Golden().Bytes(BlobPart(sphere)).Byte(0).Double(20).Double(1).Double(pi / 3).Double(pi).Word(5).Word(10),
         sphere);
    EXPECT_NEAR(sphere.m_thetaSpan, 60.0, 1e-12);
    EXPECT_NEAR(sphere.m_phiSpan, 180.0, 1e-12);
}

TEST(ShapeRecords, TapBoxTopHasNoStoredHeight)
{
    TapBox box;
    // The 99 is there to be overwritten: if loading left z alone, the top would come back as (3,
    // 4, 99) instead of (3, 4, 0).
    box.m_topSize = Vector(1, 2, 99);
    Load(Golden().Bytes(BlobPart(box)).Byte(0).Double(3).Double(4).Vector3(5, 6, 7), box);
    EXPECT_EQ(box.m_topSize, Vector(3, 4, 0));
    EXPECT_EQ(box.m_baseSize, Vector(5, 6, 7));
}

TEST(ExtrusionRecord, ReadsItsProfileObjectsAndRefusesAHostileCount)
{
    Extrusion extrusion;
    EXPECT_EQ(extrusion.m_direction, Vector(0, 0, 1));
    EXPECT_EQ(extrusion.m_value, 7.0);
    // Both fields are moved off the defaults checked above, so a read that skipped them could not
    // pass.
    extrusion.m_value = 2.5;
    extrusion.m_direction = Vector(1, 0, 0);
    extrusion.m_profileItems.Add(new Vector(1, 2, 3));
    extrusion.m_profileItems.Add(new Vector(4, 5, 6));
    const RecordBytes stored = Store(extrusion);
    const RecordBytes blob = BlobPart(extrusion);
    // The part of the record before the profile list: Blob part, version byte 0, value, then
    // direction.
    const RecordBytes head = Golden().Bytes(blob).Byte(0).Double(2.5).Vector3(1, 0, 0);
    // std::equal below walks the whole length of head and does not know where stored ends, so
    // stored must be the longer one.
    ASSERT_GT(stored.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), stored.begin()));

    Extrusion read;
    Load(stored, read);
    ASSERT_EQ(read.m_profileItems.GetSize(), 2);
    // The list holds its items through a base pointer, so the cast also proves that the item was
    // rebuilt as a Vector.
    auto* second = dynamic_cast<Vector*>(read.m_profileItems[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second, Vector(4, 5, 6));
    EXPECT_TRUE(EveryPrefixThrows<Extrusion>(stored));
    Vector projected, normal;
    EXPECT_FALSE(read.ProjectPoint(Vector(), projected, normal));

    // A count far beyond what follows ends the read instead of reserving room for it.
    const RecordBytes hostile = Golden().Bytes(head).Word(0xFFFF).Dword(0x7FFFFFFF);
    Extrusion refused;
    EXPECT_THROW(LoadRecord(hostile, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);
}
} // namespace shape_records_test
