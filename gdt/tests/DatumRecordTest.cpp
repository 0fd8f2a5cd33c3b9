// The GD&T datum's stored record: every field of the current version, the fields older versions
// lack or drop, later versions and datum targets refused; and its tree label.
#include "MeasuredPlate.h"
#include "document/display/PresetView.h"
#include "gdt/AnnotationRef.h"
#include "surfacing/CloudThinner.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

class DatumRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // The stored fields of a datum as far as they are read before the measured points.
    static Golden Head(BYTE version)
    {
        Golden golden;
        golden.Byte(version).String("A").Int(0);
        return golden;
    }

    CTDoc doc;
};

TEST_F(DatumRecord, TheCurrentRecordKeepsEveryStoredField)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    datum->SetInCompositeReport(false);
    datum->SetActive(true);
    datum->SetPresetView(PresetView());
    datum->GetNominalPoints().AddGroup(plate.bores[0]);
    datum->SetMeasurementProfileName("Fine");

    DatumBase loaded;
    Load(Store(*datum), loaded);
    EXPECT_EQ(loaded.GetName(), CString("A"));
    EXPECT_FALSE(loaded.IsInCompositeReport());
    EXPECT_TRUE(loaded.IsActive());
    PresetView view;
    EXPECT_EQ(loaded.GetPresetView(view), 1);
    EXPECT_EQ(loaded.GetNominalPoints().GetPointCount(), 16u);
    EXPECT_EQ(loaded.GetMeasuredPoints().GetPointCount(), 9u);
    EXPECT_EQ(loaded.GetMeasurementProfileName(), CString("Fine"));
    auto* plane = dynamic_cast<GDTFeaturePlane*>(loaded.GetFeature());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetIdentifier(), datum->GetFeature()->GetIdentifier());
    EXPECT_FALSE(loaded.GetAnnotationReference().IsValid());
    EXPECT_EQ(loaded.GetTreeLabel(), CString("A (9 meas)"));
}

TEST_F(DatumRecord, OlderVersionsReadWhatTheyHold)
{
    PointBucket points;
    const RecordBytes bucket = Store(points);
    BKWObArray<GDTFeatureBase> features;
    features.Add(new GDTFeaturePlane);
    const RecordBytes featureList = StoreRecord([&](CArchive& ar) { features.SerializeObArray(ar); });

    // Version 1 drops its feature list and keeps the base feature; version 3 skips one integer.
    DatumBase first;
    Load(Head(1).Bytes(bucket).Bytes(featureList).bytes(), first);
    EXPECT_EQ(first.GetName(), CString("A"));
    EXPECT_EQ(first.GetFeature()->GetRuntimeClass(), RUNTIME_CLASS(GDTFeatureBase));
    EXPECT_FALSE(first.IsInCompositeReport());

    DatumBase third;
    Load(Head(3).Int(7).Bytes(bucket).Bytes(featureList).bytes(), third);
    EXPECT_NE(dynamic_cast<GDTFeaturePlane*>(third.GetFeature()), nullptr);
    EXPECT_EQ(third.GetTreeLabel(), CString("A"));
}

TEST_F(DatumRecord, LaterVersionsAndDatumTargetsAreRefused)
{
    DatumBase datum;
    EXPECT_THROW(Load(Head(13).bytes(), datum), CArchiveException);

    RecordBytes record = Store(datum);
    // The datum target count follows the annotation reference; one target cannot be read.
    RecordBytes withTarget = record;
    const RecordBytes thinner = StoreRecord([&](CArchive& ar) {
        CloudThinner settings;
        settings.Serialize(ar);
    });
    const size_t countAt = withTarget.size() - thinner.size() - 2;
    ASSERT_EQ(withTarget[countAt], 0);
    withTarget[countAt] = 1;
    EXPECT_THROW(Load(withTarget, datum), CArchiveException);
    EXPECT_TRUE(EveryPrefixThrows<DatumBase>(record));
}

TEST_F(DatumRecord, TheDatumsPointsFollowTheJobsRemovals)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    datum->GetNominalPoints().AddGroup(plate.bores[1]);
    datum->GetMeasuredPoints().AddGroup(plate.bores[3]);
    ASSERT_EQ(datum->GetMeasuredPoints().GetPointCount(), 9u + 16u);

    // Removing a bore's group drops it; the groups behind it move down with the job.
    doc.GetDatabase().RemoveBlob(plate.bores[0]);
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 9u + 16u);
    EXPECT_EQ(datum->GetNominalPoints().GetPointCount(), 16u);
    doc.GetDatabase().RemoveBlob(datum->GetMeasuredPoints().GetGroups()[1]);
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 9u);
    EXPECT_EQ(datum->GetTreeLabel(), CString("A (9 meas)"));
}

} // namespace
