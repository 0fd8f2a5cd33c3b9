// The retired rotation object: its record, the upgrade of an angle that older records held in
// radians, and its removal when a job that holds one is opened.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Rotation.h"
#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace rotation_test
{
// Calls the base class's Serialize by its qualified name, which passes by Rotation's own override,
// so the result holds just the Blob part. The records below start with these bytes and spell out
// by hand what Rotation appends.
RecordBytes BlobPart(Rotation& rotation)
{
    return StoreRecord([&](CArchive& ar) { rotation.Blob::Serialize(ar); });
}

TEST(RotationRecord, HoldsAngleCountFlagAndItsObjects)
{
    Rotation rotation;
    EXPECT_EQ(rotation.m_angle, 90.0);
    EXPECT_EQ(rotation.m_count, 6);
    EXPECT_EQ(rotation.m_flag, 0);
    EXPECT_STREQ(rotation.GetRuntimeClass()->m_lpszClassName, "Rotation");
    EXPECT_EQ(rotation.GetRuntimeClass()->m_wSchema, 0u);
    rotation.m_angle = 45.0;
    rotation.m_count = 3;
    rotation.m_flag = 1;
    rotation.m_objects.Add(new Vector(1, 2, 3));
    const RecordBytes stored = Store(rotation);
    // After the Blob part come the version byte 1, the angle, the count, the flag and the number
    // of objects. The Vector's own record follows in the stored bytes but is not spelled out, so
    // the comparison covers a prefix, and the size is asserted first to keep std::equal inside
    // both ranges.
    const RecordBytes head = Golden().Bytes(BlobPart(rotation)).Byte(1).Double(45.0).Word(3).Byte(1).Word(1);
    ASSERT_GT(stored.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), stored.begin()));

    Rotation read;
    Load(stored, read);
    EXPECT_EQ(read.m_angle, 45.0);
    EXPECT_EQ(read.m_count, 3);
    EXPECT_EQ(read.m_flag, 1);
    ASSERT_EQ(read.m_objects.GetSize(), 1);
    auto* vector = dynamic_cast<Vector*>(read.m_objects[0]);
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(*vector, Vector(1, 2, 3));
    EXPECT_TRUE(EveryPrefixThrows<Rotation>(stored));
    Vector projected, normal;
    EXPECT_FALSE(read.ProjectPoint(Vector(), projected, normal));
}

TEST(RotationRecord, AVersionZeroAngleInRadiansIsReadInDegrees)
{
    Rotation rotation;
    // Version byte 0 marks the double as radians: pi/2 must come back as 90. The conversion is
    // floating-point work, hence the tolerance.
    const RecordBytes older =
        Golden().Bytes(BlobPart(rotation)).Byte(0).Double(std::numbers::pi / 2).Word(6).Byte(0).Word(0);
    Rotation read;
    Load(older, read);
    EXPECT_NEAR(read.m_angle, 90.0, 1e-12);
}

TEST(RotationRecord, AHostileObjectCountEndsTheRead)
{
    Rotation rotation;
    // A count word of 0xFFFF means that a 32-bit count follows. The record thus announces
    // 0x7FFFFFFF objects and ends there, and the read must throw.
    const RecordBytes hostile =
        Golden().Bytes(BlobPart(rotation)).Byte(1).Double(90.0).Word(6).Byte(0).Word(0xFFFF).Dword(0x7FFFFFFF);
    Rotation refused;
    EXPECT_THROW(LoadRecord(hostile, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);
}

bool HoldsRotation(CTDoc& doc)
{
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        // Naming the base array picks the GetAt that takes a plain position; the cast gives null
        // for blobs of other types.
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (dynamic_cast<Rotation*>(blobs.BKWObArray<Blob>::GetAt(b)))
                return true;
    }
    return false;
}

TEST(RotationInAJob, IsRemovedWhenTheJobOpensAndNotSavedAgain)
{
    ScratchFolder folder;
    platform::testing::ScriptedUi ui;
    const CString path = (folder / "rotation.dov").c_str();
    {
        // This document lives in its own block, so it is gone before the file is opened again.
        CTDoc saved;
        ASSERT_TRUE(saved.OnNewDocument());
        auto* rotation = new Rotation;
        rotation->SetName("Old");
        rotation->m_objects.Add(new Vector(1, 0, 0));
        saved.GetDatabase().GetAt(0)->GetBlobs().Add(rotation);
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    CTDoc opened;
    // The answer is queued first because the prompt comes up inside OnOpenDocument. The second
    // opening finds nothing to upgrade, so one prompt is the total at the end.
    ui.AnswerMessageBox(IDOK, "Object Upgrade!");
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_FALSE(HoldsRotation(opened));
    const CString again = (folder / "again.dov").c_str();
    ASSERT_TRUE(opened.OnSaveDocument(again));
    CTDoc third;
    ASSERT_TRUE(third.OnOpenDocument(again));
    EXPECT_FALSE(HoldsRotation(third));
    EXPECT_EQ(ui.Prompts().size(), 1u);
}
} // namespace rotation_test
