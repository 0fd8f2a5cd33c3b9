// The points-to-objects check: measured points projected onto the check's nominal objects,
// seven deviation components per point, three statistics per object judged against the
// tolerances, the pre-checks and the feature control frame texts.
#include "MeasuredPlate.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionFeatureChecks.h"
#include "document/CollectionGDTDatums.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/Transform.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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
    check->GetDatums().GetSecondary().GetPairs().Add(new DatumMaterialPair(datum->GetRef(), MCM()));

    // A datum without measurements stops the check before any alignment.
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_EQ(Messages(), std::vector<CString>{"need measurements for Datum A"});

    // Measured, but a secondary datum without a primary one cannot align.
    datum->GetMeasuredPoints().AddGroup(group->GetRef());
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], CString("Datum Alignment Failed"));
    EXPECT_EQ(messages[1], CString("Unable to use the provided datums.  Secondary Datums require Primary Datums and "
                                   "Tertiary Datums require both Primary and Secondary Datums."));
    EXPECT_EQ(check->GetResults().GetSize(), 0u);
    EXPECT_EQ(check->IsAlignmentValid(), 0);
}

TEST_F(PointsToObjects, AnAlignedCheckRecordsTheResidualsOfEachDatumCompartment)
{
    Transform moved;
    moved.SetTranslationRotation(Vector(3.0, -2.0, 1.5), Vector(1.0, -0.5, 2.0));
    MeasuredPlate plate(doc, moved);
    // Face B gets one point 0.05 off its plane, so the secondary compartment has residuals.
    auto* faceB = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(plate.FaceGroup('B')));
    ASSERT_NE(faceB, nullptr);
    faceB->AddTarget(moved * Vector(15, -0.05, -3), "Bump", 0.0);
    DatumList* tiers[3] = {&check->GetDatums().GetPrimary(), &check->GetDatums().GetSecondary(),
                           &check->GetDatums().GetTertiary()};
    for (int t = 0; t < 3; ++t)
        tiers[t]->GetPairs().Add(new DatumMaterialPair(plate.AddDatum(t == 0 ? "A" : t == 1 ? "B" : "C")->GetRef(),
                                                       MCM(0)));
    check->Evaluate();
    ASSERT_EQ(check->IsAlignmentValid(), 1) << (Messages().empty() ? CString() : Messages()[0]).GetString();

    // Reference: distances of the aligned datum points from the nominal planes z = 0, y = 0, x = 0.
    const Transform& aligned = check->GetAlignmentTransform();
    for (int c = 0; c < 3; ++c) {
        auto* face = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(plate.FaceGroup(char('A' + c))));
        std::vector<double> residuals;
        for (unsigned long i = 0; i < face->GetTargets().GetSize(); ++i) {
            const Vector p = aligned * *face->GetTargets().GetAt(i)->GetPosition();
            residuals.push_back(std::fabs(c == 0 ? p.z : c == 1 ? p.y : p.x));
        }
        double largest = 0, sum = 0;
        for (double r : residuals) {
            largest = std::max(largest, r);
            sum += r;
        }
        double largestFound, average, deviation;
        check->GetDatumFitStatistics(c, largestFound, average, deviation);
        EXPECT_NEAR(largestFound, largest, 1e-9) << c;
        EXPECT_NEAR(average, sum / double(residuals.size()), 1e-9) << c;
    }
    double largest, average, deviation;
    check->GetDatumFitStatistics(0, largest, average, deviation);
    EXPECT_LT(largest, 1e-6); // the exact face lies on its plane
    check->GetDatumFitStatistics(1, largest, average, deviation);
    EXPECT_GT(largest, 0.01);
}

TEST_F(PointsToObjects, PointsBesideASurfaceProjectOntoItsEdgeAndCanBeIgnored)
{
    // A 10 x 10 sheet at z = 0; the third point lies beyond its edge x = 10.
    auto* sheet = new TrimmedSurf;
    sheet->SetName("Sheet");
    sheet->SetBrep(sample::FaceGrid(1, 1).release());
    collection->GetBlobs().Add(sheet);
    sheet->UpdateGeometry();
    auto* points = new Container;
    points->SetName("OnSheet");
    collection->GetBlobs().Add(points);
    points->AddTarget(Vector(5, 5, 0.1), "S1", 0.0);
    points->AddTarget(Vector(2, 3, -0.1), "S2", 0.0);
    points->AddTarget(Vector(15, 5, 0.2), "S3", 0.0);
    auto* skin = new BKWCheckPointsToObjects;
    collection->GetFeatureChecks().Add(skin);
    skin->GetObjects().Add(new BlobRef(sheet->GetRef()));
    skin->GetMeasuredPoints().AddGroup(points->GetRef());

    ASSERT_EQ(skin->Evaluate(), 1);
    EXPECT_EQ(skin->GetResults()[0].Points.GetSize(), 3u);
    ASSERT_EQ(skin->GetMessages().GetSize(), 1);
    EXPECT_EQ(skin->GetMessages()[0], CString("1 measurements projected to an edge"));

    doc.m_pSurfProjOpts->m_bIgnoreEdgeProjections = TRUE;
    ASSERT_EQ(skin->Evaluate(), 1);
    EXPECT_EQ(skin->GetResults()[0].Points.GetSize(), 2u);
    ASSERT_EQ(skin->GetMessages().GetSize(), 2);
    EXPECT_EQ(skin->GetMessages()[1], CString("edge projected measurements were ignored"));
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
