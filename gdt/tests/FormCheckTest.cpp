/*
 * Pins down the stored bytes of the flatness, circularity, cylindricity and straightness checks,
 * the texts they give, and the way a check goes to the engine as a tolerance and comes back as a
 * result. The record tests put a check's own bytes behind those of a plain base check and load
 * them into a fresh object. The engine and text tests need a current job, since its unit byte
 * decides how lengths are converted. The fixture goes the whole way: it measures a face of known
 * flatness, evaluates a check on it and reads the result filed under the check's feature.
 */
#include "CurrentJob.h"
#include "MeasuredPlate.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/GDTCheckStraightness.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "olmarek/Vector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace GDTAnalysis;

namespace
{

// The job the checks convert lengths for; its unit byte: 2 millimetres, 4 inches.
RecordBytes BaseParts()
{
    // The name is part of these bytes, so a check whose whole record is compared with them has to
    // be called FORM1 too and keep its other base settings at their defaults.
    GDTCheckBase base;
    base.SetName("FORM1");
    return StoreRecord([&](CArchive& ar) { base.Serialize(ar); });
}

// Reads the check's own part behind the base parts; every byte must be consumed.
template <class Check> void Loaded(const RecordBytes& own, Check& check)
{
    Load(RecordBytes(Golden().Bytes(BaseParts()).Bytes(own)), check);
}

RecordBytes VectorRecord(double x, double y, double z)
{
    // The vector writes itself, so the old flatness record below needs no knowledge of how a
    // vector is laid out.
    Vector v(x, y, z);
    return StoreRecord([&](CArchive& ar) { v.Serialize(ar); });
}

// A flatness check with its family open, which otherwise only its record shows.
struct FlatnessFamily : GDTCheckFlatness {
    UINT Get() const { return m_checkFamily; }
    void Set(UINT family) { m_checkFamily = family; }
};

} // namespace

TEST(FormCheckRecord, FlatnessVersions)
{
    GDTCheckFlatness check;
    check.SetName("FORM1");
    check.SetTolerance(0.05);
    const RecordBytes bytes = Store(check);
    // Version 3 is the byte 3 followed by the tolerance as a double. The double is stored in
    // binary, which is why the value read back can be compared exactly.
    EXPECT_EQ(bytes, RecordBytes(Golden().Bytes(BaseParts()).Byte(3).Double(0.05)));
    GDTCheckFlatness read;
    Load(bytes, read);
    EXPECT_EQ(read.GetTolerance(), 0.05);
    EXPECT_EQ(read.GetCheckKind(), GDTCheckBase::Flatness);

    // Versions 0 and 2 carry nothing more, 1 two dropped vectors: the tolerance is 0 after each.
    for (const RecordBytes& own :
         {RecordBytes(Golden().Byte(0)), RecordBytes(Golden().Byte(2)),
          RecordBytes(Golden().Byte(1).Bytes(VectorRecord(1, 2, 3)).Bytes(VectorRecord(4, 5, 6)))}) {
        // A fresh check for each record, so that no tolerance is left over from the one before.
        GDTCheckFlatness older;
        Loaded(own, older);
        EXPECT_EQ(older.GetTolerance(), 0.0);
    }
}

TEST(FormCheckRecord, CircularityCylindricityAndStraightness)
{
    GDTCheckCircularity circularity;
    circularity.SetName("FORM1");
    circularity.SetTolerance(0.02);
    EXPECT_EQ(Store(circularity), RecordBytes(Golden().Bytes(BaseParts()).Byte(0).Double(0.02)));
    GDTCheckCylindricity cylindricity;
    // Storing writes version 0 for circularity, yet a cylindricity record with version 9 still
    // yields its tolerance: the version byte does not stop the value behind it from being read.
    Loaded(Golden().Byte(9).Double(0.03), cylindricity);
    EXPECT_EQ(cylindricity.GetTolerance(), 0.03);
    EXPECT_EQ(cylindricity.GetCheckKind(), GDTCheckBase::Cylindricity);

    GDTCheckStraightness straightness;
    straightness.SetName("FORM1");
    straightness.SetTolerance(0.1);
    straightness.GetMaterialModifier().SetKind(1);
    straightness.GetZone().SetKind(Zone::Cylindrical);
    const RecordBytes bytes = Store(straightness);
    // Behind the tolerance come two parts of the same shape, a byte 0 and a word with the kind:
    // one for the material modifier of kind 1, one for the cylindrical zone.
    EXPECT_EQ(bytes, RecordBytes(Golden().Bytes(BaseParts()).Byte(0).Double(0.1).Byte(0).Word(1).Byte(0).Word(1)));
    GDTCheckStraightness read;
    Load(bytes, read);
    EXPECT_EQ(read.GetTolerance(), 0.1);
    EXPECT_EQ(read.GetMaterialModifier().GetKind(), 1);
    EXPECT_EQ(read.GetZone().GetKind(), Zone::Cylindrical);
}

TEST(FormCheckRecord, AGDTCheckIsStoredAsFamilyOne)
{
    FlatnessFamily check;
    EXPECT_EQ(check.Get(), 1u);
    FlatnessFamily read;
    // A new check already has family 1. Setting 0 first makes sure that the 1 found after loading
    // came out of the record.
    read.Set(0);
    Load(Store(check), read);
    EXPECT_EQ(read.Get(), 1u);
}

TEST(FormCheckRecord, AJobReadsItsFormChecksBackByClass)
{
    CollectionArray job;
    auto* collection = new Collection;
    job.AddCollection(collection);
    auto* flatness = new GDTCheckFlatness;
    flatness->SetName("FLAT A");
    flatness->SetTolerance(0.05);
    auto* straightness = new GDTCheckStraightness;
    straightness->SetName("STR 1");
    straightness->GetZone().SetKind(Zone::PlanarMedian);
    collection->GetFeatureChecks().Add(flatness);
    collection->GetFeatureChecks().Add(new GDTCheckCircularity);
    collection->GetFeatureChecks().Add(new GDTCheckCylindricity);
    collection->GetFeatureChecks().Add(straightness);
    // The whole job is stored here, not a single check, so loading has to create each check anew
    // from the class named in the record and keep the order in which they were added.
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) { job.Serialize(ar); });

    CollectionArray loaded;
    Load(bytes, loaded);
    CollectionFeatureChecks& checks = loaded.GetAt(0)->GetFeatureChecks();
    ASSERT_EQ(checks.GetSize(), 4u);
    // The downcast gives null when the object is of another class, so the assertion behind it
    // checks the class before the members are read.
    auto* readFlatness = DYNAMIC_DOWNCAST(GDTCheckFlatness, checks.GetAt(FeatureCheckIndex(0)));
    ASSERT_NE(readFlatness, nullptr);
    EXPECT_EQ(readFlatness->GetName(), CString("FLAT A"));
    EXPECT_EQ(readFlatness->GetTolerance(), 0.05);
    EXPECT_TRUE(checks.GetAt(FeatureCheckIndex(1))->IsKindOf(RUNTIME_CLASS(GDTCheckCircularity)));
    EXPECT_TRUE(checks.GetAt(FeatureCheckIndex(2))->IsKindOf(RUNTIME_CLASS(GDTCheckCylindricity)));
    auto* readStraightness = DYNAMIC_DOWNCAST(GDTCheckStraightness, checks.GetAt(FeatureCheckIndex(3)));
    ASSERT_NE(readStraightness, nullptr);
    EXPECT_TRUE(readStraightness->IsKindOf(RUNTIME_CLASS(GDTCheckBase)));
    EXPECT_EQ(readStraightness->GetZone().GetKind(), Zone::PlanarMedian);
}

TEST(FormCheckTexts, ToleranceAndAnnotationTexts)
{
    CurrentJob job(2);
    GDTCheckFlatness flatness;
    flatness.SetTolerance(0.05);
    CString upper, lower;
    // Flatness fills the upper text with six decimals and empties the lower one, while the
    // annotation below shows the same 0.05 with four decimals.
    flatness.GetToleranceText(upper, lower);
    EXPECT_EQ(upper, "0.050000");
    EXPECT_EQ(lower, "");
    AnnotationTextRecord record;
    flatness.UpdateAnnotation(record);
    EXPECT_EQ(record.SymbolText, " " + GDTSymbolChar(234) + " ");
    ASSERT_EQ(record.ToleranceTexts.size(), 1u);
    EXPECT_EQ(record.ToleranceTexts[0], "0.0500");

    GDTCheckStraightness straightness;
    straightness.SetTolerance(0.1);
    straightness.GetToleranceText(upper, lower);
    EXPECT_EQ(upper, "0.100000 ") << "no modifier leaves the blank";
    straightness.GetZone().SetKind(Zone::Cylindrical);
    straightness.GetMaterialModifier().SetKind(1);
    AnnotationTextRecord own;
    straightness.UpdateAnnotation(own);
    EXPECT_EQ(own.SymbolText, " " + GDTSymbolChar(231) + " ");
    // The sign of the cylindrical zone stands before the value and that of the modifier behind it.
    // A new record is used so that the flatness texts cannot mix in.
    EXPECT_EQ(own.ToleranceTexts[0], GDTSymbolChar(226) + "0.1000" + GDTSymbolChar(246));

    // Scaling touches the tolerance only.
    straightness.ScaleLengths(25.4);
    EXPECT_DOUBLE_EQ(straightness.GetTolerance(), 2.54);
    EXPECT_EQ(straightness.GetZone().GetKind(), Zone::Cylindrical);
    EXPECT_EQ(straightness.GetMaterialModifier().GetKind(), 1);
}

TEST(FormCheckEngine, StraightnessSettingsReachTheEngine)
{
    CurrentJob job(2);
    // The first two numbers are set on the check, the last two are expected from the engine
    // tolerance. The numbering differs: no zone and a cylindrical zone both give kind 0, a planar
    // median zone gives 1, and modifier 4 becomes condition 3.
    struct Case {
        int zone, modifier, kind, condition;
    };
    for (const Case& c : {Case{Zone::None, 0, 0, 0}, Case{Zone::Cylindrical, 1, 0, 1},
                          Case{Zone::PlanarMedian, 2, 1, 2}, Case{Zone::Surface, 4, 2, 3}}) {
        GDTCheckStraightness check;
        check.SetName("STR1");
        check.SetTolerance(0.1);
        check.GetZone().SetKind(c.zone);
        check.GetMaterialModifier().SetKind(c.modifier);
        CStringArray messages;
        // The caller owns the engine tolerance that the check creates, hence the unique_ptr. In a
        // millimetre job the 0.1 arrives unchanged.
        std::unique_ptr<IGDTAnnotation> tolerance(check.CreateEngineTolerance(messages));
        auto* engine = dynamic_cast<CGDTStraightness*>(tolerance.get());
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->GetKind(), c.kind) << c.zone;
        EXPECT_EQ(engine->GetMaterialCondition(), c.condition) << c.modifier;
        EXPECT_DOUBLE_EQ(engine->GetTolerance(), 0.1);
        EXPECT_EQ(engine->GetName(), CMyString("STR1"));
        EXPECT_EQ(messages.GetSize(), 0);
    }
}

namespace
{
// A plate in a job of the given units whose fourth face, D, lies in z = 0 with its centre point
// raised by `step`: its flatness is the step. Checks are evaluated the whole way, their results
// filed under their feature.
class SteppedFace : public ::testing::Test
{
protected:
    void Measure(BYTE units, double step)
    {
        // The document has to be set up and made current before the plate is built in it, and the
        // unit byte has to be set before face D is measured. The point at u = v = 1 becomes (15,
        // 15, step), while the others stay at z = 0.
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        plate = std::make_unique<MeasuredPlate>(doc);
        doc.m_nUnits = units;
        plate->MeasureFace("D", {0, 0, 1}, [step](double u, double v) {
            return Vector(5 + 10 * u, 5 + 10 * v, u == 1 && v == 1 ? step : 0.0);
        });
    }
    // The document is a member of the fixture and dies with it, so it must not stay the current
    // one.
    void TearDown() override { SetCurrentDoc(nullptr); }
    // The one result filed under the evaluated check's feature.
    GDTResult& Evaluated(double tolerance)
    {
        // Each call adds one more check on D, so a test can try several tolerances on the same
        // measured face. The reference returned points into that check's feature and lives no
        // longer than it does.
        GDTCheckFlatness* check = plate->AddFlatnessCheck("Flat", tolerance, "D");
        EXPECT_EQ(check->Evaluate(), 1);
        BKWObArray<GDTResult>& results = check->GetFeatures()[0].GetResults();
        EXPECT_EQ(results.GetSize(), 1u);
        return results[0];
    }

    CTDoc doc;
    // Declared behind the document it is built on, so it is destroyed first.
    std::unique_ptr<MeasuredPlate> plate;
};
} // namespace

TEST_F(SteppedFace, FlatnessComesBackInTheJobsUnits)
{
    Measure(4, 0.01);
    // The engine works in millimetres: 0.011 inch is 0.2794 mm.
    GDTCheckFlatness check;
    check.SetTolerance(0.011);
    CStringArray messages;
    std::unique_ptr<IGDTAnnotation> tolerance(check.CreateEngineTolerance(messages));
    EXPECT_NEAR(dynamic_cast<CGDTFlatness*>(tolerance.get())->GetTolerance(), 0.2794, 1e-12);

    const GDTResult& result = Evaluated(0.011);
    // The result is in inches again: the step of 0.01 comes back as 0.01 and not as 0.254 mm. It
    // passes at 0.011 and fails at 0.009.
    EXPECT_NEAR(result.m_value, 0.01, 1e-9);
    EXPECT_EQ(result.m_status, FeatureCheckBase::passed);
    EXPECT_EQ(result.m_hasOutOfTolerance, 0);
    EXPECT_EQ(Evaluated(0.009).m_status, FeatureCheckBase::failed);
}

TEST_F(SteppedFace, AValueEqualToTheTolerancePasses)
{
    Measure(2, 0.05);
    // The evaluation with tolerance 0 serves to get the measured value exactly as the engine
    // computes it, since it may differ from 0.05 in its last digits. The largest double below that
    // value already fails, so the comparison allows no slack.
    const double value = Evaluated(0.0).m_value;
    EXPECT_EQ(Evaluated(value).m_status, FeatureCheckBase::passed);
    EXPECT_EQ(Evaluated(std::nextafter(value, 0.0)).m_status, FeatureCheckBase::failed);
}

TEST(FormCheckEngine, AToleranceOfAnotherKindReadsNothing)
{
    CurrentJob job(2);
    GDTCheckFlatness flatness;
    GDTCheckCircularity circularity;
    CStringArray messages;
    std::unique_ptr<IGDTAnnotation> other(circularity.CreateEngineTolerance(messages));
    CTransform nominal, actual, fit;
    double measured = 1;
    // Both a tolerance of another class and a null pointer make the read return false, so the
    // caller can tell them from an evaluation that merely has no results.
    EXPECT_FALSE(flatness.ReadEngineResults(other.get(), nominal, actual, fit, measured));
    EXPECT_FALSE(flatness.ReadEngineResults(nullptr, nominal, actual, fit, measured));
    // An evaluation without results reads back none and succeeds.
    std::unique_ptr<IGDTAnnotation> own(flatness.CreateEngineTolerance(messages));
    EXPECT_TRUE(flatness.ReadEngineResults(own.get(), nominal, actual, fit, measured));
}
