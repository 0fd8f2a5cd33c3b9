// The free-form curve object: its placed geometry, its stored record and the older stored forms,
// and how the job's surface shape meets it.
#include "objects/BSCurve.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/FileChunk.h"
#include "surfacing/SurfAnalysisShape.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class BSCurveTest : public ::testing::Test
{
protected:
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    BSCurve& Add(const IwVector3d& a, const IwVector3d& b, const Transform& placement)
    {
        auto* curve = new BSCurve;
        curve->SetCurve(IwBSplineCurve::CreateLineSegment(a, b).release());
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(curve);
        curve->SetTransform(placement);
        curve->UpdateGeometry();
        return *curve;
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

Transform Shifted(double x, double y, double z)
{
    Transform t;
    t.SetTranslation(x, y, z);
    return t;
}

TEST_F(BSCurveTest, PlacedCurveAnswersClosestPointsAndScales)
{
    BSCurve& curve = Add({0, 0, 0}, {10, 0, 0}, Shifted(0, 0, 5));
    Vector projected, normal;
    double distance = 0.0;
    // Inside the span, and beyond its end (the end point is the closest).
    ASSERT_TRUE(curve.ProjectPoint(Vector(4, 3, 5), projected, normal));
    EXPECT_LT(projected.Distance(Vector(4, 0, 5)), 1e-9);
    EXPECT_LT(normal.Distance(Vector(0, 1, 0)), 1e-9);
    ASSERT_TRUE(curve.DistanceFromPoint(Vector(13, 4, 5), distance, projected, 0.0));
    EXPECT_NEAR(5.0, distance, 1e-9);
    EXPECT_LT(projected.Distance(Vector(10, 0, 5)), 1e-9);

    curve.ScaleGeometry(2.0);
    ASSERT_TRUE(curve.ProjectPoint(Vector(30, 0, 5), projected, normal));
    EXPECT_LT(projected.Distance(Vector(20, 0, 5)), 1e-9);

    std::unique_ptr<Blob> copy(curve.Clone());
    curve.ScaleGeometry(0.5); // the copy keeps its own geometry
    ASSERT_TRUE(copy->ProjectPoint(Vector(30, 0, 5), projected, normal));
    EXPECT_LT(projected.Distance(Vector(20, 0, 5)), 1e-9);

    BSCurve empty;
    EXPECT_FALSE(empty.ProjectPoint(Vector(), projected, normal));
}

TEST_F(BSCurveTest, StoredCurveReadsBackAndOlderFormsAreReportedNeverEntered)
{
    BSCurve& curve = Add({1, 2, 3}, {4, 6, 3}, Shifted(10, 0, 0));
    curve.SetName("Edge");
    curve.curveLabel = "from a file";
    curve.curveTypeCode = 126;
    curve.curveFormCode = -3;
    curve.drawArrow = 1;
    BSCurve read;
    Load(Store(curve), read);
    EXPECT_TRUE(read.GetLoadProblem().IsEmpty());
    EXPECT_EQ("Edge", read.GetName());
    EXPECT_EQ("from a file", read.curveLabel);
    EXPECT_EQ(126, read.curveTypeCode);
    EXPECT_EQ(-3, read.curveFormCode);
    EXPECT_EQ(1, read.drawArrow);
    EXPECT_FALSE(read.IsGraphicsBuilt()); // the first drawing builds the display
    Vector projected, normal;
    ASSERT_TRUE(read.ProjectPoint(Vector(20, 10, 3), projected, normal));
    EXPECT_LT(projected.Distance(Vector(14, 6, 3)), 1e-9);
    EXPECT_TRUE(EveryPrefixThrows<BSCurve>(Store(curve)));

    // The original kernel's curve file: consumed, reported, no geometry.
    ScratchFolder folder;
    ScratchFolder::Write(folder / "curve.bin", "kernel curve bytes");
    FileChunk chunk;
    ASSERT_TRUE(chunk.LoadFromFile((folder / "curve.bin").c_str()));
    RecordBytes legacy = StoreRecord([&](CArchive& ar) {
        BSCurve base;
        base.SetName("Old");
        base.BaseCurve::Serialize(ar);
        ar << BYTE(0) << CString("tag") << LONG(5) << LONG(6);
        chunk.Serialize(ar);
    });
    auto* old = new BSCurve;
    Load(legacy, *old);
    EXPECT_FALSE(old->GetCurve());
    EXPECT_FALSE(old->GetLoadProblem().IsEmpty());
    EXPECT_EQ("tag", old->curveLabel);
    EXPECT_EQ(5, old->curveTypeCode);

    // A version this program never wrote cannot be stepped over: the message names the curve.
    RecordBytes unknown = StoreRecord([&](CArchive& ar) {
        BSCurve base;
        base.SetName("Odd");
        base.BaseCurve::Serialize(ar);
        ar << BYTE(4) << LONG(7);
    });
    BSCurve odd;
    try {
        LoadRecord(unknown, [&](CArchive& ar) { odd.Serialize(ar); });
        FAIL() << "an unknown curve form was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Odd\""), std::string::npos);
    }

    // A damaged record of our own is reported; opening leaves both bad objects out with a message.
    std::string record = IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0})->WriteRecord();
    record.resize(record.size() - 8); // the last weight is missing
    RecordBytes damagedBytes = StoreRecord([&](CArchive& ar) {
        BSCurve base;
        base.BaseCurve::Serialize(ar);
        ar << BSCurve::kFirstOwnVersion << CString() << LONG(record.size());
        ar.Write(record.data(), UINT(record.size()));
    });
    auto* damaged = new BSCurve;
    Load(damagedBytes, *damaged);
    EXPECT_FALSE(damaged->GetCurve());
    EXPECT_FALSE(damaged->GetLoadProblem().IsEmpty());
    damaged->SetName("Broken");
    old->SetName("Old");
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(damaged);
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(old);
    ui.AnswerMessageBox(IDOK, "Broken");
    doc.DropUnreadableSurfaces();
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    ASSERT_EQ(1u, blobs.GetSize());
    EXPECT_EQ("Edge", blobs.BKWObArray<Blob>::GetAt(0)->GetName());
}

TEST_F(BSCurveTest, AnalysisShapeFindsWhereTheCurveMeetsTheSurfaces)
{
    auto* surface = new TrimmedSurf;
    surface->SetBrep(sample::PlateWithHole().release()); // 100 x 60 x 5 with a hole of radius 10
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
    surface->UpdateGeometry();
    double tolerance = 1e-6;
    SurfAnalysisShape shape(tolerance);
    shape.AddSurface(*surface);
    shape.Build();

    IwExtent3d box = surface->GetBrep()->CalculateBoundingBox();
    const IwVector3d middle = (box.min + box.max) * 0.5;
    // Down through the plate beside the hole: it meets the top face.
    BSCurve& through = Add({middle.x + 30, middle.y, 50}, {middle.x + 30, middle.y, -50}, Transform());
    Vector hit;
    ASSERT_EQ(1, shape.IntersectCurve(through, hit, 1e-6));
    EXPECT_NEAR(middle.y, hit.y, 1e-6);
    EXPECT_NEAR(middle.x + 30, hit.x, 1e-6);
    // Down the axis of the hole: it meets nothing.
    BSCurve& hole = Add({middle.x, middle.y, 50}, {middle.x, middle.y, -50}, Transform());
    EXPECT_EQ(0, shape.IntersectCurve(hole, hit, 1e-6));
}
} // namespace
