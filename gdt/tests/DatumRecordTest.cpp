// The GD&T datum's stored record: every field of the current version, the fields older versions
// lack or drop, later versions refused, its datum targets; and its tree label.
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

TEST_F(DatumRecord, LaterVersionsAreRefused)
{
    DatumBase datum;
    EXPECT_THROW(Load(Head(13).bytes(), datum), CArchiveException);
    EXPECT_TRUE(EveryPrefixThrows<DatumBase>(Store(datum)));
}

TEST_F(DatumRecord, DatumTargetsAreKeptAndNamedInTheLabel)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    const char* names[] = {"A2", "A1", "A1"};
    for (int i = 0; i < 3; ++i) {
        DatumTarget target;
        target.SetName(names[i]);
        target.SetNominal(Vector(10.0 * i, 5, 0));
        target.GetAnnotation() = AnnotationRef(plate.collection->GetRef(), AnnotationIndex(i));
        datum->GetTargets().Add(target);
    }
    EXPECT_EQ(datum->GetTreeLabel(), CString("A(A1,A2) (9 meas)"));

    DatumBase loaded;
    const RecordBytes record = Store(*datum);
    Load(record, loaded);
    ASSERT_EQ(loaded.GetTargets().GetSize(), 3u);
    EXPECT_EQ(loaded.GetTargets()[0].GetName(), CString("A2"));
    EXPECT_EQ(loaded.GetTargets()[2].GetNominal().x, 20.0);
    EXPECT_EQ(loaded.GetTargets()[1].GetAnnotation().GetAnnotationIndex().GetIndex(), 1);
    EXPECT_TRUE(EveryPrefixThrows<DatumBase>(record));

    // A copy has targets of its own.
    DatumBase copy(*datum);
    copy.GetTargets()[0].SetName("A9");
    EXPECT_EQ(datum->GetTargets()[0].GetName(), CString("A2"));

    // The targets' annotations follow the removal of an annotation before them and are dropped
    // with their own.
    datum->OnAnnotationRemoved(AnnotationRef(plate.collection->GetRef(), AnnotationIndex(1)));
    EXPECT_EQ(datum->GetTargets()[0].GetAnnotation().GetAnnotationIndex().GetIndex(), 0);
    EXPECT_FALSE(datum->GetTargets()[1].GetAnnotation().IsValid());
    EXPECT_EQ(datum->GetTargets()[2].GetAnnotation().GetAnnotationIndex().GetIndex(), 1);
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
