// The box shape: its display mesh, its job-file record (schema 2) and its copies.
#include "testsupport/platform/StoredRecord.h"
#include "objects/Box.h"
#include "platform/archive/CArchive.h"

#include <gtest/gtest.h>

#include <memory>

namespace box_test
{
void ExpectVertex(const Blob& blob, int index, const Vector& expected)
{
    EXPECT_NEAR(blob.GetVertex(index).Distance(expected), 0.0, 1e-12) << "vertex " << index;
}

TEST(BoxShape, DefaultsAndCornersFromTheSize)
{
    Box box;
    EXPECT_EQ(box.m_size, Vector(7, 10, 15));
    EXPECT_EQ(box.GetTypeName(), CString("Box"));
    EXPECT_TRUE(box.IsKindOf(RUNTIME_CLASS(GraphicalBlob)));

    box.m_size = Vector(1, 2, 3);
    box.UpdateGeometry();
    ASSERT_EQ(box.GetVertexCount(), 8);
    EXPECT_EQ(box.GetEdgeCount(), 12);
    EXPECT_EQ(box.GetFaceCount(), 6);
    // a b c d on top (z = 3), e f g h below; h is the placement's origin.
    const Vector corners[8] = {{0, 2, 3}, {1, 2, 3}, {1, 0, 3}, {0, 0, 3}, {0, 2, 0}, {1, 2, 0}, {1, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 8; ++i)
        ExpectVertex(box, i, corners[i]);

    box.ScaleGeometry(2.0);
    EXPECT_EQ(box.m_size, Vector(2, 4, 6));
}

TEST(BoxShape, CloneKeepsSizeAndPlacement)
{
    Box box;
    box.m_size = Vector(4, 5, 6);
    Transform placement;
    placement.SetTranslation(1, 2, 3);
    box.SetTransform(placement);
    std::unique_ptr<Blob> copy(box.Clone());
    auto* twin = dynamic_cast<Box*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->m_size, Vector(4, 5, 6));
    EXPECT_EQ(twin->GetTransform().GetTranslation(), Vector(1, 2, 3));
    EXPECT_EQ(twin->GetVertexCount(), 8);
}

TEST(BoxRecord, VersionByteThenSize)
{
    Box box;
    box.m_size = Vector(1.5, 2.5, 3.5);
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { box.Blob::Serialize(ar); });
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(0).Vector3(1.5, 2.5, 3.5);
    EXPECT_EQ(Store(box), expected);
    EXPECT_TRUE(EveryPrefixThrows<Box>(expected));

    Box read;
    Load(Golden().Bytes(blobPart).Byte(9).Vector3(1.5, 2.5, 3.5), read); // the version is ignored
    EXPECT_EQ(read.m_size, Vector(1.5, 2.5, 3.5));
}

TEST(BoxRecord, StoredByClassUnderSchemaTwoOnly)
{
    Box box;
    box.m_size = Vector(1, 2, 3);
    const RecordBytes byClass = StoreRecord([&](CArchive& ar) { ar.WriteObject(&box); });
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { box.Blob::Serialize(ar); });
    EXPECT_EQ(byClass, Golden().NewClass("Box", 2).Bytes(blobPart).Byte(0).Vector3(1, 2, 3).bytes());

    std::unique_ptr<CObject> read;
    LoadRecord(byClass, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(Box))); });
    ASSERT_NE(dynamic_cast<Box*>(read.get()), nullptr);
    EXPECT_EQ(static_cast<Box*>(read.get())->m_size, Vector(1, 2, 3));

    const RecordBytes otherSchema = Golden().NewClass("Box", 1).Bytes(blobPart).Byte(0).Vector3(1, 2, 3);
    EXPECT_ANY_THROW(LoadRecord(otherSchema, [&](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(Box)); }));
}
} // namespace box_test
