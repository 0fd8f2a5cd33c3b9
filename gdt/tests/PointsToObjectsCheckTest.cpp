// The points-to-objects check: measured points projected onto the check's nominal objects,
// seven deviation components per point, three statistics per object judged against the
// tolerances, the pre-checks and the feature control frame texts.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionFeatureChecks.h"
#include "document/CollectionGDTDatums.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "olmarek/Transform.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class PointsToObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        floor = AddPlane("Floor", 0.0);
        group = new Container;
        group->SetName("G");
        collection->GetBlobs().Add(group);
        // Deviations along z only: 0.1, 0.3 and -0.2 from the floor.
        group->AddTarget(Vector(0, 0, 0.1), "P1", 0.0);
        group->AddTarget(Vector(1, 0, 0.3), "P2", 0.0);
        group->AddTarget(Vector(0, 1, -0.2), "P3", 0.0);
        check = new BKWCheckPointsToObjects;
        check->SetName("Skin");
        collection->GetFeatureChecks().Add(check);
        check->GetObjects().Add(new BlobRef(floor->GetRef()));
        check->GetMeasuredPoints().AddGroup(group->GetRef());
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    Plane* AddPlane(const char* name, double z)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.SetTranslation(Vector(0, 0, z));
        plane->SetTransform(placement);
        collection->GetBlobs().Add(plane);
        plane->UpdateGeometry();
        return plane;
    }
    std::vector<CString> Messages() const
    {
        std::vector<CString> texts;
        for (INT_PTR i = 0; i < check->GetMessages().GetSize(); ++i)
            texts.push_back(check->GetMessages()[i]);
        return texts;
    }

    CTDoc doc;
    Collection* collection = nullptr;
    Plane* floor = nullptr;
    Container* group = nullptr;
    BKWCheckPointsToObjects* check = nullptr;
};

TEST_F(PointsToObjects, StatisticsPerObjectAgainstTheTolerances)
{
    // Every tolerance switched off: the check passes.
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
    ASSERT_EQ(check->GetResults().GetSize(), 1u);
    const auto& result = check->GetResults()[0];
    EXPECT_EQ(result.Points.GetSize(), 3u);
    EXPECT_EQ(check->GetGatheredPoints().GetSize(), 0u);
    EXPECT_NEAR(std::fabs(result.GetStatistic(0)), 0.3, 1e-9);           // max magnitude
    EXPECT_NEAR(result.GetStatistic(7), 0.2, 1e-9);                      // average magnitude
    EXPECT_NEAR(result.GetStatistic(7 + 3), 0.2 / 3, 1e-9);              // average Z
    EXPECT_NEAR(result.GetStatistic(14 + 3), std::sqrt(0.14 / 3), 1e-9); // RMS Z
    EXPECT_NEAR(result.GetStatistic(6), 90.0, 1e-9);                     // phi of a pure z deviation
    EXPECT_NEAR(result.GetStatistic(4), 0.0, 1e-9);                      // radial magnitude
    EXPECT_EQ(result.GetStatistic(21), result.GetStatistic(0));

    // The maximum Z deviation 0.3 exceeds 0.25.
    check->GetTolerance(3).Set(-0.25, 0.25);
    ASSERT_EQ(check->Evaluate(), 1);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);

    AnnotationTextRecord record;
    check->UpdateAnnotation(record);
    EXPECT_EQ(record.SymbolText, CString("\u00A3 \u00A1"));
    EXPECT_EQ(record.StatusText, CString("CHECK FAILED"));
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], CString("\u2202 \u00AC 0.2500 "));
    ASSERT_EQ(record.MeasuredTexts.size(), 1u);
    EXPECT_EQ(record.MeasuredTexts[0], CString("\u00AC 0.3000 "));
    EXPECT_EQ(record.ExcessTexts[0], CString("\u00AC 0.0500 "));
    EXPECT_EQ(record.LineStatus, std::vector<int>{FeatureCheckBase::failed});
}

TEST(PointsToObjectsComponents, FoldedAnglesAndRadialMagnitude)
{
    struct Case
    {
        Vector deviation;
        double radial, theta, phi;
    } cases[] = {
        {Vector(-1, 0, 0), 1.0, 0.0, 0.0},
        {Vector(0, -1, 0), 1.0, 90.0, 0.0},
        {Vector(1, 1, 0), std::sqrt(2.0), 45.0, 0.0},
        {Vector(0, 0, 0), 0.0, 0.0, 0.0},
        {Vector(0, 0, -2), 0.0, 0.0, 90.0},
    };
    for (const Case& c : cases) {
        const auto values = BKWCheckPointsToObjects::Components(c.deviation);
        EXPECT_NEAR(values[0], c.deviation.Length(), 1e-12);
        EXPECT_NEAR(values[4], c.radial, 1e-12);
        EXPECT_NEAR(values[5], c.theta, 1e-9) << c.deviation.x << "," << c.deviation.y << "," << c.deviation.z;
        EXPECT_NEAR(values[6], c.phi, 1e-9);
    }
}

TEST_F(PointsToObjects, EvaluationStopsIncompleteWithItsReasons)
{
    // An object that gets no point.
    check->GetObjects().Add(new BlobRef(AddPlane("Ceiling", 100.0)->GetRef()));
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_EQ(Messages().back(), CString("One or more objects did not receive at least 1 measurement"));
    EXPECT_EQ(check->GetResults()[0].Points.GetSize(), 3u);

    // Neither objects nor points: both reasons at once.
    auto* empty = new BKWCheckPointsToObjects;
    collection->GetFeatureChecks().Add(empty);
    EXPECT_EQ(empty->Evaluate(), 0);
    ASSERT_GE(empty->GetMessages().GetSize(), 2);
    EXPECT_EQ(empty->GetMessages()[0], CString("no objects selected"));
    EXPECT_EQ(empty->GetMessages()[1], CString("no measurements for check"));
}

TEST_F(PointsToObjects, AFailedDatumAlignmentIsNotJudged)
{
    auto* datum = new DatumBase;
    datum->SetName("A");
    collection->GetDatums().Add(datum);
    check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(datum->GetRef(), MCM()));
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    const auto messages = Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], CString("Datum Alignment Failed"));
    EXPECT_EQ(messages[1], CString("No measurements for datum A"));
    EXPECT_EQ(check->GetResults().GetSize(), 0u);
    EXPECT_EQ(check->IsAlignmentValid(), 0);
}

TEST_F(PointsToObjects, TheSymmetricPropertyIsStoredAndOlderRecordsKeepTheirMeaning)
{
    check->SetSymmetric(0);
    check->SetSymmetricProperty(0);
    check->GetTolerance(20).Set(-1, 2);
    const RecordBytes stored = Store(*check);
    BKWCheckPointsToObjects read;
    Load(stored, read);
    EXPECT_EQ(read.GetSymmetric(), 0);
    EXPECT_EQ(read.GetSymmetricProperty(), 0);
    EXPECT_EQ(read.GetTolerance(20).m_dLow, -1.0);
    EXPECT_EQ(read.GetCheckKind(), BKWFeatureCheckBase::PointsToObjects);

    // The same record as version 0: no property after the tolerances; it follows the switch.
    RecordBytes old(stored.begin(), stored.end() - 4);
    old[old.size() - 21 * 25 - 4 - 1] = 0;
    BKWCheckPointsToObjects older;
    Load(old, older);
    EXPECT_EQ(older.GetSymmetric(), 0);
    EXPECT_EQ(older.GetSymmetricProperty(), 0);

    // Copies take the settings, not the results.
    ASSERT_EQ(check->Evaluate(), 1);
    BKWCheckPointsToObjects copy;
    copy.CopyFrom(*check);
    EXPECT_EQ(copy.GetTolerance(20).m_dHigh, 2.0);
    EXPECT_EQ(copy.GetSymmetricProperty(), 0);
    EXPECT_EQ(copy.GetResults().GetSize(), 0u);
}

} // namespace
