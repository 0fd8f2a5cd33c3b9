// Props: the model record of instrument model files, the display model placed at the object's
// transform, moving, scaling and copying the model, the refused edit, and the job record.
#include "objects/Bpoint.h"
#include "objects/Prop.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace prop_test
{
namespace
{

// A model record: three points (the middle one without a normal), two edges, a triangle that is
// drawn smooth and an empty face. The triangle's first three vertices give a normal of twice its
// area along +Z: (0, 0, 6).
RecordBytes ModelRecord()
{
    return Golden()
        .Byte(3)
        .Word(3)
        .Byte(1).Float(0).Float(0).Float(0).Float(0).Float(0).Float(1)
        .Byte(0).Float(2).Float(0).Float(0)
        .Byte(1).Float(0).Float(3).Float(0).Float(1).Float(0).Float(0)
        .Word(2)
        .Int(0x00010000)
        .Int(0x00020001)
        .Word(2)
        .Word(3).Byte(1).Word(0).Word(1).Word(2)
        .Word(0).Byte(0);
}

std::unique_ptr<Prop> ReadProp(const RecordBytes& record)
{
    auto prop = std::make_unique<Prop>();
    EXPECT_EQ(LoadRecord(record, [&](CArchive& ar) { prop->ReadModel(ar); }), 0u);
    return prop;
}

// A quarter turn about Z, then a move.
Transform QuarterTurnAndMove(const Vector& move)
{
    Transform t;
    t.SetRotation(0, 0, 90);
    t.SetTranslation(move);
    return t;
}

void ExpectNear(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(PropModel, RecordGivesPointsNormalsEdgesFacesAndFlags)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    ASSERT_EQ(prop->GetPointCount(), 3);
    EXPECT_EQ(prop->GetPoint(2), Vector(0, 3, 0));
    ASSERT_NE(prop->GetNormal(0), nullptr);
    EXPECT_EQ(*prop->GetNormal(0), Vector(0, 0, 1));
    EXPECT_EQ(prop->GetNormal(1), nullptr);
    EXPECT_EQ(*prop->GetNormal(2), Vector(1, 0, 0));

    // One display vertex per point; a point of kind 0 leaves its vertex without a vector.
    ASSERT_EQ(prop->GetVertexCount(), 3);
    EXPECT_EQ(prop->GetVertex(1), Vector(2, 0, 0));
    EXPECT_EQ(prop->GetVertexNormal(1), nullptr);
    ASSERT_NE(prop->GetVertexNormal(2), nullptr);
    EXPECT_EQ(*prop->GetVertexNormal(2), Vector(1, 0, 0));

    // Edges are kept as stored; the empty face is a face and still has its flag.
    ASSERT_EQ(prop->GetEdgeCount(), 2);
    EXPECT_EQ(prop->GetEdge(1).first, 1);
    EXPECT_EQ(prop->GetEdge(1).second, 2);
    ASSERT_EQ(prop->GetFaceCount(), 2);
    EXPECT_EQ(prop->GetFace(0).size(), 3u);
    EXPECT_EQ(prop->GetFace(1).size(), 0u);
    ASSERT_EQ(prop->GetSmoothFlags().GetSize(), 2);
    EXPECT_EQ(prop->GetSmoothFlags()[0], 1);
    EXPECT_EQ(prop->GetSmoothFlags()[1], 0);

    prop->UpdateGeometry();
    EXPECT_EQ(prop->GetFaceNormal(0), Vector(0, 0, 6));
    EXPECT_EQ(prop->GetFaceNormal(1), Vector());
}

TEST(PropModel, ShortOrInconsistentRecordsAreRefused)
{
    EXPECT_TRUE(EveryPrefixThrows(ModelRecord(), [](CArchive& ar) { Prop().ReadModel(ar); }));

    // An edge or a face naming a fourth point of the three-point record: refused, and a prop that held
    // a model before is left empty, not half read.
    const struct {
        const char* what;
        std::size_t byte;
    } cases[] = {
        {"the first edge's first point", 67},
        {"the second edge's second point", 73},
        {"the triangle's last point", ModelRecord().size() - 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBytes record = ModelRecord();
        record[c.byte] = 3;
        std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
        EXPECT_THROW(LoadRecord(record, [&](CArchive& ar) { prop->ReadModel(ar); }), CArchiveException);
        EXPECT_EQ(prop->GetPointCount(), 0);
        EXPECT_EQ(prop->GetVertexCount(), 0);
        EXPECT_EQ(prop->GetEdgeCount(), 0);
        EXPECT_EQ(prop->GetFaceCount(), 0);
    }
}

TEST(PropModel, ReadingAgainReplacesTheModel)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    EXPECT_EQ(LoadRecord(ModelRecord(), [&](CArchive& ar) { prop->ReadModel(ar); }), 0u);
    EXPECT_EQ(prop->GetPointCount(), 3);
    EXPECT_EQ(prop->GetVertexCount(), 3);
    EXPECT_EQ(prop->GetFaceCount(), 2);
    EXPECT_EQ(prop->GetEdgeCount(), 2);
}

TEST(Prop, PlacementPlacesThePointsAndTurnsTheNormals)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    prop->SetTransform(QuarterTurnAndMove(Vector(10, 0, 0)));
    prop->UpdateGeometry();
    // (x, y, z) turns to (-y, x, z), then moves.
    ExpectNear(prop->GetVertex(1), Vector(10, 2, 0));
    ExpectNear(prop->GetVertex(2), Vector(7, 0, 0));
    ExpectNear(*prop->GetVertexNormal(2), Vector(0, 1, 0));
    ExpectNear(*prop->GetVertexNormal(0), Vector(0, 0, 1));
    EXPECT_EQ(prop->GetVertexNormal(1), nullptr);
    ExpectNear(prop->GetFaceNormal(0), Vector(0, 0, 6));
    // The model stays in the prop's own coordinates.
    EXPECT_EQ(prop->GetPoint(1), Vector(2, 0, 0));
    EXPECT_EQ(*prop->GetNormal(2), Vector(1, 0, 0));
}

TEST(Prop, BuildGraphicsMovesTheModelItselfEveryTime)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    const Transform t = QuarterTurnAndMove(Vector(1, 0, 0));
    prop->BuildGraphics(t);
    prop->BuildGraphics(t);
    // Two quarter turns take (x, y, z) to (-x, -y, z); the moves add up to (1, 1, 0).
    ExpectNear(prop->GetPoint(1), Vector(-1, 1, 0));
    ExpectNear(prop->GetPoint(2), Vector(1, -2, 0));
    ExpectNear(*prop->GetNormal(2), Vector(-1, 0, 0));
    EXPECT_EQ(prop->GetNormal(1), nullptr);
    // The display model follows once rebuilt, at the prop's own (identity) placement.
    prop->UpdateGeometry();
    ExpectNear(prop->GetVertex(1), Vector(-1, 1, 0));
    ExpectNear(*prop->GetVertexNormal(2), Vector(-1, 0, 0));
}

TEST(Prop, ScalingScalesThePointsButNotTheNormals)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    prop->Scale(25.4);
    ExpectNear(prop->GetPoint(1), Vector(50.8, 0, 0));
    ExpectNear(prop->GetVertex(2), Vector(0, 76.2, 0));
    EXPECT_EQ(*prop->GetNormal(2), Vector(1, 0, 0));
    EXPECT_EQ(*prop->GetVertexNormal(2), Vector(1, 0, 0));
}

TEST(Prop, CopyHoldsTheModelButNotTheObjectPart)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    prop->SetName("Head");
    prop->GetColor().SetColorRef(RGB(1, 2, 3));
    prop->SetFacesShown(false);
    prop->GetMaterial().m_diffuseColor = RGB(9, 8, 7);
    prop->SetTransform(QuarterTurnAndMove(Vector(5, 5, 5)));
    prop->UpdateGeometry();

    std::unique_ptr<Prop> copy(prop->Clone());
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(copy->GetColor().GetColorRef(), Prop().GetColor().GetColorRef());
    EXPECT_EQ(copy->GetTransform(), Transform());
    EXPECT_FALSE(copy->AreFacesShown());
    EXPECT_EQ(copy->GetMaterial(), prop->GetMaterial());
    ASSERT_EQ(copy->GetPointCount(), 3);
    EXPECT_EQ(copy->GetNormal(1), nullptr);
    EXPECT_EQ(*copy->GetNormal(2), Vector(1, 0, 0));
    EXPECT_NE(copy->GetNormal(2), prop->GetNormal(2));
    EXPECT_EQ(copy->GetEdge(0).first, 0);
    EXPECT_EQ(copy->GetEdge(0).second, 1);
    ASSERT_EQ(copy->GetFaceCount(), 2);
    EXPECT_EQ(copy->GetFace(0).at(2), 2);
    EXPECT_EQ(copy->GetSmoothFlags()[0], 1);
    // Its display model is built at its own placement.
    ASSERT_EQ(copy->GetVertexCount(), 3);
    EXPECT_EQ(copy->GetVertex(1), Vector(2, 0, 0));
    EXPECT_EQ(*copy->GetVertexNormal(2), Vector(1, 0, 0));
    EXPECT_EQ(copy->GetFaceNormal(0), Vector(0, 0, 6));
}

TEST(Prop, EditingIsRefused)
{
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, "Sorry.  You cannot edit this object.");
    Prop prop;
    prop.ShowProperties();
    host.VerifyAllAnswersUsed();
    Vector projected, normal;
    EXPECT_FALSE(prop.ProjectPoint(Vector(1, 1, 1), projected, normal));
}

TEST(Prop, ClearModelEmptiesTheDisplayModelOnly)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    prop->UpdateGeometry();
    prop->ClearModel();
    EXPECT_EQ(prop->GetVertexCount(), 0);
    EXPECT_EQ(prop->GetEdgeCount(), 0);
    EXPECT_EQ(prop->GetFaceCount(), 0);
    EXPECT_EQ(prop->GetSmoothFlags().GetSize(), 0);
    EXPECT_EQ(prop->GetPointCount(), 3);
    // The points give their vertices back; their normals come back attached.
    prop->UpdateGeometry();
    ASSERT_EQ(prop->GetVertexCount(), 3);
    EXPECT_EQ(prop->GetVertex(2), Vector(0, 3, 0));
    EXPECT_EQ(prop->GetVertexNormal(1), nullptr);
    EXPECT_EQ(*prop->GetVertexNormal(0), Vector(0, 0, 1));
}

// ---- The job record ----

// The object part of a new object.
void WriteObjectPart(CArchive& ar)
{
    Blob part;
    part.Serialize(ar);
}

TEST(PropRecord, StoredPropReadsBackByItsClassName)
{
    std::unique_ptr<Prop> prop = ReadProp(ModelRecord());
    prop->SetName("Base");
    prop->GetMaterial().m_shininess = 12;
    prop->SetTransform(QuarterTurnAndMove(Vector(0, 0, 4)));
    prop->UpdateGeometry();
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) { ar << static_cast<const CObject*>(prop.get()); });

    std::unique_ptr<Blob> object;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { object = ReadOwned<Blob>(ar); }), 0u);
    auto* read = dynamic_cast<Prop*>(object.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "Base");
    EXPECT_EQ(read->GetTransform(), prop->GetTransform());
    EXPECT_EQ(read->GetMaterial(), prop->GetMaterial());
    ASSERT_EQ(read->GetPointCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read->GetPoint(i), prop->GetPoint(i)) << i;
        EXPECT_EQ(read->GetNormal(i) != nullptr, prop->GetNormal(i) != nullptr) << i;
        EXPECT_EQ(read->GetVertex(i), prop->GetVertex(i)) << i;
        EXPECT_EQ(read->GetVertexNormal(i) != nullptr, prop->GetVertexNormal(i) != nullptr) << i;
    }
    ExpectNear(*read->GetVertexNormal(2), Vector(0, 1, 0));
    EXPECT_EQ(read->GetEdge(1).first, 1);
    EXPECT_EQ(read->GetEdge(1).second, 2);
    ASSERT_EQ(read->GetFaceCount(), 2);
    EXPECT_EQ(read->GetFace(1).size(), 0u);
    EXPECT_EQ(read->GetSmoothFlags()[0], 1);
    EXPECT_TRUE(EveryPrefixThrows<Prop>(Store(*prop)));
}

// A display vertex's record: version, has-attachment byte, the attachment only after a byte of exactly
// 1, then the position. The vertex leaves its attached vector to its owner when it goes.
TEST(DisplayVertex, RecordAndTheAttachmentItLeavesToItsOwner)
{
    Vector normal(0, 0, -1);
    {
        Bpoint bare(Vector(1, 2, 3));
        EXPECT_EQ(Store(bare), RecordBytes(Golden().Byte(0).Byte(0).Vector3(1, 2, 3)));
        Bpoint withNormal(Vector(1, 2, 3));
        withNormal.SetAttachment(&normal); // a vector the vertex must not delete
        EXPECT_EQ(Store(withNormal), RecordBytes(Golden().Byte(0).Byte(1).Vector3(0, 0, -1).Vector3(1, 2, 3)));
    }
    EXPECT_EQ(normal.z, -1.0);

    struct Case {
        BYTE hasAttachment;
        bool attached;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        Golden record = Golden().Byte(0).Byte(c.hasAttachment);
        if (c.attached) {
            record.Vector3(0, 1, 0);
        }
        record.Vector3(4, 5, 6);
        Bpoint read;
        Load(RecordBytes(record), read);
        EXPECT_EQ(read.GetPosition().Distance(Vector(4, 5, 6)), 0.0) << int(c.hasAttachment);
        ASSERT_EQ(read.GetAttachment() != nullptr, c.attached) << int(c.hasAttachment);
        if (c.attached) {
            EXPECT_EQ(read.GetAttachment()->y, 1.0);
        }
        delete read.GetAttachment();
    }
    EXPECT_TRUE(EveryPrefixThrows<Bpoint>(RecordBytes(Golden().Byte(0).Byte(1).Vector3(0, 1, 0).Vector3(4, 5, 6))));
}

// A version-0 record keeps no normals list: each vertex's attached vector gives the normal back.
TEST(PropRecord, VersionZeroGetsItsNormalsFromTheVertices)
{
    Bpoint plain(Vector(1, 0, 0));
    Bpoint withNormal(Vector(0, 1, 0));
    Vector normal(0, 0, -1);
    withNormal.SetAttachment(&normal); // the vertex leaves it to its owner
    Vector p1(1, 0, 0), p2(0, 1, 0);
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        WriteObjectPart(ar);
        ar << BYTE(0);
        Material().Serialize(ar);
        ar.WriteCount(2);
        ar << &p1 << &p2;
        ar.WriteCount(2);
        ar << &plain << &withNormal;
        CDWordArray().Serialize(ar);
        ar.WriteCount(0);
        CByteArray().Serialize(ar);
    });
    Prop read;
    Load(bytes, read);
    ASSERT_EQ(read.GetPointCount(), 2);
    EXPECT_EQ(read.GetNormal(0), nullptr);
    ASSERT_NE(read.GetNormal(1), nullptr);
    EXPECT_EQ(*read.GetNormal(1), Vector(0, 0, -1));
}

TEST(PropRecord, RecordsWhoseListsDisagreeAreRefused)
{
    struct Case {
        const char* name;
        int normals;
        int points;
        DWORD edge;
        WORD faceIndex;
    };
    const Case cases[] = {
        {"fewer normals than points", 1, 2, 0x00010000, 0},
        {"an edge beyond the vertices", 2, 2, 0x00020000, 0},
        {"a face index beyond the vertices", 2, 2, 0x00010000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
            WriteObjectPart(ar);
            ar << Prop::kVersion;
            ar.WriteCount(DWORD(c.normals));
            for (int i = 0; i < c.normals; ++i)
                ar << static_cast<const CObject*>(nullptr);
            Material().Serialize(ar);
            std::vector<Vector> points(c.points);
            ar.WriteCount(DWORD(c.points));
            for (const Vector& point : points)
                ar << &point;
            ar.WriteCount(0); // vertices: the points give them
            CDWordArray edges;
            edges.Add(c.edge);
            edges.Serialize(ar);
            CWordArray face;
            face.Add(0);
            face.Add(c.faceIndex);
            ar.WriteCount(1);
            ar << &face;
            CByteArray flags;
            flags.Add(0);
            flags.Serialize(ar);
        });
        Prop read;
        EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    }

    // More points than 16-bit vertex indices can name.
    const DWORD tooMany = DWORD(Prop::kMaxPoints) + 1;
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        WriteObjectPart(ar);
        ar << Prop::kVersion;
        ar.WriteCount(0);
        Material().Serialize(ar);
        ar.WriteCount(tooMany);
        for (DWORD i = 0; i < tooMany; ++i)
            ar << WORD(0);
    });
    Prop read;
    EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

} // namespace
} // namespace prop_test
